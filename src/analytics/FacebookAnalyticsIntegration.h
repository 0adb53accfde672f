#pragma once
// Records app activations with the app-event service: once when the game first runs in this
// process, each time the application comes back from the background, and when the component is
// destroyed (the game scene closing, or reloading after a prestige).
#include "platform/engine/Component.h"

class FacebookAnalyticsIntegration : public engine::Component {
public:
    static inline FacebookAnalyticsIntegration* instance = nullptr;
    // The first run of this process was recorded (a reloaded scene does not record it again).
    static inline bool firstRunRecorded = false;

    void Awake() override { instance = this; }
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }
};
