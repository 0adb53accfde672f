#pragma once
// The settings screen, opened from the command bar: the music and sound-effect dials, the speed at
// which the showroom camera turns, the language, the way out to sharing, rating, support, help, the
// privacy policy and the social pages, and the reset of all progress.
//
// The dials change the volume while they turn; their angles are stored when the screen closes.
// The rotation speed is stored at once. A reset asks first (the shared popup's Yes and No): Yes
// wipes the progress but keeps the consent answers and restarts, No keeps everything.
#include "app/BaseScreen.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class FSCamera;
class RadialButton;

class SettingView : public UIScreenManager::BaseScreen {
public:
    // The slider runs from 0 to kSliderMax; the camera turns at value x kSpeedPerSliderUnit degrees
    // a second, which is what "CarRotationSpeed" holds.
    static constexpr float kSliderMax = 10.0f;
    static constexpr float kSpeedPerSliderUnit = 8.0f;

    // A progress reset was asked for and awaits the popup's answer; the boot sequence clears it
    // after a confirmed reset.
    static inline bool resetProgress = false;

    // ---------------------------------------------------------------- scene references
    engine::Button* closedButtonView = nullptr;
    engine::Button* shareButton = nullptr;
    engine::Button* rateButton = nullptr;
    engine::Button* policyButon = nullptr;
    engine::Button* supportButton = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Button* resetButton = nullptr;
    engine::Button* privacySettingButton = nullptr;
    engine::Button* languageButton = nullptr;
    engine::Text* titleSocialMediaText = nullptr;
    engine::Button* FBButton = nullptr;
    engine::Button* InstaButton = nullptr;
    engine::Button* YoutubeButton = nullptr;
    engine::Button* TwitterButton = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* sliderFill = nullptr;
    // The two dials shown here (the boot component puts them at the stored angles).
    RadialButton* musicRadial = nullptr;
    RadialButton* sfxRadial = nullptr;
    // The showroom's turntable camera, whose speed the slider sets.
    FSCamera* fSCamera = nullptr;
    // The name of the current language, on the language button.
    engine::Text* languageNameText = nullptr;

    // ---------------------------------------------------------------- screen
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

    // ---------------------------------------------------------------- buttons
    void OnClose();
    void OnShareBtnClicked();
    void OnRateBtnClicked();
    void OnPolicyBtnClicked();
    void OnSupportBtnClicked();
    void OnHelpBtnClicked();
    void OnPrivacySettingBtnClicked();
    void OnResetBtnClicked();
    void OnLanguageBtnClicked();
    void OnFBBtnClicked();
    void OnInstaBtnClicked();
    void OnYoutubeBtnClicked();
    void OnTwitterBtnClicked();

    // ---------------------------------------------------------------- slider and dials
    void OnValueChangeSlider(float value);
    void MusicChange(RadialButton* dial);
    void SFXChange(RadialButton* dial);
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);

private:
    struct LinkButton {
        engine::Button* SettingView::*button;
        void (SettingView::*handler)();
    };
    static const LinkButton kButtons[];
    // The popup or the language screen is open above this one (now, or in the last frame: a back
    // key that just closed it is not this screen's).
    bool Covered() const;
    void ShowCurrentLanguage();
    bool coveredLastFrame_ = false;
};
