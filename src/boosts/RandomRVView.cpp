/*
 * Runs the gift box offer from the falling box to the claimed reward. The steps are held in
 * state_: Dropping, WaitingForVideo, BoxReady, Opening and RewardPanel, and the callbacks check it
 * because taps, tweens, delayed calls and the video result can arrive late. A successful video
 * makes the box tappable, the tap schedules EnableReward, and that opens the reward panel. The
 * time travel amount is fixed when its panel opens and paid on the claim. Closing cancels the
 * delayed calls, unbinds the buttons and saves the game data.
 */
#include "boosts/RandomRVView.h"

#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "boosts/RandomRVDrone.h"
#include "core/Constants.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/SoundController.h"
#include "store/StoreScript.h"

using boosts::RewardType;
using engine::SetShown;
using engine::Tween;
using engine::Vector3;
using UIScreenManager::UIManagerExtension;

using core::Localized;
using engine::SetText;

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kFlareInSeconds = 0.03f;
constexpr float kFlareGrowSeconds = 0.2f;
constexpr float kFlareScale = 5.0f;
constexpr float kFlareOutSeconds = 0.3f;
// How far below its resting place a reward effect starts its rise, in anchored units.
constexpr float kEffectDrop = 300.0f;
constexpr float kEffectScaleSeconds = 1.2f;
constexpr float kEffectMoveSeconds = 1.0f;
// Every offer pays time travel.
constexpr int kRewardValue = 1;

// An unset reference becomes a null object instead of being dereferenced, so optional scene
// references can be passed straight through.
engine::GameObject* ObjectOf(engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}
// The close button is shown, hidden and animated through its parent, so whatever else sits under
// that parent goes with it.
engine::GameObject* ParentOf(engine::Component* component) {
    return component ? component->gameObject()->parent() : nullptr;
}

// The sound plays at once, while the action is left to PressThen. Actions that depend on the
// offer's state must therefore check it when they run, not when the button is clicked.
void Press(engine::GameObject* target, std::function<void()> action, float seconds) {
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(target, std::move(action), seconds);
}

// What the game manager values the given number of seconds at, or a default Coin when there is no
// manager.
MyCurrancy::Coin PayoutFor(int seconds) {
    core::GameManager* manager = core::GameManager::Instance;
    return manager ? manager->GetUnitsVaue(static_cast<float>(seconds)) : MyCurrancy::Coin();
}

void PopIn(engine::GameObject* object) {
    if (!object) return;
    SetShown(object, true);
    // The scale goes to zero before the tween starts, so the object grows from nothing;
    // easeOutBack carries it slightly past full size before it settles.
    object->transform().SetLocalScale(Vector3::zero());
    Tween::Scale(object, Vector3::one(), RandomRVView::kButtonsSeconds).setEase(engine::Ease::easeOutBack);
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void RandomRVView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    Init();
}

void RandomRVView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    Release();
}

// Puts the screen back to the start of an offer, whatever the previous one left behind. It is the
// place where claimed_ is cleared, so a new offer can be claimed again.
void RandomRVView::Init() {
    shownInFrame_ = engine::Time::frameCount();
    // The drone has delivered its gift: it leaves, and the next flight is scheduled from now.
    if (RandomRVDrone::Instance) RandomRVDrone::Instance->ExitMoveDrone();
    SetShown(taptoOpen, false);
    SetShown(ObjectOf(videoButton), false);
    SetShown(ParentOf(closeButton), false);
    SetShown(backEffectImage, false);
    SetShown(ObjectOf(flareImage), false);
    // This must come before StartAnimationEffect: without a gift box that method calls
    // ActiveObject directly, which does nothing unless the state is Dropping.
    state_ = State::Dropping;
    claimed_ = false;
    StartAnimationEffect();
    // Clears listeners left from an earlier opening, so the two added below are registered once.
    // The gift box listener goes too and comes back only after a successful video.
    Unbind();
    if (videoButton) videoButton->onClick.AddListener(this, &RandomRVView::OnVideoButtonClicked);
    if (closeButton) closeButton->onClick.AddListener(this, &RandomRVView::OnClose);
    SetShown(randomRVReward, false);
    tapCount = 0;
    // Shows the payout before the video is watched. It is worked out again when the reward panel
    // opens, so the two figures can differ if production changes meanwhile.
    SetText(claimUnitText, PayoutFor(core::Constants::RANDOMRV_POWER_BOOST_SECONDS).ToStringInCurrancy() +
                               " " + Localized("Store_t11"));
}

void RandomRVView::StartAnimationEffect() {
    engine::GameObject* box = ObjectOf(giftBoxButton);
    // With no box there is nothing to wait for, so the buttons come up immediately.
    if (!box) {
        ActiveObject();
        return;
    }
    SetShown(box, true);
    // Stops tweens still running on the box from an earlier opening; they would otherwise fight
    // the position and scale set here.
    Tween::Cancel(box);
    box->transform().SetLocalScale(Vector3::one());
    engine::RectTransform* rect = box->rectTransform();
    // Only the height is changed; the horizontal place from the scene is kept.
    rect->anchoredPosition = {rect->anchoredPosition.x, kDropFromY};
    // The buttons follow kButtonsDelay after the box has landed. The delay is a named call so that
    // Release and a successful video can cancel it.
    Tween::MoveAnchoredY(box, kDropToY, kDropSeconds).setEase(engine::Ease::easeInExpo).setOnComplete([this] {
        Invoke(
            "ActiveObject", [this] { ActiveObject(); }, kButtonsDelay);
    });
    // The shake has its own delay, counted from here and not from the landing, so kShakeDelay has
    // to be matched to kDropSeconds by hand.
    Tween::Shake(box, kShakeSeconds, kShakeStrength).setDelay(kShakeDelay);
}

void RandomRVView::ActiveObject() {
    // A video success can arrive while the box is still falling. Cancelling the delayed call does
    // not help then, because the drop's completion schedules it afterwards; this check keeps the
    // video and close buttons from returning over a box that is ready.
    if (state_ != State::Dropping) return;
    state_ = State::WaitingForVideo;
    PopIn(ObjectOf(videoButton));
    PopIn(ParentOf(closeButton));
}

// Covers the video, close and gift box buttons. The claim button belongs to the reward panel and
// is unbound in ReleasePopup.
void RandomRVView::Unbind() {
    if (videoButton) videoButton->onClick.RemoveListener(this, &RandomRVView::OnVideoButtonClicked);
    if (closeButton) closeButton->onClick.RemoveListener(this, &RandomRVView::OnClose);
    if (giftBoxButton) giftBoxButton->onClick.RemoveListener(this, &RandomRVView::OnGiftBoxButtonClicked);
}

void RandomRVView::Release() {
    Unbind();
    // Both delayed calls act on this screen, so neither may fire once it is closing: one would
    // bring the buttons back, the other would open the reward panel.
    CancelInvoke("ActiveObject");
    CancelInvoke("EnableReward");
    SetShown(ObjectOf(videoButton), false);
    SetShown(ParentOf(closeButton), false);
    ReleasePopup();
}

// Hides the reward panel with its variants and then saves. It runs on every release, including
// when the offer was refused and no panel was shown.
void RandomRVView::ReleasePopup() {
    for (engine::GameObject* variant :
         {speed_SpinWheel, diamond_SpinWheel, spin_SpinWheel, timeTravel_SpinWheel})
        SetShown(variant, false);
    SetShown(randomRVReward, false);
    if (claimButton) claimButton->onClick.RemoveListener(this, &RandomRVView::OnClaimButtonClicked);
    if (core::GameManager* manager = core::GameManager::Instance; manager && manager->gameDatabase) {
        // The claim pays its cells before it hides the screen, so these saves already include the
        // payment.
        manager->gameDatabase->SaveUserTotalCells();
        manager->gameDatabase->SaveUserLifeTimeCells();
        manager->gameDatabase->SaveGameData();
    }
}

void RandomRVView::OnClose() {
    SoundController::PlaySound(SoundController::PopupCloseButton);
    // Removed at once, so a second click during the button effect cannot start another close.
    if (closeButton) closeButton->onClick.RemoveListener(this, &RandomRVView::OnClose);
    auto close = [this] {
        // Init already sent the drone away; calling this again restarts the wait, so the next
        // flight is counted from the closing of the offer.
        if (RandomRVDrone::Instance) RandomRVDrone::Instance->ExitMoveDrone();
        UIManagerExtension::Hide(this);
    };
    engine::GameObject* target = ParentOf(closeButton);
    // The back key can close the offer while the box is still falling and the close button is
    // hidden. There is nothing to animate then, so the screen closes directly.
    if (target && target->activeInHierarchy())
        EffectsUtil::ButtonClickEffect(target, close, kPressSeconds);
    else
        close();
}

// ---------------------------------------------------------------- the video and the box

void RandomRVView::OnVideoButtonClicked() {
    engine::Debug::Log("Video Button Clicked");
    Press(
        ObjectOf(videoButton),
        [this] {
            // This only asks for the video and leaves state_ alone. The offer moves on in
            // OnVideoSuccessRandomRV, so a video that brings no success leaves it open for another
            // try.
            if (storeScript) storeScript->MAXShowRandomRVRewards();
        },
        kPressSeconds);
}

void RandomRVView::OnVideoSuccessRandomRV() {
    // Only an offer still waiting for its video takes a reward.
    if (!IsScreenActive() || (state_ != State::WaitingForVideo && state_ != State::Dropping)) return;
    UIScreenManager::UIManager::RewardVideoAnalyticsEvents("RandomRV_Video");
    // Drops the delayed appearance of the buttons if the box has landed but they are not up yet.
    CancelInvoke("ActiveObject");
    // Leaving the waiting states also makes a repeated success call return at the check above, so
    // one offer gives one box.
    state_ = State::BoxReady;
    SetShown(ObjectOf(videoButton), false);
    SetShown(ParentOf(closeButton), false);
    SetShown(taptoOpen, true);
    SetShown(backEffectImage, true);
    if (giftBoxButton) {
        // Removing first keeps one registration, so a tap runs the handler once.
        giftBoxButton->onClick.RemoveListener(this, &RandomRVView::OnGiftBoxButtonClicked);
        giftBoxButton->onClick.AddListener(this, &RandomRVView::OnGiftBoxButtonClicked);
    }
}

// Reached by a tap and, in BoxReady, by the back key. The state is tested inside the delayed
// action because several presses may be under way before the first of them takes effect.
void RandomRVView::OnGiftBoxButtonClicked() {
    engine::Debug::Log("Gift Box Button Clicked");
    Press(
        ObjectOf(giftBoxButton),
        [this] {
            tapCount += 1;
            // Only the first tap on a box that is ready opens it; any other tap, however quick, pays nothing.
            if (state_ != State::BoxReady) return;
            // From here until the panel opens, further presses are refused and the back key does
            // nothing.
            state_ = State::Opening;
            if (giftBoxButton)
                giftBoxButton->onClick.RemoveListener(this, &RandomRVView::OnGiftBoxButtonClicked);
            // The delay leaves time for the flare before the panel appears, and the name lets
            // Release cancel it.
            Invoke(
                "EnableReward", [this] { EnableReward(); }, kRevealDelay);
            if (engine::GameObject* flare = ObjectOf(flareImage)) {
                SetShown(flare, true);
                // The flare starts at nothing, becomes opaque in 0.03 seconds and grows to five
                // times its size in 0.2 seconds.
                flare->transform().SetLocalScale(Vector3::zero());
                Tween::Alpha(flare, 0, 1, kFlareInSeconds);
                Tween::Scale(flare, Vector3::one() * kFlareScale, kFlareGrowSeconds);
            }
        },
        kBoxPressSeconds);
}

void RandomRVView::EnableReward() {
    engine::Debug::Log("Random Value: " + std::to_string(kRewardValue));
    GetReward(kRewardValue);
    tapCount = 0;
    // The flare fades out while the panel opens, and is hidden only when the fade is complete. The
    // callback holds the flare object itself, not this screen.
    if (engine::GameObject* flare = ObjectOf(flareImage))
        Tween::Alpha(flare, 1, 0, kFlareOutSeconds).setOnComplete([flare] { SetShown(flare, false); });
}

// Maps a reward number to its panel and amount: 1, the value EnableReward passes, opens the time
// travel panel for RANDOMRV_POWER_BOOST_SECONDS. A number outside 0 to 3 opens nothing.
void RandomRVView::GetReward(int rewardValue) {
    switch (rewardValue) {
        case 0:
            SpinPopUp(core::Constants::RANDOMRV_FREE_SPINS_SPEEDOMETER);
            break;
        case 1:
            TimeTravelPopUp(core::Constants::RANDOMRV_POWER_BOOST_SECONDS);
            break;
        case 2:
            SpeedPopUp(core::Constants::RANDOMRV_NITROS_SECONDS);
            break;
        case 3:
            DiamondPopUp(core::Constants::RANDOMRV_FREE_DIAMONDS);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the reward panel

void RandomRVView::InitPopup() {
    // From this point the back key claims the reward instead of closing the offer.
    state_ = State::RewardPanel;
    SetShown(ObjectOf(giftBoxButton), false);
    SetShown(taptoOpen, false);
    SetShown(backEffectImage, false);
    if (randomRVReward) {
        SetShown(randomRVReward, true);
        // The panel starts at zero scale and pops in; confetti and the win sound wait for the end
        // of that tween, so they meet a panel at full size.
        randomRVReward->transform().SetLocalScale(Vector3::zero());
        Tween::Scale(randomRVReward, Vector3::one(), kPanelSeconds)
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
    // All variants are hidden here, so a caller has to show its own after InitPopup, not before.
    for (engine::GameObject* variant :
         {speed_SpinWheel, diamond_SpinWheel, spin_SpinWheel, timeTravel_SpinWheel})
        SetShown(variant, false);
    if (claimButton) {
        SetShown(claimButton->gameObject(), true);
        // Rebinding on every opening restores the listener that an earlier claim removed.
        claimButton->onClick.RemoveListener(this, &RandomRVView::OnClaimButtonClicked);
        claimButton->onClick.AddListener(this, &RandomRVView::OnClaimButtonClicked);
    }
}

void RandomRVView::Effect(engine::GameObject* effect) {
    if (!effect) return;
    engine::RectTransform* rect = effect->rectTransform();
    // The present position is taken as the place to return to, so the effect must be at rest when
    // this is called. With a resting height of 100 it starts at -200 and rises back to 100.
    const engine::Vector2 home = rect->anchoredPosition;
    rect->anchoredPosition = {home.x, home.y - kEffectDrop};
    effect->transform().SetLocalScale(Vector3::zero());
    Tween::Scale(effect, Vector3::one(), kEffectScaleSeconds).setEase(engine::Ease::easeOutQuint);
    // The rise ends after 1 second, slightly before the growth, which takes 1.2.
    Tween::MoveAnchoredY(effect, home.y, kEffectMoveSeconds).setEase(engine::Ease::easeOutQuint);
}

void RandomRVView::SpinPopUp(int n) {
    InitPopup();
    Effect(spin_Effect);
    SetShown(spin_SpinWheel, true);
    rewardType = RewardType::Spin;
    SetText(spinDescriptionText, Localized("Daily_reward_t4"));
    SetText(spinText, std::to_string(n));
    // SpinLogic runs as the panel opens; the claim afterwards saves the game data and closes.
    boosts::SpinLogic(n);
}

void RandomRVView::TimeTravelPopUp(int n) {
    InitPopup();
    Effect(timeTravel_Effect);
    SetShown(timeTravel_SpinWheel, true);
    rewardType = RewardType::TimeTravel;
    // The payout goes into timeTravelSecondsText, and the length n into timeTravelUnitsEarnedText
    // below.
    SetText(timeTravelSecondsText,
            PayoutFor(core::Constants::RANDOMRV_POWER_BOOST_SECONDS).ToStringInCurrancy() + " " +
                Localized("Store_t11"));
    SetText(timeTravelUnitsEarnedText, std::to_string(n) + " " + Localized("Store_t9"));
    // The amount is kept for OnClaimButtonClicked, so the claim pays what was worked out now, even
    // if production changes while the panel is open.
    cells = PayoutFor(n);
}

void RandomRVView::SpeedPopUp(int n) {
    InitPopup();
    Effect(speed_Effect);
    SetShown(speed_SpinWheel, true);
    rewardType = RewardType::Speed;
    SetText(speedDescriptionText, core::Constants::NIROS_TEXT);
    SetText(speedTimeText, std::to_string(n) + " " + Localized("Store_t9"));
    boosts::SpeedLogic(n);
}

void RandomRVView::DiamondPopUp(int n) {
    InitPopup();
    Effect(diamond_Effect);
    SetShown(diamond_SpinWheel, true);
    rewardType = RewardType::Diamond;
    SetText(dimondText, core::Constants::PLUS_SIGN + std::to_string(n));
    boosts::DiamondLogic(n);
}

void RandomRVView::OnClaimButtonClicked() {
    // One claim: the time travel is paid once, however often the button or the back key is used.
    if (claimed_) return;
    // Set before the press effect starts, so a second click or back key during the effect is
    // already refused. Only Init clears it.
    claimed_ = true;
    if (claimButton) claimButton->onClick.RemoveListener(this, &RandomRVView::OnClaimButtonClicked);
    Press(
        ObjectOf(claimButton),
        [this] {
            if (rewardType == RewardType::Spin) {
                if (core::GameManager* manager = core::GameManager::Instance;
                    manager && manager->gameDatabase)
                    manager->gameDatabase->SaveGameData();
            } else if (rewardType == RewardType::TimeTravel) {
                // Time travel is paid here, at the claim and not when the panel opens.
                boosts::PayCells(cells);
            }
            // Hiding comes last because the release that follows saves the totals; a payment made
            // after it would miss that save.
            UIManagerExtension::Hide(this);
        },
        kPressSeconds);
}

// ---------------------------------------------------------------- back key

void RandomRVView::BackButtonAndroid() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The back key that opened nothing here in this frame belongs to the screen below.
    if (engine::Time::frameCount() == shownInFrame_) return;
    // The popup above the offer (no video ready) takes the back key for itself.
    if (auto* popup = UIScreenManager::UIManager::TryGetScreen<PopupView>(); popup && popup->IsScreenActive())
        return;
    // What the back key does depends on how far the offer has come: before the video it refuses
    // the offer, afterwards it moves the reward forward.
    switch (state_) {
        case State::Dropping:
        case State::WaitingForVideo:
            OnClose();
            break;
        case State::BoxReady:
            // The video was watched: the back key opens the box rather than throwing the gift away.
            OnGiftBoxButtonClicked();
            break;
        // EnableReward is already scheduled, so the key is ignored; closing now would cancel that
        // call and lose the reward.
        case State::Opening:
            break;
        case State::RewardPanel:
            // This takes the same path as the claim button, so leaving with the back key still
            // pays, and claimed_ keeps it to one payment.
            OnClaimButtonClicked();
            break;
    }
}

void RandomRVView::Update() {
    BackButtonAndroid();
}
