#pragma once
// The double-speed screen: the player adds boost time once for free (then again after a long
// wait), by watching a video or for diamonds. The remaining time is GameData::timerFor2xValue; the
// gameplay screen counts it down and doubles the speed while it runs. Every use adds
// TIMER_VALUE_2X_NITRO seconds up to MAX_NITRO_TIMER.
//
// The component keeps running while its panel is hidden: every frame it drives the boost badge
// with its glow and sound and the free-boost marker, which sit on the gameplay screen's
// double-speed button.
#include "app/BaseScreen.h"
#include "platform/tween/Tween.h"

namespace core {
class GameData;
}
namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class StoreScript;
class PopupView;

class Speed2xView : public UIScreenManager::BaseScreen {
public:
    // The full gauge is three quarters of a circle.
    static constexpr float kGaugeFull = 0.75f;
    // The glow on the badge fades out and back in this time.
    static constexpr float kHighlightSeconds = 0.5f;

    // ---------------------------------------------------------------- scene references
    engine::Button* watchAdButtonView = nullptr;
    engine::Button* freeButtonButtonView = nullptr;
    engine::Button* spendDiamondsButtonView = nullptr;
    engine::Button* closePopupButtonView = nullptr;
    engine::Slider* timerSliderView = nullptr;      // not interactive
    engine::Image* timeSliderViewNew = nullptr;     // the radial gauge
    engine::Image* score2xImageView = nullptr;      // the boost badge, shown while the boost runs
    engine::Image* scoreHighlighterImageView = nullptr;  // its glow
    engine::Image* freeNotificationImage = nullptr;      // the free boost is due
    engine::Text* speedDiamondCostText = nullptr;
    engine::Text* speedTextDetailText = nullptr;
    engine::GameObject* freeHandImage = nullptr;  // points at the free button until it was used once
    StoreScript* storeScript = nullptr;
    PopupView* popupScreen = nullptr;

    // ---------------------------------------------------------------- state
    core::GameData* gameData = nullptr;
    bool isAvailable = false;  // the free boost was seen as due since its last use

    // ---------------------------------------------------------------- operations
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void ClosePopup();
    void OnBtnWatchAdForIncreaseTimeClicked();
    void OnVideoSuccess2XSpeed();
    void FreeDiamondForTutorial();
    void SprendDiamondsForIncreaseTime();
    // One portion of boost time, then the cap.
    void AddTimerFor2X();
    // The cap alone: the timer never goes past MAX_NITRO_TIMER. Whoever adds boost time calls it.
    void SetMAXTimerValue();
    // Shows the free button when the free boost is due.
    void CheckFreePowerAvailable();
    void HighlighterImageEffect_Enable();
    void HighlighterImageEffect_Disable();

    // The gauge's fill for `seconds` of boost on a cap of `maxSeconds`.
    static float GaugeFill(float seconds, float maxSeconds);

    static inline Speed2xView* Instance = nullptr;
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void InitScreen();
    void BindButtons();
    void UnbindButtons();
    void ShowFreeOrDiamonds(bool free);
    void SaveGameData();
    core::GameData* CurrentGameData();
    engine::TweenId highlightTween_ = 0;
    bool closing_ = false;
};
