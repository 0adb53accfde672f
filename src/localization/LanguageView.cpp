/*
 * Lets the player pick a language and marks the one in use. Opening the screen connects the
 * buttons through kButtons and draws the marks; closing it disconnects them. Each language handler
 * goes through Choose, which hands the id to LocalizationManager and then redraws from the saved
 * setting.
 */
#include "localization/LanguageView.h"

#include "app/UIManager.h"
#include "core/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/SoundController.h"

// Pairs each button with its handler through member pointers, so that opening and closing run over
// the same list. A new language needs a row here to be connected at all. The row order does not
// matter, as the marks go by language id and not by position in this table.
const LanguageView::LanguageButton LanguageView::kButtons[] = {
    {&LanguageView::englishButton, &LanguageView::OnEnglishBtnClicked},
    {&LanguageView::chineseTraditionalButton, &LanguageView::OnChineseTraditionalBtnClicked},
    {&LanguageView::chineseSimplifiedButton, &LanguageView::OnChineseSimplifiedBtnClicked},
    {&LanguageView::japaneseButton, &LanguageView::OnJapaneseBtnClicked},
    {&LanguageView::koreanButton, &LanguageView::OnKoreanBtnClicked},
    {&LanguageView::spanishSpainButton, &LanguageView::OnSpanishSpainBtnClicked},
    {&LanguageView::russianButton, &LanguageView::OnRussianBtnClicked},
    {&LanguageView::germanButton, &LanguageView::OnGermanBtnClicked},
    {&LanguageView::spanishLatinAmericanButton, &LanguageView::OnspanishLatinAmericaBtnClicked},
};

void LanguageView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    if (closedButtonView) closedButtonView->onClick.AddListener(this, &LanguageView::OnClose);
    for (const LanguageButton& entry : kButtons) {
        engine::Button* button = this->*entry.button;
        if (!button) continue;
        // Clearing first leaves exactly one listener, so a repeated opening cannot make one click
        // choose the language twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, entry.handler);
    }
    DrawMarks();
}

void LanguageView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    // Takes off only this screen's own listener, unlike the language buttons below, which are
    // emptied completely.
    if (closedButtonView) closedButtonView->onClick.RemoveListener(this, &LanguageView::OnClose);
    for (const LanguageButton& entry : kButtons)
        if (engine::Button* button = this->*entry.button) button->onClick.RemoveAllListeners();
}

void LanguageView::Update() {
    // The back key counts only while the screen's content is active, so a hidden screen does not
    // react to it.
    if (!contextObject || !contextObject->activeSelf()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClose();
}

void LanguageView::DrawMarks() {
    // With nothing saved the id is -1, which matches no index, so every button gets the plain
    // background and no check mark is shown.
    currentLanguageID = core::DataManager::GetInt(LocalizationManager::kCurrentLanguageKey, -1);
    for (size_t i = 0; i < buttonImageView.size(); ++i) {
        // The index is the language id, so both image lists must be in id order. With id 2 saved,
        // entry 2 gets the selected background and its check mark, and the others lose theirs.
        const bool current = static_cast<int>(i) == currentLanguageID;
        if (buttonImageView[i]) buttonImageView[i]->sprite = current ? selectedButtonImage : nonSelectedButtonImage;
        if (i < checkMarkedImageView.size() && checkMarkedImageView[i])
            engine::SetShown(checkMarkedImageView[i]->gameObject(), current);
    }
}

void LanguageView::Choose(int id, const char* logLine) {
    engine::Debug::Log(logLine);
    SoundController::PlaySound(SoundController::ButtonClick);
    if (LocalizationManager::Instance) LocalizationManager::Instance->SetLanguage(id);
    // The marks are drawn from the saved id, not from the id passed in. Without a
    // LocalizationManager nothing is set here, and the earlier choice stays marked.
    DrawMarks();
}

void LanguageView::OnEnglishBtnClicked() { Choose(LocalizationManager::English, "English Button Clicked"); }
void LanguageView::OnChineseTraditionalBtnClicked() {
    Choose(LocalizationManager::ChineseTraditional, "Chinese Traditional Button Clicked");
}
void LanguageView::OnChineseSimplifiedBtnClicked() {
    Choose(LocalizationManager::ChineseSimplified, "Chinese Simplified Button Clicked");
}
void LanguageView::OnJapaneseBtnClicked() { Choose(LocalizationManager::Japanese, "Japanese Button Clicked"); }
void LanguageView::OnKoreanBtnClicked() { Choose(LocalizationManager::Korean, "Korean Button Clicked"); }
void LanguageView::OnSpanishSpainBtnClicked() {
    Choose(LocalizationManager::SpanishSpain, "Spanish - Spain Button Clicked");
}
void LanguageView::OnRussianBtnClicked() { Choose(LocalizationManager::Russian, "Russian Button Clicked"); }
void LanguageView::OnGermanBtnClicked() { Choose(LocalizationManager::German, "German Button Clicked"); }
void LanguageView::OnspanishLatinAmericaBtnClicked() {
    Choose(LocalizationManager::SpanishLatinAmerica, "Spanish - Latin America Button Clicked");
}

// Shared by the close button and the back key, so both play the same sound and hide the screen the
// same way.
void LanguageView::OnClose() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    UIScreenManager::UIManagerExtension::Hide(this);
}
