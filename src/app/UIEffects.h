#pragma once
// The flying icon and text that show a gain where the player tapped, and the shine that runs
// over a panel. One sits on the gameplay canvas; the game manager reaches it as uiEffects.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIEffects : public engine::Component {
public:
    engine::Image* buttonEffect = nullptr;     // template of the flying icon (pooled)
    engine::Text* buttonTextEffect = nullptr;  // template of the flying text (pooled)
    engine::GameObject* shineEffect = nullptr; // template of the shine strip
    float time = 0.5f;

    // How far a flying icon or text rises, in canvas units.
    static constexpr float kFlyDistance = 120.0f;

    void DoImageEffectForButtonClick(engine::SpritePtr sprite, engine::Vector3 position);
    void DoCostTextEffectForButtonClick(const std::string& text, engine::Vector3 position);
    void DoShineEffect(engine::GameObject* obj, float time, std::function<void()> onCompleted = nullptr);

    bool wantsUpdate() const override { return false; }

private:
    void Fly(engine::GameObject* effect, engine::Vector3 position);
};
