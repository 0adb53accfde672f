#pragma once
// Keeps the scheduling logic apart from the platform: finds the device's notification service,
// registers the game's channel once, schedules and cancels. The first manager created lives for
// the whole run (it survives scene loads); a later one removes its own object.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/AbstractMobileNotification.h"

class MobileNotificationManager : public engine::Component {
public:
    static inline MobileNotificationManager* Instance = nullptr;
    static inline bool IsNotifiationManagerAvailable = false;

    AbstractMobileNotification* _abstractMobileNotification = nullptr;
    std::vector<NotificationData> _notificationDataList;  // sent at the next pause

    void Init();
    void CancleNotificationAll();
    // Schedules at once.
    void SetNotification(const NotificationData& data);
    void AddToNotificationList(const NotificationData& data);
    void ClearList() { _notificationDataList.clear(); }
    // The platform implementation is there and ready.
    bool IsInitialized() const;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine RegisterRoutine();
};
