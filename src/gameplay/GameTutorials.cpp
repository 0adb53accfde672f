/*
 * Walks the player through five tips in a fixed order, with the stored flags as the only record of
 * progress. StartTutorials supplies the view and draws the first state; after that, finishing a
 * tip writes its flag and ShowCurrentHint works out the bubble and the hands afresh from the
 * flags. The helicopter and yacht arrows run beside this chain with flags of their own:
 * NewVehicleAddTutorial raises them and CompleteVehicleArrow retires them.
 */
#include "gameplay/GameTutorials.h"

#include "core/Coin.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/StorageKeys.h"
#include "gameplay/ArrowScrollEffect.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Shown.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "core/TextLookup.h"
#include "platform/ui/Text.h"

namespace keys = core::StorageKeys;

using engine::SetShown;

namespace {

// The vehicle can be paid for with cells or diamonds.
bool CanUnlock(const core::GameDatabase& database, int64_t cells, int diamonds) {
    // Reaching the exact price counts, and one sufficient balance is enough; the two are not added
    // together.
    return database.totalUserCells >= MyCurrancy::Coin(cells) || database.gameData.userDiamonds >= diamonds;
}

}  // namespace

// A key that was never stored reads as 0, so a new player has every tip open.
bool GameTutorials::IsDone(const char* key) {
    return platform::PlayerPrefs::GetInt(key, 0) == 1;
}

void GameTutorials::StartTutorials(GamePlayView* view) {
    view_ = view;
    if (skipButton) {
        // Clearing first keeps a repeated call from stacking a second skip handler on the button.
        skipButton->onClick.RemoveAllListeners();
        skipButton->onClick.AddListener([this] { SkipAll(); });
    }
    ShowCurrentHint();
}

// The first flag not set decides, so a tip finished early does not jump the queue: with the
// upgrade done but the spark plug open, "Tutorial_t2" stays, and finishing the spark plug then
// leads straight to "Tutorial_t4".
std::string GameTutorials::CurrentHint() const {
    if (!IsDone(keys::TUTORIAL_CAR)) return core::Localized("Tutorial_t1");
    if (!IsDone(keys::TUTORIAL_SPARK_PLUG)) return core::Localized("Tutorial_t2");
    if (!IsDone(keys::TUTORIAL_UPGRADE)) return core::Localized("Tutorial_t3");
    if (!IsDone(keys::TUTORIAL_2X_SPEED)) return core::Localized("Tutorial_t4");
    if (!IsDone(keys::TUTORIAL_TIME_TRAVEL)) return core::Localized("Tutorial_t5");
    return {};
}

// Each hand requires the flags of all earlier tips, the same order as in CurrentHint, so at most
// one of these four shows and it matches the bubble's text. The car hand is only ever hidden here,
// not shown.
void GameTutorials::ShowCurrentHint() {
    std::string hint = CurrentHint();
    if (hintText) hintText->text = hint;
    if (hintBubble) hintBubble->SetActive(!hint.empty());
    bool carDone = IsDone(keys::TUTORIAL_CAR);
    SetShown(sparkPlugHand, carDone && !IsDone(keys::TUTORIAL_SPARK_PLUG));
    const bool upgradeDone = carDone && IsDone(keys::TUTORIAL_SPARK_PLUG) && IsDone(keys::TUTORIAL_UPGRADE);
    SetShown(upgradeHand, carDone && IsDone(keys::TUTORIAL_SPARK_PLUG) && !IsDone(keys::TUTORIAL_UPGRADE));
    SetShown(speed2xHand, upgradeDone && !IsDone(keys::TUTORIAL_2X_SPEED));
    SetShown(timeTravelHand,
             upgradeDone && IsDone(keys::TUTORIAL_2X_SPEED) && !IsDone(keys::TUTORIAL_TIME_TRAVEL));
    if (carDone && view_ && view_->tuthandCarImage) SetShown(view_->tuthandCarImage, false);
}

void GameTutorials::Complete(const char* key) {
    // The actions may be repeated long after the tip is done; this avoids another write and
    // redraw.
    if (IsDone(key)) return;
    platform::PlayerPrefs::SetInt(key, 1);
    ShowCurrentHint();
}

void GameTutorials::CompleteCarTutorial() {
    Complete(keys::TUTORIAL_CAR);
}
void GameTutorials::CompleteSparkPlugTutorial() {
    Complete(keys::TUTORIAL_SPARK_PLUG);
}
void GameTutorials::CompleteUpgradeTutorial() {
    Complete(keys::TUTORIAL_UPGRADE);
}
void GameTutorials::CompleteDoubleSpeedTutorial() {
    Complete(keys::TUTORIAL_2X_SPEED);
}
void GameTutorials::CompleteTimeTravelTutorial() {
    Complete(keys::TUTORIAL_TIME_TRAVEL);
}
// This flag is not part of the chain CurrentHint reads, so it leaves the bubble as it was.
void GameTutorials::CompleteShowroomTutorial() {
    Complete(keys::TUTORIAL_LANDSCAPE);
}

// The flag is stored even without a view or an arrow, and from then on NewVehicleAddTutorial
// passes over that vehicle.
void GameTutorials::CompleteVehicleArrow(bool helicopter) {
    const char* key = helicopter ? keys::TUTORIAL_HELICOPTER : keys::TUTORIAL_YACHT;
    engine::Image* arrow =
        view_ ? (helicopter ? view_->tutoiralHelicopterImageView : view_->tutoiralYachtImageView) : nullptr;
    if (arrow)
        if (auto* effect = arrow->GetComponent<ArrowScrollEffect>()) effect->StopAndHide();
    platform::PlayerPrefs::SetInt(key, 1);
}

void GameTutorials::NewVehicleAddTutorial() {
    if (!view_ || !view_->gameDatabase) return;
    using core::Constants;
    struct Step {
        const char* key;
        int unlocked;
        int64_t cells;
        int diamonds;
        engine::Image* arrow;
        float stripPosition;
    };
    const core::GameData& data = view_->gameDatabase->gameData;
    const Step steps[] = {
        {keys::TUTORIAL_HELICOPTER, data.unlockedHelicopter, Constants::HELICOPTER_UNLOCK_COST,
         Constants::HELICOPTER_UNLOCK_DIAMONDS, view_->tutoiralHelicopterImageView,
         Constants::HELICOPTER_TUTORIAL_POS_X},
        {keys::TUTORIAL_YACHT, data.unlockedYacht, Constants::YACHT_UNLOCK_COST,
         Constants::YACHT_UNLOCK_DIAMONDS, view_->tutoiralYachtImageView, Constants::YACHT_TUTORIAL_POS_X},
    };
    for (const Step& step : steps) {
        // An unlocked count of 0 means the vehicle is still locked; once it is owned, its arrow is
        // no longer raised.
        if (!step.arrow || IsDone(step.key) || step.unlocked != 0) continue;
        // An arrow already up is left alone; otherwise each call would restart its effect and pull
        // the strip back from wherever the player scrolled it.
        if (step.arrow->gameObject()->activeSelf()) continue;
        if (!CanUnlock(*view_->gameDatabase, step.cells, step.diamonds)) continue;
        step.arrow->gameObject()->SetActive(true);
        if (auto* effect = step.arrow->GetComponent<ArrowScrollEffect>()) effect->Play();
        // If both arrows are raised in one call, the yacht's position is set last and is the one
        // that stays.
        if (view_->vehicleScrollRect)
            view_->vehicleScrollRect->SetHorizontalNormalizedPosition(step.stripPosition);
    }
}

void GameTutorials::SkipAll() {
    // Writing the flags directly, not through Complete, redraws once at the end instead of
    // stepping through the tips in between. The vehicle and showroom flags stay as they are.
    for (const char* key : {keys::TUTORIAL_CAR, keys::TUTORIAL_SPARK_PLUG, keys::TUTORIAL_UPGRADE,
                            keys::TUTORIAL_2X_SPEED, keys::TUTORIAL_TIME_TRAVEL})
        platform::PlayerPrefs::SetInt(key, 1);
    ShowCurrentHint();
    if (view_) SetShown(view_->tuthandCarImage, false);
}
