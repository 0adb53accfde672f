#pragma once
// The store: one scrolling screen with free diamonds by video (a cycle of DIAMOND_RV_ALLOCATION
// videos), four cell packs bought with diamonds, and time travel by video or for diamonds. Opened
// from the command bar and from the shortage popups; while it is open the gameplay screen's bars
// are hidden. Opened above the offline screen it raises its own canvas over it.
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "core/Coin.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Button;
class Canvas;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class PopupView;
class StoreScript;
class TimeTravelStoreUI;

class StoreView : public UIScreenManager::BaseScreen {
public:
    // Normalized vertical scroll positions of the sections.
    static constexpr float kTopPosition = 1.0f;
    static constexpr float kDiamondSectionPosition = 0.9f;
    static constexpr float kCellSectionPosition = 0.3f;
    // The scroll arrow bounces between these heights above the screen's foot.
    static constexpr float kArrowUpY = 160.0f;
    static constexpr float kArrowDownY = 120.0f;
    static constexpr float kFreeTimeTravelSeconds = 150.0f;

    // ---------------------------------------------------------------- scene references
    engine::Button* closedButtonView = nullptr;
    engine::GameObject* upperGamePlay = nullptr;  // the gameplay bars hidden while the store is open
    engine::GameObject* lowerGamePlay = nullptr;
    engine::GameObject* tutorialGamePlay = nullptr;
    StoreScript* storeScript = nullptr;
    PopupView* popupScreen = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Image* scrollDownImageView = nullptr;
    engine::Button* freeDiamondButton = nullptr;
    engine::Text* freeDiamondText = nullptr;
    engine::Text* adRewardCounterText = nullptr;
    engine::Image* counterProgressImage = nullptr;
    engine::Image* tutDiamondHandImage = nullptr;
    engine::SpritePtr tutHand1;
    engine::SpritePtr tutHand2;
    std::vector<engine::Button*> unitButtons;
    std::vector<engine::Text*> unitButtonText;
    std::vector<engine::Text*> unitText;
    TimeTravelStoreUI* timeTravelStoreUI = nullptr;
    engine::Text* diamondBalanceText = nullptr;  // the player's diamonds in the store's header
    // The screen the store opens above (the offline earnings screen); null while the scene has none.
    UIScreenManager::BaseScreen* offlineScreen = nullptr;

    // ---------------------------------------------------------------- state
    bool freeDiamondsAds = false;
    bool freeTimeTravelAds = false;
    std::string store_view_location;  // where the store was last opened from

    // ---------------------------------------------------------------- opening and closing
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    // Shows the store at the diamonds (isDiamond) or the cell packs, then hides `go`.
    void OpenStore(engine::GameObject* go, bool isDiamond, const std::string& location);
    void OnClose();
    void BackButtonAndroid();

    // ---------------------------------------------------------------- free diamonds
    void OnFreeDiamondBtnClicked();
    void OnVideoSuccessFreeDiamonds();
    void DiamondAdCounter();
    void SetDisableAdsBoolean();

    // ---------------------------------------------------------------- cell packs
    void SetUnitsData();
    void OnUnitButtonClicked(int i);
    void UnitsAllocation(MyCurrancy::Coin cells);

    // ---------------------------------------------------------------- time travel
    void TimeTravelInit();
    void OnFreeTimeTravelButtonClicked();
    void OnVideoSuccessFreeTimeTravel();
    void OnTimeTravelButtonClicked(int i);
    void TimeTravel(int timeTravelSeconds);
    void SetScreen();
    MyCurrancy::Coin GetUnitsVaue(float seconds);

    // ---------------------------------------------------------------- effects and sorting
    void StartHandInvoke();
    void StopHandInvoke();
    void HandAnimation();
    void SetSortingLayer();
    void ResetSortingLayer();
    void ScrollValueChanged(engine::Vector2 pos);
    void ScrollTo(float normalizedY);

    static inline StoreView* Instance = nullptr;
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void Init();
    void Release();
    void RefreshDiamondBalance();
    void BindUnitButtons();
    void UnbindUnitButtons();
    void BindTimeTravelOffers();
    void UnbindTimeTravelOffers();
    engine::Canvas* OwnCanvas() const;
    engine::TweenId arrowTween_ = 0;
    std::vector<engine::ListenerHandle> unitHandles_;
    std::vector<engine::ListenerHandle> offerHandles_;
    engine::ListenerHandle largeHandle_ = 0;
    engine::ListenerHandle scrollHandle_ = 0;
};
