#pragma once
// The options a player of the genre expects: how large numbers are written (the game's suffixes
// or scientific notation from the sextillions on), reduced motion and vibration. Each button
// switches its option at once; an example number shows the chosen notation.
#include "app/BaseScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class OptionsView : public UIScreenManager::BaseScreen {
public:
    engine::Button* notationButton = nullptr;
    engine::Button* motionButton = nullptr;
    engine::Button* hapticsButton = nullptr;
    engine::Text* exampleText = nullptr;
    engine::Button* closeButton = nullptr;

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

    void ToggleNotation();
    void ToggleMotion();
    void ToggleHaptics();
    void Refresh();

private:
    void Close();
};

}  // namespace services
