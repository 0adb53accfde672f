/*
 * Shows a travel's result and credits its cells. ShowTimeTravel fills the texts, stores the payout
 * as a closure in onPopupClosed and displays the screen; OK or the back key runs that closure,
 * which pays, saves and hides. The switch between the two panels is separate from the payout, so
 * paying does not depend on which panel is visible.
 */
#include "boosts/TimeTraveledView.h"

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"

using engine::SetShown;

namespace {

constexpr float kCollectSoundDelay = 0.7f;

}  // namespace

void TimeTraveledView::ShowTravelling() {
    SetShown(timeTravelLoadingPopup, true);
    SetShown(timeTravelPopup, false);
}

void TimeTraveledView::ShowResult() {
    SetShown(timeTravelLoadingPopup, false);
    SetShown(timeTravelPopup, true);
}

// The slot holds one payout, so a new call replaces the one before. The amount is captured by
// value and stays as it was when the travel began.
void TimeTraveledView::HoldPayout(MyCurrancy::Coin cells) {
    onPopupClosed = [this, cells] {
        onPopupClosed = nullptr;
        core::GameDatabase& db = *core::GameManager::Instance->gameDatabase;
        db.totalUserCells.Add(cells);
        db.SaveUserTotalCells();
        db.lifetimeUserCells.Add(cells);
        db.SaveUserLifeTimeCells();
        UIScreenManager::UIManagerExtension::Hide(this);
    };
}

void TimeTraveledView::ShowTimeTravel(MyCurrancy::Coin payout, int seconds) {
    ShowTravelling();
    if (cellText) cellText->text = payout.ToStringInCurrancy();
    if (timeTravelTimeText)
        timeTravelTimeText->text = core::TextLookup::GetText("Turbo Boost_t3", std::to_string(seconds));
    HoldPayout(payout);
    UIScreenManager::UIManagerExtension::Display(this);
}

void TimeTraveledView::OkButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    if (timeTravelParticles) {
        timeTravelParticles->SetActive(true);
        if (auto* particles = timeTravelParticles->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    // Delays the collect sound until 0.7 seconds after the tap, when the closure below has already
    // run.
    Invoke(
        "PlaySound", [this] { PlaySound(); }, kCollectSoundDelay);
    // The payout empties the slot before it pays, so a second OK finds nothing to pay.
    if (onPopupClosed) {
        // The closure clears onPopupClosed while it runs. Calling a copy keeps its captured cells
        // and this pointer alive until it ends; called straight from the slot, it would destroy
        // itself halfway.
        auto payout = onPopupClosed;
        payout();
    }
}

void TimeTraveledView::PlaySound() {
    SoundController::PlaySound(SoundController::OfflineCollection);
}

void TimeTraveledView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    // If the screen opens in frame 100, Update ignores a back key in frame 100 and accepts one
    // from frame 101 on.
    shownInFrame_ = engine::Time::frameCount();
    if (okButtonView) {
        // Removing first keeps the handler single when the screen is prepared twice without
        // closing.
        okButtonView->onClick.RemoveListener(this, &TimeTraveledView::OkButtonClicked);
        okButtonView->onClick.AddListener(this, &TimeTraveledView::OkButtonClicked);
    }
}

void TimeTraveledView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    if (okButtonView) okButtonView->onClick.RemoveListener(this, &TimeTraveledView::OkButtonClicked);
}

void TimeTraveledView::Update() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The back key that closed the screen below in this frame is not meant for this one.
    if (engine::Time::frameCount() == shownInFrame_) return;
    OkButtonClicked();
}
