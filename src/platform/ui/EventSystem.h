#pragma once
// Turns touches into presses, clicks, drags and scrolls of interface objects. Put one on a scene
// object; it runs once a frame in the input phase of the engine. Disabling the component is the
// interface input switch: presses and drags in progress end without a click and nothing new is
// pressed until it is enabled again.
//
// A touch goes to the topmost graphic under it that takes touches (see BuildUIDrawList): the
// press goes to the first object from there up that handles presses (a button), the click
// follows on release when the release is over that same object, and a drag (a movement beyond
// `dragThreshold`) goes to the first object up that handles drags (a scroll list, a slider) and
// cancels the click.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;  // null for hits of added raycasters
    const Canvas* canvas = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // position in drawing order (higher is on top)
};

class EventSystem : public Component {
public:
    // The event system that handles input: the last one created that still exists.
    static EventSystem* current();

    // Movement in canvas units after which a press becomes a drag.
    float dragThreshold = 10;

    // Everything under `point` that takes touches, topmost first; hits of added raycasters (3D
    // objects) come after all interface hits.
    std::vector<RaycastResult> RaycastAll(Vector2 point) const;
    // The topmost object under `point`, or null.
    GameObject* RaycastTop(Vector2 point) const;
    bool IsPointerOverUI(Vector2 point) const;
    // Whether the pointer (a touch id; -1 the mouse) is over an interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // A tap on `buttonObject` as the test harness makes it: fails, with the reason in `whyNot`,
    // when the object is gone or inactive, has no button, the button is not interactable, the
    // input switch is off, or a touch at the button's centre would not reach it ("covered by
    // <path of the object on top>"). Otherwise presses, releases and clicks it.
    bool Click(GameObject* buttonObject, std::string* whyNot = nullptr);

    // Extra hit tests behind the interface (the world adds one for 3D objects).
    using Raycaster = std::function<void(Vector2 point, std::vector<RaycastResult>& hits)>;
    int AddRaycaster(Raycaster raycaster);
    void RemoveRaycaster(int id);

    // The object a pointer pressed / is dragging (null when none).
    GameObject* pressedObject(int pointerId) const;
    GameObject* draggedObject(int pointerId) const;

    // The frame's input step (called by the engine).
    void Process();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    struct Pointer {
        int id = 0;
        Vector2 position{};
        Vector2 pressPosition{};
        std::uint64_t press = 0;  // instance ids, so a destroyed object is never touched
        std::uint64_t drag = 0;
        bool dragging = false;
        bool eligibleForClick = false;
        bool useDragThreshold = true;
    };
    PointerEventData MakeData(const Pointer& p, Vector2 delta, GameObject* hit) const;
    void Press(const Touch& t);
    void Move(const Touch& t);
    void Release(int id, Vector2 position, bool allowClick);
    void Scroll(Vector2 position, Vector2 notches);
    void EndAllPointers();
    bool live() const { return isActiveAndEnabled() && current() == this; }

    std::map<int, Pointer> pointers_;
    std::vector<std::pair<int, Raycaster>> raycasters_;
    int nextRaycaster_ = 0;
    Engine* engine_ = nullptr;
    Engine::SystemId system_ = 0;
};

}  // namespace engine
