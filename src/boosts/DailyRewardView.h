#pragma once
// The daily reward calendar: fourteen cards, one a day. Once 24 hours have passed since the last
// collection (UTC) today's gift can be collected; 48 hours or more start the streak again at day 1,
// and after day 14 comes day 1. Collecting advances the day at once and opens the reward panel,
// where the gift is paid plainly or doubled after a rewarded video; claiming closes the calendar.
//
// The calendar is opened through ShowIfDue(): when the offline earnings screen closes, at the end
// of the start when no offline screen is going to show, and from the gift box of the gameplay
// screen, which this screen shows while a gift is due.
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "boosts/RewardPayouts.h"
#include "core/Coin.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/TimeSpan.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class DailyRewardScript;
class StoreScript;

class DailyRewardView : public UIScreenManager::BaseScreen {
public:
    static constexpr int kDays = 14;
    static constexpr double kHoursToNextGift = 24.0;
    static constexpr double kHoursToStreakReset = 48.0;
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kPanelSeconds = 0.8f;

    // ---------------------------------------------------------------- scene references
    std::vector<DailyRewardScript*> dailyRewardScript;  // the fourteen cards in day order
    engine::ScrollRect* dailyRewardScrollRect = nullptr;
    engine::SpritePtr enableSpinWheelSprite, disableSpinWheelSprite;
    engine::SpritePtr enable2XPowerSprite, disable2XPowerSprite;
    engine::SpritePtr enableTimeTravelSprite, disableTimeTravelSprite;
    engine::SpritePtr enableDiamondsSprite, disableDiamondsSprite;
    engine::SpritePtr enableDiamondsSprite_1, disableDiamondsSprite_1;
    engine::Button* activeButton = nullptr;  // today's collect button
    // The big collect button at the foot of the calendar, in reach of the thumb; it collects
    // today's gift like the card's own button.
    engine::Button* collectTodayButton = nullptr;
    // The reward panel and its four variants.
    engine::GameObject* spinWheelReward = nullptr;
    engine::GameObject* diamond_SpinWheel = nullptr;
    engine::Text* dimondText = nullptr;
    engine::GameObject* speed_SpinWheel = nullptr;
    engine::Text* speedDescriptionText = nullptr;
    engine::Text* speedTimeText = nullptr;
    engine::GameObject* timeTravel_SpinWheel = nullptr;
    engine::Text* timeTravelSecondsText = nullptr;
    engine::Text* timeTravelUnitsEarnedText = nullptr;
    engine::GameObject* spin_SpinWheel = nullptr;
    engine::Text* spinDescriptionText = nullptr;
    engine::Text* spinText = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Button* claimVideoButton = nullptr;
    engine::GameObject* confettiParticle = nullptr;  // carries a ParticleSystem
    StoreScript* storeScript = nullptr;              // the ad manager, for the doubled claim
    // The gameplay screen's gift box: shown while a gift is due and the calendar is closed.
    engine::GameObject* giftBox = nullptr;

    // ---------------------------------------------------------------- state
    int value = 0;  // the pending gift's amount
    boosts::RewardType rewardType = boosts::RewardType::Spin;
    MyCurrancy::Coin cells;       // the time-travel payout shown
    platform::TimeSpan diffTime;  // since the last collection
    platform::DateTime lastTime;  // the last collection (UTC)

    // ---------------------------------------------------------------- opening
    // Prepares the cards and tells whether today's gift can be collected.
    bool CheckRewardAvailability();
    // The calendar's one entry for its callers: shows it when today's gift can be collected.
    // True when it was shown.
    bool ShowIfDue();
    // Today's gift can be collected (no side effects).
    bool IsRewardDue() const;
    // The calendar is shown with its reward panel.
    bool IsRewardPanelShown() const;

    // ---------------------------------------------------------------- collecting
    void OnRewardCollectionBtnClicked();
    void GetReward(int rewardDay);
    void SpinPopUp(int n);
    void TimeTravelPopUp(int n);
    void SpeedPopUp(int n);
    void DiamondPopUp(int n);
    void InitPopup();
    void ReleasePopup();

    void DiamondLogic(int n) { boosts::DiamondLogic(n); }
    void SpeedLogic(int n) { boosts::SpeedLogic(n); }
    void TimeTraveLogic(int n) { boosts::TimeTraveLogic(n); }
    void SpinLogic(int n) { boosts::SpinLogic(n); }

    void OnClaimButtonClicked();
    void OnClaimVideoButtonClicked();
    // Called by the ad manager when the doubled claim's video has paid.
    void OnVideoSuccessDoubleReward();

    // ---------------------------------------------------------------- cards
    void InitData();
    void SetEnableSprite(int i);
    void SetDisableSprite(int i);
    // Hours since the last collection; an unreadable date starts the wait again from now.
    double GetDifferenceDateTime();
    // The kind of a day's gift (1..14).
    static boosts::RewardType KindOfDay(int day);

    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void BindCollect(engine::Button* button);
    void UnbindCollect();
    void UnbindClaims();
    void ShowGiftBoxWhenDue();
    float giftBoxCheckIn_ = 0;
};
