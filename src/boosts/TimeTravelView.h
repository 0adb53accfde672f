#pragma once
// The time-travel screen: the cells that the current production earns in a number of seconds,
// paid at once. A free 150-second travel is offered once and then again after a long wait; while
// it waits, a video stands in for it; the longer travels cost diamonds. Every travel ends on the
// result screen (TimeTraveledView), whose OK credits the cells.
//
// The component keeps running while its panel is hidden: every frame it keeps the free-offer
// marker on the gameplay screen's time-travel button current.
#include "app/BaseScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PopupView;
class StoreScript;
class TimeTravelStoreUI;

class TimeTravelView : public UIScreenManager::BaseScreen {
public:
    // The travelling panel of the result screen shows this long before the result.
    static constexpr float kTravelSeconds = 2.0f;

    // ---------------------------------------------------------------- scene references
    TimeTravelStoreUI* timeTravelStoreUI = nullptr;
    engine::Button* closedButtonView = nullptr;
    engine::Button* freeButtonView = nullptr;  // the free offer
    engine::Text* freeButtonpriceText = nullptr;
    engine::Image* freeNotificationImage = nullptr;  // the free offer is due
    engine::GameObject* freeHandImage = nullptr;     // points at the free offer until it was used once
    StoreScript* storeScript = nullptr;
    PopupView* popupScreen = nullptr;

    // ---------------------------------------------------------------- state
    bool isAvailable = false;  // the free offer was seen as due since its last use

    // ---------------------------------------------------------------- operations
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void InitScreen();
    void CheckFreePowerAvailable();
    void ReleaseResources();
    // Close button, back key, and the ad manager when the video's reward arrives.
    void ClosedPopup();
    void OnVidoeFreeTimeTravelButtonClicked();
    void OnTutorialFreeTimeTravelButtonClicked();
    void OnTimeTravelButtonClicked(int i);
    // The payout sequence: the cells for `timeTravelSeconds` fixed now, this screen hidden, the
    // result screen shown travelling, and its result panel kTravelSeconds later (SetScreen).
    void TimeTravel(int timeTravelSeconds);
    void SetScreen();

    static inline TimeTravelView* Instance = nullptr;
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override;
    bool wantsUpdate() const override { return true; }

private:
    void ShowFreeOrVideo(bool free);
    void BindOffers();
    void UnbindOffers();
    bool closing_ = false;
};
