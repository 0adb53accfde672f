/*
 * Paints a day's card by setting texts, swapping sprites and showing or hiding its parts. Init has
 * to run before the other looks: it alone sets the gift text, and each later look changes only
 * some of the parts. The card does not remember which look it has, so the caller picks one for
 * each day.
 */
#include "boosts/DailyRewardScript.h"

#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using core::Localized;
using engine::SetText;

namespace {

void SetSprite(engine::Image* image, const engine::SpritePtr& sprite) {
    // A missing image or sprite leaves the picture as it was.
    if (image && sprite) image->sprite = sprite;
}
void Show(engine::Component* component, bool shown) {
    if (component) engine::SetShown(component->gameObject(), shown);
}

}  // namespace

std::string DailyRewardScript::DayTitle(int day) {
    // A text with the number inside, so each language puts it where it belongs ("第3天", "3日目").
    return core::TextLookup::GetText("Daily_t1", std::to_string(day));
}

std::string DailyRewardScript::CardText(const std::string& entry) {
    // The units in the order they are looked for, with the word that names them.
    struct Unit {
        const char* english;
        const char* key;
    };
    static constexpr Unit kUnits[] = {
        {"SPINS", "Daily_reward_t4"}, {"SECS", "Daily_reward_t3"}, {"DIAMONDS", "Daily_reward_t5"}};
    for (const Unit& unit : kUnits) {
        // The search is case-sensitive and the first unit found wins; "600 secs" would match
        // nothing and come back unchanged.
        if (entry.find(unit.english) == std::string::npos) continue;
        // Everything before the first space is the number: "600 SECS" gives "600".
        const std::string number = entry.substr(0, entry.find(' '));
        return number + " " + Localized(unit.key);
    }
    return entry;
}

void DailyRewardScript::Init(const std::string& rewardText) {
    SetSprite(titleImageView, currentDayTitle);
    SetSprite(bgImageView, enableDayBGSprite);
    SetText(rewardTextView, CardText(rewardText));
    Show(rewardTextView, true);
    // TodayReward and NextReward do not touch the check mark, so a card that was collected in the
    // last round loses it here.
    Show(checkMarkImageView, false);
    Show(rewardCollectButtonView, false);
}

void DailyRewardScript::CompletedReward(int day) {
    SetText(titleTextView, DayTitle(day));
    SetSprite(titleImageView, nextDayTitle);
    SetSprite(bgImageView, enableDayBGSprite);
    Show(rewardTextView, false);
    // The collect button is not touched here; Init has already hidden it.
    Show(checkMarkImageView, true);
}

void DailyRewardScript::TodayReward() {
    SetText(titleTextView, Localized("Daily_reward_t1"));
    SetSprite(titleImageView, currentDayTitle);
    SetSprite(bgImageView, enableDayBGSprite);
    Show(rewardTextView, true);
    Show(rewardCollectButtonView, true);
}

void DailyRewardScript::NextReward(int day) {
    SetText(titleTextView, DayTitle(day));
    SetSprite(titleImageView, disableDayTitle);
    SetSprite(bgImageView, disableDayBGSprite);
    Show(rewardTextView, true);
    Show(rewardCollectButtonView, false);
}
