/*
 * Carries the daily gift from the hour check to the payout. ShowIfDue has CheckRewardAvailability
 * repaint the cards and bind the collect buttons. A tap on one opens the reward popup through
 * GetReward, then stores the next day and the collection time. The pending gift lives in value and
 * rewardType until a claim grants it, and ReleasePopup then saves and hides the screen. Apart from
 * this path, Update keeps the gift box in step with the clock.
 */
#include "boosts/DailyRewardView.h"

#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/DailyRewardScript.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"

using boosts::RewardType;
using engine::SetShown;
using platform::PlayerPrefs;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

using core::Localized;
using engine::SetText;

namespace {

constexpr float kScrollTop = 1.0f;
constexpr float kScrollBottom = 0.0f;
// From this day on the calendar opens scrolled to the bottom, so days 8 to 14 start there and days
// 1 to 7 at the top.
constexpr int kFirstDayAtTheBottom = 8;
constexpr float kGiftBoxCheckSeconds = 1.0f;
constexpr float kFadedIconAlpha = 0.45f;

core::GameDatabase* Database() {
    // Null while there is no game manager, so callers test the result before using it.
    core::GameManager* manager = core::GameManager::Instance;
    return manager ? manager->gameDatabase : nullptr;
}

// The click, the press effect on the button, then the action.
void Press(engine::Button* button, std::function<void()> action) {
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(button ? button->gameObject() : nullptr, std::move(action),
                           DailyRewardView::kPressSeconds);
}

// The last collection, or nothing when the stored text cannot be read.
bool ReadLastCollection(platform::DateTime& when) {
    const std::string text = PlayerPrefs::GetString(keys::DAILY_REWARD_TIME, "");
    // Nothing stored and unreadable text both give false. The callers differ in what follows:
    // GetDifferenceDateTime restarts the wait, IsRewardDue just reports no gift.
    return !text.empty() && platform::DateTime::TryParse(text, when);
}

void StoreCollectionTime(const platform::DateTime& utc) {
    // ReadLastCollection has to be able to parse this format again; otherwise the wait would
    // restart at the next check.
    PlayerPrefs::SetString(keys::DAILY_REWARD_TIME, utc.ToString("U"));
}

}  // namespace

// ---------------------------------------------------------------- opening

RewardType DailyRewardView::KindOfDay(int day) {
    // IconOf repeats this table by card index, which is the day minus one: day 5 is index 4, and
    // both say time travel. Change the two together, or a card shows one gift and pays another.
    // Days outside 1 to 14 also end in the default, so GetReward checks the range first.
    switch (day) {
        case 2:
        case 5:
        case 9:
        case 12:
            return RewardType::TimeTravel;
        case 3:
        case 6:
        case 10:
        case 13:
            return RewardType::Speed;
        case 7:
        case 14:
            return RewardType::Diamond;
        default:
            return RewardType::Spin;
    }
}

double DailyRewardView::GetDifferenceDateTime() {
    const platform::DateTime now = platform::Clock::UtcNow();
    if (!ReadLastCollection(lastTime)) {
        // An unreadable date would keep the gift away for good: the wait starts again from now.
        engine::Debug::LogWarning(
            "The time of the last daily reward cannot be read; the next gift is a day away");
        StoreCollectionTime(now);
        lastTime = now;
    }
    // After a restarted wait this is zero, so the caller sees no gift yet. The hours are the whole
    // span with its fraction: one day, two hours and thirty minutes give 26.5.
    diffTime = now - lastTime;
    return diffTime.TotalHours();
}

bool DailyRewardView::IsRewardDue() const {
    // A local date is used because Update asks again and again, and asking must neither restart
    // the wait nor change lastTime.
    platform::DateTime last;
    if (!ReadLastCollection(last)) return false;
    return (platform::Clock::UtcNow() - last).TotalHours() >= kHoursToNextGift;
}

bool DailyRewardView::CheckRewardAvailability() {
    // This runs even when no gift is due: the cards return to their fresh look and the collect
    // buttons lose their listeners. The looks set further down build on that state.
    InitData();
    const double hours = GetDifferenceDateTime();
    if (hours < kHoursToNextGift) {
        engine::Debug::Log("Not available");
        return false;
    }
    core::GameDatabase* db = Database();
    if (!db) return false;
    core::GameData& data = db->gameData;
    // Both limits are inclusive. With day 5 stored, 23.9 hours have already returned false, 30
    // hours keep day 5, and 48 hours or more go back to day 1.
    if (hours >= kHoursToStreakReset) data.dailyRewardDay = 1;
    db->SaveGameData();

    // Cleared first, so that no button of an earlier day stays active if today's card is missing.
    activeButton = nullptr;
    for (int i = 0; i < static_cast<int>(dailyRewardScript.size()); ++i) {
        DailyRewardScript* card = dailyRewardScript[static_cast<size_t>(i)];
        if (!card) continue;
        const int day = i + 1;
        // With day 5 stored, cards 1 to 4 become collected, card 5 is today's and cards 6 to 14
        // are still to come.
        if (day < data.dailyRewardDay) {
            // The sprites go first, because they set the current-day title image, which
            // CompletedReward then replaces with its own.
            SetEnableSprite(i);
            card->CompletedReward(day);
        } else if (day > data.dailyRewardDay) {
            SetDisableSprite(i);
            card->NextReward(day);
        } else {
            SetEnableSprite(i);
            card->TodayReward();
            activeButton = card->rewardCollectButtonView;
            BindCollect(activeButton);
        }
    }
    BindCollect(collectTodayButton);
    if (dailyRewardScrollRect) {
        // Any scrolling still under way is stopped first, or it could carry the list away from the
        // position set next.
        dailyRewardScrollRect->StopMovement();
        dailyRewardScrollRect->SetVerticalNormalizedPosition(
            data.dailyRewardDay >= kFirstDayAtTheBottom ? kScrollBottom : kScrollTop);
    }
    return true;
}

bool DailyRewardView::ShowIfDue() {
    // The open screen is tested first, because CheckRewardAvailability resets the cards and
    // listeners and would disturb a calendar in use.
    if (IsScreenActive() || !CheckRewardAvailability()) return false;
    UIManagerExtension::Display(this);
    // Hidden at once instead of at the next timed check in Update.
    SetShown(giftBox, false);
    return true;
}

bool DailyRewardView::IsRewardPanelShown() const {
    return IsScreenActive() && engine::IsShown(spinWheelReward);
}

void DailyRewardView::InitData() {
    // Today's card changes from day to day, so the listeners are taken off every card before a new
    // one is bound.
    UnbindCollect();
    for (int i = 0; i < static_cast<int>(dailyRewardScript.size()); ++i) {
        DailyRewardScript* card = dailyRewardScript[static_cast<size_t>(i)];
        if (!card) continue;
        card->index = i;
        // A card beyond the end of the text table keeps its old text and look, and gets only its
        // index and sprites.
        if (static_cast<size_t>(i) < core::Constants::REWARD_DETAIL_STRING.size())
            card->Init(core::Constants::REWARD_DETAIL_STRING[static_cast<size_t>(i)]);
        SetEnableSprite(i);
    }
}

namespace {

// The icon of a card by its index, in its enabled or disabled form.
const engine::SpritePtr& IconOf(const DailyRewardView& view, int i, bool enabled) {
    // Indices count from 0, so 6 and 13 are days 7 and 14, the two diamond days, each with its own
    // pair of sprites. Indices 0, 3, 7 and 10 fall to the default, the spin days.
    switch (i) {
        case 1:
        case 4:
        case 8:
        case 11:
            return enabled ? view.enableTimeTravelSprite : view.disableTimeTravelSprite;
        case 2:
        case 5:
        case 9:
        case 12:
            return enabled ? view.enable2XPowerSprite : view.disable2XPowerSprite;
        case 6:
            return enabled ? view.enableDiamondsSprite_1 : view.disableDiamondsSprite_1;
        case 13:
            return enabled ? view.enableDiamondsSprite : view.disableDiamondsSprite;
        default:
            return enabled ? view.enableSpinWheelSprite : view.disableSpinWheelSprite;
    }
}

void ApplyLook(const DailyRewardView& view, DailyRewardScript* card, int i, bool enabled) {
    if (!card) return;
    if (engine::Image* image = card->collectionImageView) {
        const engine::SpritePtr& icon = IconOf(view, i, enabled);
        if (icon) {
            image->sprite = icon;
            // The size follows the new sprite, so an icon is not stretched to the measure of the
            // one before it.
            image->SetNativeSize();
        }
        // A day still to come shows its gift faded.
        image->color = image->color.WithAlpha(enabled ? 1.0f : kFadedIconAlpha);
    }
    if (card->bgImageView) {
        const engine::SpritePtr& bg = enabled ? card->enableDayBGSprite : card->disableDayBGSprite;
        if (bg) card->bgImageView->sprite = bg;
    }
    if (card->titleImageView) {
        // Only a first choice for the title: the card's own look method, called afterwards, may
        // set another one.
        const engine::SpritePtr& title = enabled ? card->currentDayTitle : card->disableDayTitle;
        if (title) card->titleImageView->sprite = title;
    }
}

}  // namespace

void DailyRewardView::SetEnableSprite(int i) {
    if (i >= 0 && static_cast<size_t>(i) < dailyRewardScript.size())
        ApplyLook(*this, dailyRewardScript[static_cast<size_t>(i)], i, true);
}

void DailyRewardView::SetDisableSprite(int i) {
    if (i >= 0 && static_cast<size_t>(i) < dailyRewardScript.size())
        ApplyLook(*this, dailyRewardScript[static_cast<size_t>(i)], i, false);
}

void DailyRewardView::BindCollect(engine::Button* button) {
    if (!button) return;
    // Removing before adding keeps a single listener on the button; with two, one tap would
    // collect twice.
    button->onClick.RemoveListener(this, &DailyRewardView::OnRewardCollectionBtnClicked);
    button->onClick.AddListener(this, &DailyRewardView::OnRewardCollectionBtnClicked);
}

void DailyRewardView::UnbindCollect() {
    for (DailyRewardScript* card : dailyRewardScript)
        if (card && card->rewardCollectButtonView)
            card->rewardCollectButtonView->onClick.RemoveListener(
                this, &DailyRewardView::OnRewardCollectionBtnClicked);
    if (collectTodayButton)
        collectTodayButton->onClick.RemoveListener(this, &DailyRewardView::OnRewardCollectionBtnClicked);
}

// ---------------------------------------------------------------- collecting

void DailyRewardView::OnRewardCollectionBtnClicked() {
    engine::Debug::Log("Daily reward collect button clicked");
    // One collection a day: a second tap during the press effect finds nothing bound.
    UnbindCollect();
    // Both collect buttons end here, and the press effect plays on the card's own button whichever
    // was tapped.
    Press(activeButton, [this] {
        core::GameDatabase* db = Database();
        if (!db) return;
        core::GameData& data = db->gameData;
        // The gift is looked up before the day moves on, since GetReward needs the day being
        // collected.
        GetReward(data.dailyRewardDay);
        // Day 5 becomes 6, and day 14 wraps to 1.
        data.dailyRewardDay = data.dailyRewardDay == kDays ? 1 : data.dailyRewardDay + 1;
        db->SaveGameData();
        // The next wait counts from the collection, not from the later claim in the popup.
        StoreCollectionTime(platform::Clock::UtcNow());
        PlayerPrefs::Save();
    });
}

void DailyRewardView::GetReward(int rewardDay) {
    // A day outside the range would read past the value table below, and KindOfDay would take it
    // for a spin day.
    if (rewardDay < 1 || rewardDay > kDays) {
        engine::Debug::LogWarning("No daily gift for day " + std::to_string(rewardDay));
        return;
    }
    value = core::Constants::REWARD_DETAIL_VALUE[static_cast<size_t>(rewardDay - 1)];
    switch (KindOfDay(rewardDay)) {
        case RewardType::TimeTravel:
            TimeTravelPopUp(value);
            break;
        case RewardType::Speed:
            SpeedPopUp(value);
            break;
        case RewardType::Diamond:
            DiamondPopUp(value);
            break;
        case RewardType::Spin:
            SpinPopUp(value);
            break;
    }
}

void DailyRewardView::InitPopup() {
    if (!spinWheelReward) return;
    // Scaled to nothing before it is shown, so the panel does not flash at full size ahead of the
    // tween.
    spinWheelReward->transform().SetLocalScale(engine::Vector3::zero());
    SetShown(spinWheelReward, true);
    for (engine::GameObject* variant :
         {diamond_SpinWheel, speed_SpinWheel, timeTravel_SpinWheel, spin_SpinWheel})
        SetShown(variant, false);
    // The popup opens once for each gift, so old claim listeners are removed before new ones are
    // added.
    UnbindClaims();
    if (claimButton) claimButton->onClick.AddListener(this, &DailyRewardView::OnClaimButtonClicked);
    if (claimVideoButton)
        claimVideoButton->onClick.AddListener(this, &DailyRewardView::OnClaimVideoButtonClicked);
    // This easing swells slightly past full size before it settles; the confetti and the win sound
    // wait for its end.
    engine::Tween::Scale(spinWheelReward, engine::Vector3::one(), kPanelSeconds)
        .setEase(engine::Ease::easeOutBack)
        .setOnComplete([this] {
            if (confettiParticle) {
                confettiParticle->SetActive(true);
                if (auto* particles = confettiParticle->GetComponent<engine::ParticleSystem>())
                    particles->Play();
            }
            SoundController::PlaySound(SoundController::SpinWin);
        });
}

void DailyRewardView::SpinPopUp(int n) {
    // InitPopup hides all four variants, so it has to run before this one is shown. The other
    // popup methods follow the same order.
    InitPopup();
    rewardType = RewardType::Spin;
    SetShown(spin_SpinWheel, true);
    SetText(spinDescriptionText, Localized("Daily_reward_t4"));
    SetText(spinText, std::to_string(n));
}

void DailyRewardView::TimeTravelPopUp(int n) {
    InitPopup();
    rewardType = RewardType::TimeTravel;
    SetShown(timeTravel_SpinWheel, true);
    SetText(timeTravelSecondsText, std::to_string(n) + " " + Localized("Daily_reward_t3"));
    // The amount is for display only, as the claim grants value. Without a manager the text shows
    // whatever cells held before.
    if (core::GameManager* manager = core::GameManager::Instance)
        cells = manager->GetUnitsVaue(static_cast<float>(n));
    SetText(timeTravelUnitsEarnedText, cells.ToStringInCurrancy() + " " + Localized("Store_t11"));
}

void DailyRewardView::SpeedPopUp(int n) {
    InitPopup();
    rewardType = RewardType::Speed;
    SetShown(speed_SpinWheel, true);
    SetText(speedDescriptionText, Localized("Nitros_title"));
    SetText(speedTimeText, std::to_string(n) + " " + Localized("Daily_reward_t3"));
}

void DailyRewardView::DiamondPopUp(int n) {
    InitPopup();
    rewardType = RewardType::Diamond;
    SetShown(diamond_SpinWheel, true);
    SetText(dimondText, core::Constants::PLUS_SIGN + std::to_string(n));
}

void DailyRewardView::UnbindClaims() {
    if (claimButton) claimButton->onClick.RemoveListener(this, &DailyRewardView::OnClaimButtonClicked);
    if (claimVideoButton)
        claimVideoButton->onClick.RemoveListener(this, &DailyRewardView::OnClaimVideoButtonClicked);
}

void DailyRewardView::OnClaimButtonClicked() {
    // The gift is paid once: a second tap during the press effect finds nothing bound.
    UnbindClaims();
    Press(claimButton, [this] {
        // Granted before the release, because ReleasePopup does the saving. The type and amount
        // are read when this action runs, after the press effect.
        boosts::Grant(rewardType, value);
        ReleasePopup();
    });
}

void DailyRewardView::OnClaimVideoButtonClicked() {
    // The claims stay bound here, so the plain gift can still be taken when the video does not
    // pay.
    Press(claimVideoButton, [this] {
        if (storeScript) storeScript->MAXShowDailyRewardDoubleRewards();
    });
}

void DailyRewardView::OnVideoSuccessDoubleReward() {
    // The video ends some time after the tap; if the plain claim has closed the panel by then,
    // nothing more is paid.
    if (!IsRewardPanelShown()) return;
    UnbindClaims();
    // The double takes the place of the plain gift and is not added to it: a value of 600 pays
    // 1200 in total.
    boosts::Grant(rewardType, 2 * value);
    UIScreenManager::UIManager::RewardVideoAnalyticsEvents("dailyreward_2xreward");
    ReleasePopup();
}

void DailyRewardView::ReleasePopup() {
    for (engine::GameObject* variant :
         {diamond_SpinWheel, speed_SpinWheel, timeTravel_SpinWheel, spin_SpinWheel})
        SetShown(variant, false);
    SetShown(spinWheelReward, false);
    UnbindClaims();
    // Saving comes after the grant and before the screen hides; without a database the popup still
    // closes.
    if (core::GameDatabase* db = Database()) {
        db->SaveUserTotalCells();
        db->SaveUserLifeTimeCells();
        db->SaveGameData();
    }
    // Hiding runs PrepareForOutAnimation, which also takes the listeners off the collect buttons.
    UIManagerExtension::Hide(this);
}

void DailyRewardView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    UnbindCollect();
    // This also closes the panel when the screen is hidden by another route than a claim, so it is
    // not still open the next time.
    SetShown(spinWheelReward, false);
}

// ---------------------------------------------------------------- the gift box

void DailyRewardView::ShowGiftBoxWhenDue() {
    if (!giftBox) return;
    SetShown(giftBox, !IsScreenActive() && IsRewardDue());
}

void DailyRewardView::Update() {
    // The countdown starts at zero, so the first update checks at once; after that a check comes
    // about once a second instead of parsing the stored date every frame.
    giftBoxCheckIn_ -= engine::Time::deltaTime();
    if (giftBoxCheckIn_ > 0) return;
    giftBoxCheckIn_ = kGiftBoxCheckSeconds;
    ShowGiftBoxWhenDue();
}
