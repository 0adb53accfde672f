#pragma once
// The prize wheel's screen (shown to the player as a speedometer). A spin costs a free spin, or
// diamonds, or a rewarded video; the wheel stops on a sector picked beforehand and its reward
// (diamonds, boost seconds, time-travel seconds) waits on the reward panel, where the player
// claims it, or claims it doubled after a video. The spin sector adds free spins at once.
// While the wheel turns the screen cannot be closed, so a spin always pays what it stops on.
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "boosts/RewardType.h"
#include "core/Coin.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class FortuneWheelManager;
class PopupView;
class StoreScript;

class SpinScreenView : public UIScreenManager::BaseScreen {
public:
    static constexpr int kSectorCount = 12;
    // The kind of each sector, fixed by its index.
    static RewardType SectorKind(int index);

    static inline SpinScreenView* Instance = nullptr;

    // ---------------------------------------------------------------- scene references
    engine::Button* freeSpinButton = nullptr;
    engine::Button* buySpinButton = nullptr;
    engine::Button* watchAdAndUseSpinButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Button* claimVideoButton = nullptr;
    engine::Text* freeSpinButtonText = nullptr;
    engine::Text* buySpinButtonText = nullptr;
    engine::Text* watchAdAndUseSpinButtonText = nullptr;

    engine::GameObject* spinWheelReward = nullptr;  // the reward panel
    engine::GameObject* diamond_SpinWheel = nullptr;
    engine::Text* dimondText = nullptr;
    engine::Image* diamondShineImage = nullptr;
    engine::GameObject* speed_SpinWheel = nullptr;
    engine::Text* speedDescriptionText = nullptr;
    engine::Text* speedTimeText = nullptr;
    engine::GameObject* timeTravel_SpinWheel = nullptr;
    engine::Text* timeTravelSecondsText = nullptr;
    engine::Text* timeTravelUnitsEarnedText = nullptr;
    engine::GameObject* confettiParticle = nullptr;  // carries ParticleSystems (its children too)

    std::vector<engine::Text*> spinWheelValuesText;  // one label per sector
    engine::Text* spinDiamondBalanceText = nullptr;  // the player's diamonds, in the header
    FortuneWheelManager* wheel = nullptr;
    StoreScript* storeScript = nullptr;
    PopupView* popupScreen = nullptr;

    // ---------------------------------------------------------------- state
    std::vector<int> spinWheelValues;  // the sector values from SPEEDOMETER_VALUES
    int value = 0;                     // the pending reward's amount
    RewardType rewardType = RewardType::Diamond;
    MyCurrancy::Coin cells;  // the time-travel payout shown on the panel
    engine::TweenId leanTweenID = 0;

    // ---------------------------------------------------------------- opening and closing
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void RefreshScreen();
    void HideAllButtons();
    void OnCloseButtonClicked();
    // Whether the screen may close now: not while the wheel turns.
    bool CanClose() const;

    // ---------------------------------------------------------------- spins
    void DoSpin();
    void OnFreeSpinButtonClicked();
    void OnDiamondSpent();
    void OnAdButtonClicked();
    void OnVideoSuccessSpin();
    void OnSpinCompleted(int index);
    void SpinCompletionIndex(int index);

    // ---------------------------------------------------------------- the reward panel
    void DiamondPopUp(int n);
    void SpeedPopUp(int n);
    void TimeTravelPopUp(int n);
    void Init();
    void Release();
    bool IsRewardPanelShown() const;
    void OnClaimButtonClicked();
    void OnClaimVideoButtonClicked();
    void OnVideoSuccessDoubleReward();

    // ---------------------------------------------------------------- granting
    void DiamondLogic(int n);
    void SpeedLogic(int n);
    void TimeTraveLogic(int n);

    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void ParseSectorValues();
    void WriteSectorLabels();
    void Grant(int amount);
    void BindClaimButtons();
    void UnbindClaimButtons();
    bool claimTaken_ = false;  // a claim is on its way: a second tap pays nothing more
};
