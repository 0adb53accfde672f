#pragma once
// One day's card of the daily reward calendar: its title ("Today", "Day 5"), the gift's icon and
// amount, the check mark of a collected day and the collect button of today's card. Four looks:
// fresh (Init), collected (CompletedReward), today (TodayReward) and still to come (NextReward).
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class DailyRewardScript : public engine::Component {
public:
    // ---------------------------------------------------------------- scene references
    engine::Text* titleTextView = nullptr;
    engine::Text* rewardTextView = nullptr;
    engine::Image* titleImageView = nullptr;
    engine::Image* collectionImageView = nullptr;  // the gift's icon
    engine::Image* checkMarkImageView = nullptr;
    engine::Image* bgImageView = nullptr;
    engine::Button* rewardCollectButtonView = nullptr;
    engine::SpritePtr currentDayTitle;
    engine::SpritePtr nextDayTitle;
    engine::SpritePtr disableDayTitle;
    engine::SpritePtr enableDayBGSprite;
    engine::SpritePtr disableDayBGSprite;

    int index = 0;  // the card's position, day - 1

    // The fresh look with the gift's text: "600 SECS" shows as "600 secs" in the player's language.
    void Init(const std::string& rewardText);
    void CompletedReward(int day);
    void TodayReward();
    void NextReward(int day);

    // "3 SPINS" -> "3 " + the localized word for spins (likewise SECS and DIAMONDS); other
    // entries stay as they are.
    static std::string CardText(const std::string& entry);
    // The title of a day's card: "Day 3" in the player's language.
    static std::string DayTitle(int day);

    bool wantsUpdate() const override { return false; }
};
