/*
 * Runs the settings screen: on the way in it binds the buttons and shows the stored values, on the
 * way out it unbinds them and stores the dial angles. A table pairs buttons with handlers, and
 * both ends loop over it. The link buttons pass on to ShareAndContact, while a reset raises a
 * static flag and asks through the popup. Slider changes go to the camera and the store together,
 * dial changes to SoundController. Update watches the back key and gives way while another screen
 * lies on top.
 */
#include "services/SettingView.h"

#include <algorithm>
#include <string>

#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "camera/FSCamera.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "localization/LanguageView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/RadialButton.h"
#include "services/ShareAndContact.h"
#include "services/SoundController.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;
using platform::PlayerPrefs;

// A new button needs an entry here to be bound and unbound. The close button is left out because
// it is handled with AddListener and RemoveListener for OnClose alone, which leaves its other
// listeners in place.
const SettingView::LinkButton SettingView::kButtons[] = {
    {&SettingView::shareButton, &SettingView::OnShareBtnClicked},
    {&SettingView::rateButton, &SettingView::OnRateBtnClicked},
    {&SettingView::policyButon, &SettingView::OnPolicyBtnClicked},
    {&SettingView::supportButton, &SettingView::OnSupportBtnClicked},
    {&SettingView::helpButton, &SettingView::OnHelpBtnClicked},
    {&SettingView::resetButton, &SettingView::OnResetBtnClicked},
    {&SettingView::privacySettingButton, &SettingView::OnPrivacySettingBtnClicked},
    {&SettingView::languageButton, &SettingView::OnLanguageBtnClicked},
    {&SettingView::FBButton, &SettingView::OnFBBtnClicked},
    {&SettingView::InstaButton, &SettingView::OnInstaBtnClicked},
    {&SettingView::YoutubeButton, &SettingView::OnYoutubeBtnClicked},
    {&SettingView::TwitterButton, &SettingView::OnTwitterBtnClicked},
};

namespace {

// Every button of the screen but the close button starts the same way.
void Clicked(const char* logLine) {
    engine::Debug::Log(logLine);
    SoundController::PlaySound(SoundController::ButtonClick);
}

}  // namespace

// ---------------------------------------------------------------- screen

void SettingView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    // Shown twice without being hidden in between, the close button still closes once.
    if (closedButtonView) {
        closedButtonView->onClick.RemoveListener(this, &SettingView::OnClose);
        closedButtonView->onClick.AddListener(this, &SettingView::OnClose);
    }
    for (const LinkButton& entry : kButtons) {
        engine::Button* button = this->*entry.button;
        if (!button) continue;
        // If the screen is shown again without the out step, the old listener is still there;
        // without this line one tap would run the handler twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, entry.handler);
    }
    engine::SetText(titleSocialMediaText, core::Localized("Settings_t11"));
    // The stored speed as it stands: opening the screen moves neither the camera nor the store.
    const float value = PlayerPrefs::GetFloat(keys::CAR_ROTATION_SPEED) * 0.125f;
    // The factor 0.125 is 1 / kSpeedPerSliderUnit and turns the stored speed back into a slider
    // value: 40 gives 5. Setting it silently keeps OnValueChangeSlider, which writes both camera
    // and store, out of the opening.
    if (slider) slider->SetValueWithoutNotify(value);
    // The value is read back from the slider so that the fill matches what the slider holds;
    // without a slider the clamp keeps it in range. A stored 120 gives 15, clamped to 10, so the
    // fill is 1 and not 1.5.
    const float shown = slider ? slider->value() : std::clamp(value, 0.0f, kSliderMax);
    if (sliderFill) sliderFill->SetFillAmount(shown / kSliderMax);
    if (privacySettingButton) privacySettingButton->gameObject()->SetActive(true);
    ShowCurrentLanguage();
    // A true left over from the last showing would make Update ignore the back key in the first
    // frame.
    coveredLastFrame_ = false;
}

void SettingView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    if (closedButtonView) closedButtonView->onClick.RemoveListener(this, &SettingView::OnClose);
    // These buttons lose every listener here, including those added from elsewhere.
    for (const LinkButton& entry : kButtons)
        if (engine::Button* button = this->*entry.button) button->onClick.RemoveAllListeners();
    // The volumes changed while the dials turned; only now are the angles kept.
    if (musicRadial) PlayerPrefs::SetFloat(keys::MUSIC, musicRadial->_angle);
    if (sfxRadial) PlayerPrefs::SetFloat(keys::SOUND, sfxRadial->_angle);
}

bool SettingView::Covered() const {
    return UIManager::IsShown<PopupView>() || UIManager::IsShown<LanguageView>();
}

void SettingView::Update() {
    // Returning early leaves coveredLastFrame_ as it was, which is why PrepareForInAnimation
    // resets it.
    if (!contextObject || !contextObject->activeSelf()) return;
    const bool covered = Covered();
    const bool wasCovered = coveredLastFrame_;
    coveredLastFrame_ = covered;
    // Say the popup is up in frame 1 and Escape closes it in frame 2 before this runs: covered is
    // then false but wasCovered true, so the press is ignored. From frame 3 on, Escape closes this
    // screen.
    if (covered || wasCovered) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClose();
}

void SettingView::ShowCurrentLanguage() {
    if (!languageNameText) return;
    // The id picks the text key: id 3 looks up "Language_name_3".
    const int id = core::TextLookup::Current().currentLanguageID();
    engine::SetText(languageNameText, core::Localized(("Language_name_" + std::to_string(id)).c_str()));
}

// ---------------------------------------------------------------- buttons

void SettingView::OnClose() {
    // The Escape key comes through here too, so both ways out play the same sound.
    SoundController::PlaySound(SoundController::PopupCloseButton);
    UIManagerExtension::Hide(this);
}

void SettingView::OnShareBtnClicked() {
    Clicked("Share Button Clicked");
    // The sharing report goes to no analytics service, so only the share itself happens.
    ShareAndContact::Share();
}

void SettingView::OnRateBtnClicked() {
    Clicked("Rate Button Clicked");
    // ShareAndContact tests the network and tells the player, so the link handlers make no test of
    // their own.
    ShareAndContact::Rate();
}

void SettingView::OnPolicyBtnClicked() {
    Clicked("Policy Button Clicked");
    ShareAndContact::PrivacyPolicy();
}

void SettingView::OnSupportBtnClicked() {
    Clicked("Support Button Clicked");
    ShareAndContact::SupportMail();
}

void SettingView::OnHelpBtnClicked() {
    Clicked("Help Button Clicked");
    ShareAndContact::Help();
}

void SettingView::OnPrivacySettingBtnClicked() {
    Clicked("Privacy Setting Button Clicked");
}

void SettingView::OnResetBtnClicked() {
    Clicked("Reset Button Clicked");
    // The popup is looked up before the flag is raised: without one nobody could answer, and
    // resetProgress would stay true.
    auto* popup = UIManager::TryGetScreen<PopupView>();
    if (!popup) {
        engine::Debug::LogError("There is no popup to confirm the reset; nothing is reset");
        return;
    }
    resetProgress = true;
    // The last argument is false for this question, where ShareAndContact::ShowPopup passes true
    // for its notices.
    popup->DisplayPopup(core::Localized("Extra_t33"), core::Localized("Popup_t2"), false);
}

void SettingView::OnLanguageBtnClicked() {
    Clicked("Language Button Clicked");
    if (auto* language = UIManager::TryGetScreen<LanguageView>())
        UIManagerExtension::Display(language);
    else
        engine::Debug::LogError("There is no language screen to open");
}

void SettingView::OnFBBtnClicked() {
    Clicked("FB Button Clicked");
    ShareAndContact::OpenSocialPage(ShareAndContact::SocialPage::Facebook);
}

void SettingView::OnInstaBtnClicked() {
    Clicked("Insta Button Clicked");
    ShareAndContact::OpenSocialPage(ShareAndContact::SocialPage::Instagram);
}

void SettingView::OnYoutubeBtnClicked() {
    Clicked("Youtube Button Clicked");
    ShareAndContact::OpenSocialPage(ShareAndContact::SocialPage::Youtube);
}

void SettingView::OnTwitterBtnClicked() {
    Clicked("Twitter Button Clicked");
    ShareAndContact::OpenSocialPage(ShareAndContact::SocialPage::Twitter);
}

// ---------------------------------------------------------------- slider and dials

void SettingView::OnValueChangeSlider(float value) {
    if (sliderFill) sliderFill->SetFillAmount(value / kSliderMax);
    // A value of 5 fills half the bar and gives a speed of 40, which is stored even when no camera
    // is attached. Changing kSpeedPerSliderUnit also means changing the 0.125 in
    // PrepareForInAnimation.
    const float speed = value * kSpeedPerSliderUnit;
    if (fSCamera) fSCamera->speed = speed;
    PlayerPrefs::SetFloat(keys::CAR_ROTATION_SPEED, speed);
}

void SettingView::MusicChange(RadialButton* dial) {
    // The volume takes effect at once, but nothing is stored here: PrepareForOutAnimation keeps
    // the dial's angle, not this volume.
    if (dial) SetMusicVolume(dial->_volumeValue);
}

void SettingView::SFXChange(RadialButton* dial) {
    if (dial) SetSFXVolume(dial->_volumeValue);
}

void SettingView::SetMusicVolume(float volume) {
    SoundController::SetBGVolume(volume);
}

void SettingView::SetSFXVolume(float volume) {
    SoundController::SetSFXVolume(volume);
}
