#pragma once
// The screen that pays for the time the game was away: how long, the cap on the time that pays,
// the share of production paid, and three ways to collect: plainly, multiplied after a rewarded
// video, or multiplied more for diamonds. Shown at the end of the start and on every return from
// the background once the absence reaches the minimum and the tyres hold a cell.
//
// A payout is written to the store at once, together with a new time of leaving, so that a game
// killed right after collecting neither loses the cells nor pays the same absence again.
#include "app/BaseScreen.h"
#include "core/Coin.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupView;
class StoreScript;

class OfflineEnergyView : public UIScreenManager::BaseScreen {
public:
    // ---------------------------------------------------------------- scene references
    engine::Text* offlineTimeTextView = nullptr;
    engine::Text* maxAllowedOfflineTimeTextView = nullptr;
    engine::Text* maxCellUserCanGetInPercentage = nullptr;
    engine::Text* finalCellsUserCanGetTextView = nullptr;
    engine::Text* adButtonTextView1 = nullptr;
    engine::Text* adButtonTextView2 = nullptr;
    engine::Text* diamondButtonTextView1 = nullptr;
    engine::Text* diamondButtonTextView2 = nullptr;
    engine::Text* diamondCountTextView = nullptr;
    engine::Button* closePopupButtonView = nullptr;               // collect
    engine::Button* watchAdAndGetMoreCellsView = nullptr;         // video
    engine::Button* spendDiamondAdAndGetMoreCellsView = nullptr;  // diamonds
    engine::GameObject* offlineParticles = nullptr;               // carries a ParticleSystem
    StoreScript* storeScript = nullptr;                           // the ad manager
    PopupView* popupScreen = nullptr;                             // the diamond-shortage popup

    // ---------------------------------------------------------------- the amounts of this absence
    MyCurrancy::Coin finalCells;
    MyCurrancy::Coin finalCellsAfterAd;
    MyCurrancy::Coin finalCellsAfterDiamondSpent;

    // ---------------------------------------------------------------- screen
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    // Computes the amounts and fills the texts. An absence below the minimum is a caller's error:
    // engine::ArgumentException, and nothing is filled.
    void SetData();

    // ---------------------------------------------------------------- the three ways to collect
    void OnAccepetClicked();
    void OnAdButtonClicked();
    void OnDiamondSpendButtonClicked();
    // The ad manager's call when the offline video ended with its reward.
    void OnVideoSuccessOffline();

    void BackButtonAndroid();
    void ParticleEffectOnCollection();
    void PlaySound();
    // What follows the screen: the daily calendar, when one is due.
    void DisplayDailyRewardScreen();

    // Whether this showing has paid already (a second tap during the press effect pays nothing).
    bool collected() const { return collected_; }

    static inline OfflineEnergyView* Instance = nullptr;
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override { BackButtonAndroid(); }
    bool wantsUpdate() const override { return true; }

private:
    void BindButtons();
    void UnbindButtons();
    // Credits `cells` (for `diamondPrice` diamonds), saves them with a new time of leaving, plays
    // the effects and closes. False when this showing has paid already.
    bool Collect(const MyCurrancy::Coin& cells, int diamondPrice = 0);
    bool collected_ = false;
    long shownInFrame_ = -1;
};
