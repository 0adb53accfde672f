#pragma once
// An analytics service: named events with string parameters, and app activations. The game runs
// two of them (an app-event service and a product-analytics service) behind this one interface.
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Parameters in the order the caller gave them.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // The service's own name as it appears in records ("app_events", "product_analytics").
    virtual const std::string& serviceName() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    // Fire and forget: delivery, batching and retries belong to the service.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    // The application was started or came back to the foreground.
    virtual void ActivateApp() = 0;
};

// The names the game's two services go by.
inline constexpr const char* kAppEventsServiceName = "app_events";
inline constexpr const char* kProductAnalyticsServiceName = "product_analytics";
// The record an app activation leaves in an event log.
inline constexpr const char* kAppActivationEventName = "app_activation";

}  // namespace platform
