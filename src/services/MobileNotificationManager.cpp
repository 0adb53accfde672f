/*
 * Settles which manager survives and drives the platform implementation through it. Awake claims
 * Instance, Init adds the device component, and a coroutine registers it and waits until it is
 * ready. Requests then take one of two ways: SetNotification schedules immediately, while the list
 * is held back until the application pauses. IsNotifiationManagerAvailable only says that
 * registration has been started; IsInitialized says that the implementation can take requests.
 */
#include "services/MobileNotificationManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

namespace {

bool PlatformHasNotifications() {
    platform::INotifications* service = platform::Services::Get().notifications;
    return service && service->IsSupported();
}

}  // namespace

void MobileNotificationManager::Awake() {
    if (Instance && Instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void MobileNotificationManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; without this test it would clear the
    // Instance and the flag of the surviving manager.
    if (Instance != this) return;
    Instance = nullptr;
    IsNotifiationManagerAvailable = false;
}

void MobileNotificationManager::Init() {
    // Cleared before the availability test, so a repeated Init drops the queued entries but does
    // not register a second time.
    _notificationDataList.clear();
    if (IsNotifiationManagerAvailable) return;
    if (!PlatformHasNotifications()) {
        engine::Debug::Log("MobileNotificationManager : not supported platform");
        return;
    }
    // An implementation that is already assigned is kept, so no second device component is added.
    if (!_abstractMobileNotification)
        _abstractMobileNotification = gameObject()->AddComponent<DeviceMobileNotification>();
    engine::GameObject::DontDestroyOnLoad(gameObject());
    _notificationDataList.clear();
    StartCoroutine(RegisterRoutine());
    // Set without waiting for the coroutine, so callers that see this flag may still find
    // IsInitialized false.
    IsNotifiationManagerAvailable = true;
}

engine::Routine MobileNotificationManager::RegisterRoutine() {
    if (!_abstractMobileNotification) {
        engine::Debug::Log("MobileNotificationManager : not supported platform");
        co_return;
    }
    engine::Debug::Log("RegisterNotification");
    _abstractMobileNotification->RegisterNotification();
    // The condition captures this local pointer, so it does not have to go through the manager
    // each time it is evaluated.
    AbstractMobileNotification* implementation = _abstractMobileNotification;
    co_await engine::WaitUntil{[implementation] { return implementation->isInitialized; }};
    // Has to follow the wait: only now is the implementation ready, and whatever is still
    // scheduled is cleared before the game asks for new reminders.
    _abstractMobileNotification->CancelNotificationAll();
    engine::Debug::Log("RegisterNotification done");
    _abstractMobileNotification->CheckThatAppOpenByNotification();
}

bool MobileNotificationManager::IsInitialized() const {
    return _abstractMobileNotification && _abstractMobileNotification->isInitialized;
}

void MobileNotificationManager::CancleNotificationAll() {
    // Needs only an implementation, not a finished registration, unlike SetNotification.
    if (!_abstractMobileNotification) return;
    engine::Debug::Log("CancelNotificationAll");
    _abstractMobileNotification->CancelNotificationAll();
    _abstractMobileNotification->CheckThatAppOpenByNotification();
}

void MobileNotificationManager::SetNotification(const NotificationData& data) {
    // A request made before the implementation is ready is dropped, not queued for later.
    if (!IsInitialized()) return;
    _abstractMobileNotification->SetNotification(data);
}

void MobileNotificationManager::AddToNotificationList(const NotificationData& data) {
    _notificationDataList.push_back(data);
}

void MobileNotificationManager::OnApplicationPause(bool paused) {
    if (!IsInitialized() || !IsNotifiationManagerAvailable) return;
    if (paused) {
        engine::Debug::Log("SetNotification : " + std::to_string(_notificationDataList.size()));
        // Sending does not empty the list, so the same entries go out again at the next pause
        // unless Init or ClearList has run in between.
        for (const NotificationData& data : _notificationDataList)
            _abstractMobileNotification->SetNotification(data);
        return;
    }
    _abstractMobileNotification->CancelNotificationAll();
    _abstractMobileNotification->CheckThatAppOpenByNotification();
}
