#pragma once
// The daily bonus behind the store's free-diamond videos: the date from which the next cycle may
// be watched ("NextDailyReward", local time) and whether the current one is used up
// ("IsDailyBonusPlayed"). A finished cycle waits DIAMOND_RV_WAIT_TIME_HOURS with its countdown
// shown in place of the video counter; the counter also starts anew once a day at start-up.
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DailyBonusScript : public engine::Component {
public:
    // ---------------------------------------------------------------- scene references
    engine::Text* dailyBonusRemainingTimeTextObject = nullptr;  // the countdown of the wait
    engine::Text* dailyBonusText = nullptr;
    engine::GameObject* timerObject = nullptr;      // shown while the wait runs
    engine::GameObject* adCounterObject = nullptr;  // shown while videos can be watched
    engine::Button* bonusButton = nullptr;
    engine::Color disableColor;
    engine::Color enable_Text_Color;
    engine::Color enable_Timer_Color;
    int dummySeconds = 30;

    // ---------------------------------------------------------------- state
    bool IsBonusAvailable = false;

    // Once, 3 s after the start of the game.
    void InitVideoAdBonus();
    // Shows the countdown while the wait runs; once it is over the bonus is available again.
    void CheckDateAndTimeAndGiveCoins();
    // The cycle is used up: the wait starts now.
    void SetBonusCompleted();

    static platform::DateTime GetDate(const std::string& key, const platform::DateTime& defaultValue);
    static platform::DateTime StringToDateTime(const std::string& text);
    static std::string DateTimeToString(const platform::DateTime& dateTime);

    void Update() override;
    bool wantsUpdate() const override { return true; }
};
