#pragma once
// The language screen: one button a language, the current one on the selected background with its
// check mark. A button stores its language and, when it is another one, restarts the game in it.
#include <vector>

#include "app/BaseScreen.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LanguageView : public UIScreenManager::BaseScreen {
public:
    engine::Button* closedButtonView = nullptr;
    engine::Button* englishButton = nullptr;
    engine::Button* chineseTraditionalButton = nullptr;
    engine::Button* chineseSimplifiedButton = nullptr;
    engine::Button* japaneseButton = nullptr;
    engine::Button* koreanButton = nullptr;
    engine::Button* germanButton = nullptr;
    engine::Button* russianButton = nullptr;
    engine::Button* spanishSpainButton = nullptr;
    engine::Button* spanishLatinAmericanButton = nullptr;
    // By language id; there are at least as many check marks as backgrounds.
    std::vector<engine::Image*> buttonImageView;
    std::vector<engine::Image*> checkMarkedImageView;
    engine::SpritePtr selectedButtonImage;
    engine::SpritePtr nonSelectedButtonImage;
    int currentLanguageID = 0;

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

    void OnEnglishBtnClicked();
    void OnChineseTraditionalBtnClicked();
    void OnChineseSimplifiedBtnClicked();
    void OnJapaneseBtnClicked();
    void OnKoreanBtnClicked();
    void OnSpanishSpainBtnClicked();
    void OnRussianBtnClicked();
    void OnGermanBtnClicked();
    void OnspanishLatinAmericaBtnClicked();
    void OnClose();

private:
    struct LanguageButton {
        engine::Button* LanguageView::*button;
        void (LanguageView::*handler)();
    };
    static const LanguageButton kButtons[];
    void DrawMarks();
    void Choose(int id, const char* logLine);
};
