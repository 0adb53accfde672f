#pragma once
// The first-run consent step of the loading scene: a short panel asking whether the player
// allows analytics and personalised ads. The answers are kept under the three "GDPR_..." keys
// (they survive a progress reset); once answered, or when they already are, `ready` is raised
// and the loading sequence starts. An unattended run answers with `unattendedAnswer` and never
// waits for a tap.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace engine {
class GameObject;
class Button;
class Toggle;
}  // namespace engine

class ConsentView : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    engine::Toggle* analyticsToggle = nullptr;
    engine::Toggle* adsToggle = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* acceptAllButton = nullptr;
    engine::Event<> ready;

    static inline std::optional<bool> unattendedAnswer;

    static bool HasAnswered();
    void Start() override;
    void Answer(bool analytics, bool personalisedAds);
    bool wantsUpdate() const override { return false; }

private:
    bool signalled_ = false;
};
