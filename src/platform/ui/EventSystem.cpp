/*
 * Runs each finger through a small state machine: Press stores a Pointer, Move updates it and may
 * start a drag, and Release removes it and decides whether the touch was a click. Hits come from a
 * freshly built draw list read from its end. Handlers may switch input off or destroy objects
 * midway, so a Pointer holds instance ids, is stored or erased before handlers run, and is looked
 * up again after them. Disabling the component ends the stored pointers, while Click sends a tap
 * of its own without storing one.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/ui/Button.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace {

// In order of Awake; the last entry is the current system, and when it goes the one before takes
// over.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Gives null for id 0, for an id with no object and for an object already marked destroyed, so
// callers need only a null check.
GameObject* Resolve(std::uint64_t id) {
    if (id == 0) return nullptr;
    GameObject* o = GameObject::FromInstanceId(id);
    return o && !o->destroyed() ? o : nullptr;
}

std::uint64_t IdOf(const GameObject* o) {
    return o ? o->instanceId() : 0;
}

// Particles never take touches. Alpha and visibility are not looked at, so a fully transparent
// graphic still catches them.
bool TakesTouch(const UIDrawItem& item) {
    return item.graphic && item.graphic->raycastTarget && item.blocksRaycasts;
}

// The widget on `object` that a tap clicks (a button or a toggle).
Selectable* ClickableOn(const GameObject& object) {
    // Disabled widgets are returned too, so that Click can give that as its reason.
    for (const auto& c : object.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get());
            s && !c->destroyed() && dynamic_cast<IPointerClickHandler*>(s))
            return s;
    return nullptr;
}

// Expects an object that is not active in its hierarchy. Names the nearest inactive ancestor; if
// there is none, the scene is the remaining reason.
std::string WhyInactive(const GameObject& object) {
    if (!object.activeSelf()) return "is inactive";
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (!o->activeSelf()) return "is hidden: " + o->Path() + " is inactive";
    return "is not in a loaded scene";
}

// Accepts a null target, so the result of Resolve can be passed straight in. H is deduced from the
// handler pointer.
template <class H>
void Send(GameObject* target, PointerEventData& data, void (H::*handler)(PointerEventData&)) {
    if (target) ExecuteEvents::Execute<H>(target, data, handler);
}

}  // namespace

EventSystem* EventSystem::current() {
    return Registry().empty() ? nullptr : Registry().back();
}

void EventSystem::Awake() {
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    engine_ = Engine::Current();
    // The callback captures this, so OnDestroy has to remove it before the object goes away.
    if (engine_) system_ = engine_->AddSystem(FramePhase::Input, "EventSystem", [this] { Process(); });
}

void EventSystem::OnDestroy() {
    std::erase(Registry(), this);
    // The stored engine is used only while it is still the current one, as it may have been
    // replaced since Awake.
    if (engine_ && engine_ == Engine::Current() && system_) engine_->RemoveSystem(system_);
    engine_ = nullptr;
    system_ = 0;
}

void EventSystem::OnDisable() {
    EndAllPointers();
}

// ---- hit testing ----

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> hits;
    std::vector<UIDrawItem> items = BuildUIDrawList();
    // The index is signed so that an empty list starts at -1 and the loop is skipped.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = items[static_cast<size_t>(i)];
        if (!TakesTouch(item) || !item.Contains(point)) continue;
        hits.push_back({item.object, item.graphic, item.canvas, item.sortingLayer, item.sortingOrder, i});
    }
    // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
    for (const auto& entry : raycasters_) Guarded("raycaster", [&] { entry.second(point, hits); });
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 point) const {
    std::vector<RaycastResult> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Added raycasters are not asked, so a 3D object under the point doesn't count as interface.
bool EventSystem::IsPointerOverUI(Vector2 point) const {
    for (const UIDrawItem& item : BuildUIDrawList())
        if (TakesTouch(item) && item.Contains(point)) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) return IsPointerOverUI(Input::mousePosition().xy());
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return IsPointerOverUI(t.position);
    return false;
}

// Ids start at 1 and are not reused after a removal, so an old id can't remove a newer raycaster.
int EventSystem::AddRaycaster(Raycaster raycaster) {
    raycasters_.emplace_back(++nextRaycaster_, std::move(raycaster));
    return nextRaycaster_;
}

void EventSystem::RemoveRaycaster(int id) {
    std::erase_if(raycasters_, [&](const auto& r) { return r.first == id; });
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : Resolve(it->second.press);
}

GameObject* EventSystem::draggedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // A drag target is already noted at press time, so it is reported only once the drag has
    // begun.
    return it == pointers_.end() || !it->second.dragging ? nullptr : Resolve(it->second.drag);
}

// ---- the frame's input ----

void EventSystem::Process() {
    if (!live()) return;
    std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        // Checked again for each touch, since a handler of the previous one may have disabled this
        // system or created a newer one.
        if (!live()) return;
        switch (t.phase) {
            case TouchPhase::Began:
                Press(t);
                break;
            case TouchPhase::Moved:
                Move(t);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Release(t.fingerId, t.position, true);
                break;
            case TouchPhase::Canceled:
                Release(t.fingerId, t.position, false);
                break;
        }
    }
    // A pointer whose touch vanished without ending (input was reset) ends without a click.
    std::vector<int> lost;
    for (const auto& [id, p] : pointers_) {
        const int fingerId = id;  // clang 14 cannot capture the binding itself
        bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
        if (!present) lost.push_back(id);
    }
    for (int id : lost)
        if (auto it = pointers_.find(id); it != pointers_.end()) Release(id, it->second.position, false);
    Vector2 wheel = Input::mouseScrollDelta();
    if (live() && wheel != Vector2{}) Scroll(Input::mousePosition().xy(), wheel);
}

PointerEventData EventSystem::MakeData(const Pointer& p, Vector2 delta, GameObject* hit) const {
    PointerEventData data;
    data.pointerId = p.id;
    data.position = p.position;
    data.delta = delta;
    data.pressPosition = p.pressPosition;
    data.pointerCurrentRaycast = hit;
    // Resolved anew for each event, so an object destroyed since the press shows up as null.
    data.pointerPress = Resolve(p.press);
    data.pointerDrag = Resolve(p.drag);
    data.dragging = p.dragging;
    data.eligibleForClick = p.eligibleForClick;
    data.useDragThreshold = p.useDragThreshold;
    return data;
}

void EventSystem::Press(const Touch& t) {
    // A second press of the same finger first ends the old one without a click, so its widget
    // still gets the release.
    if (pointers_.count(t.fingerId)) Release(t.fingerId, t.position, false);
    Pointer p;
    p.id = t.fingerId;
    p.position = p.pressPosition = t.position;
    p.eligibleForClick = true;
    GameObject* hit = RaycastTop(t.position);
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    p.drag = IdOf(drag);
    // Stored before any handler runs, so switching input off inside one still ends this press.
    pointers_[p.id] = p;

    PointerEventData data = MakeData(p, {}, hit);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // With no press handler on the way up, the nearest click handler counts as pressed, so that
    // Release can click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    auto stored = pointers_.find(p.id);
    // The pressed id is not stored until below, so EndAllPointers could not have sent this
    // release.
    if (stored == pointers_.end()) {
        // Input went off during the press: the pressed widget still hears the release.
        Send(pressed, data, &IPointerUpHandler::OnPointerUp);
        return;
    }
    stored->second.press = IdOf(pressed);
    if (!drag) return;
    data = MakeData(stored->second, {}, hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    // The handler may have changed the flag in data, so it is copied back. If it was set to false,
    // the first Move starts the drag at any distance.
    if (auto it = pointers_.find(p.id); it != pointers_.end())
        it->second.useDragThreshold = data.useDragThreshold;
}

void EventSystem::Move(const Touch& t) {
    auto it = pointers_.find(t.fingerId);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    Vector2 delta = t.position - p.position;
    // Updated even when nothing can be dragged, so the next delta counts from the last position
    // and not from the press.
    p.position = t.position;
    GameObject* drag = Resolve(p.drag);
    if (!drag) return;
    if (!p.dragging) {
        // With a threshold of 10 and a press at (100, 100), moving to (106, 108) is a distance of
        // 10 and starts a drag; (105, 105) is about 7.07 and does not.
        bool farEnough = Vector2::Distance(p.position, p.pressPosition) >= dragThreshold;
        if (p.useDragThreshold && !farEnough) return;
        // A drag of something else than the pressed object cancels the press and its click.
        GameObject* press = Resolve(p.press);
        bool cancelPress = press && press != drag;
        p.dragging = true;
        // Cleared before any handler runs, so neither EndAllPointers nor Release sends the press a
        // second release. When press and drag are the same object, the click stays possible.
        if (cancelPress) {
            p.press = 0;
            p.eligibleForClick = false;
        }
        PointerEventData data = MakeData(p, delta, nullptr);
        Send(drag, data, &IBeginDragHandler::OnBeginDrag);
        if (cancelPress) Send(press, data, &IPointerUpHandler::OnPointerUp);
    }
    // The reference p may dangle after the handlers above, so the pointer is fetched again. The
    // first OnDrag follows OnBeginDrag at once, with the same delta.
    auto again = pointers_.find(t.fingerId);  // a handler may have switched input off
    if (again == pointers_.end() || !live()) return;
    PointerEventData data = MakeData(again->second, delta, nullptr);
    Send(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::Release(int id, Vector2 position, bool allowClick) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    pointers_.erase(it);  // first: a handler below may switch input off
    Vector2 delta = position - p.position;
    p.position = position;
    // A cancelled touch hits nothing, which also rules out a click.
    GameObject* hit = allowClick ? RaycastTop(position) : nullptr;
    GameObject* press = Resolve(p.press);
    GameObject* drag = Resolve(p.drag);
    PointerEventData data = MakeData(p, delta, hit);
    Send(press, data, &IPointerUpHandler::OnPointerUp);
    // Compares the click handler found upward from the hit, so letting go over a button's label
    // still counts as the button.
    bool overSameObject = press && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press;
    // live() is asked after OnPointerUp, because that handler may have switched input off.
    if (allowClick && p.eligibleForClick && overSameObject && live())
        Send(press, data, &IPointerClickHandler::OnPointerClick);
    if (p.dragging) Send(drag, data, &IEndDragHandler::OnEndDrag);
}

void EventSystem::Scroll(Vector2 position, Vector2 notches) {
    GameObject* hit = RaycastTop(position);
    PointerEventData data;
    // The same id that stands for the mouse in IsPointerOverGameObject.
    data.pointerId = -1;
    data.position = position;
    data.scrollDelta = notches;
    data.pointerCurrentRaycast = hit;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, data, &IScrollHandler::OnScroll);
}

void EventSystem::EndAllPointers() {
    // Moved out before any handler runs, so a nested call finds no pointers and each press gets
    // one release. A moved-from map has no guaranteed content, hence the clear.
    auto all = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, p] : all) {
        PointerEventData data = MakeData(p, {}, nullptr);
        Send(Resolve(p.press), data, &IPointerUpHandler::OnPointerUp);
        if (p.dragging) Send(Resolve(p.drag), data, &IEndDragHandler::OnEndDrag);
    }
}

// ---- the test harness's tap ----

bool EventSystem::Click(GameObject* buttonObject, std::string* whyNot) {
    auto fail = [&](std::string reason) {
        if (whyNot) *whyNot = std::move(reason);
        return false;
    };
    // IsAlive comes first, as a stale pointer must not be dereferenced.
    if (!GameObject::IsAlive(buttonObject) || buttonObject->destroyed()) return fail("is gone");
    if (!buttonObject->activeInHierarchy()) return fail(WhyInactive(*buttonObject));
    Selectable* widget = ClickableOn(*buttonObject);
    if (!widget) return fail("has no button");
    if (!widget->enabled()) return fail("its button is disabled");
    if (!widget->interactable) return fail("is not interactable");
    // The widget's own switch was tested just above, which leaves a canvas group as the reason
    // here.
    if (!widget->IsInteractable()) return fail("is not interactable (a canvas group above turns it off)");
    if (!isActiveAndEnabled()) return fail("interface input is switched off");
    RectTransform* rt = buttonObject->rectTransform();
    if (!rt) return fail("is not an interface object");

    Vector2 centre = rt->worldRect().center();
    // The same hit test real touches use, so anything that would block a finger blocks this tap
    // too.
    GameObject* top = RaycastTop(centre);
    if (!top)
        return fail(fmt::format(
            "is not reached by a touch at its centre ({:.0f}, {:.0f}): nothing there takes touches", centre.x,
            centre.y));
    if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(top) != buttonObject)
        return fail("covered by " + top->Path());

    PointerEventData data;
    data.pointerId = -2;  // no finger: the harness's own
    data.position = data.pressPosition = centre;
    data.pointerCurrentRaycast = top;
    data.pointerPress = buttonObject;
    data.eligibleForClick = true;
    // Sent straight to the object with no Pointer stored, so pressedObject does not report this
    // tap.
    Send(buttonObject, data, &IPointerDownHandler::OnPointerDown);
    Send(buttonObject, data, &IPointerUpHandler::OnPointerUp);
    Send(buttonObject, data, &IPointerClickHandler::OnPointerClick);
    if (whyNot) whyNot->clear();
    return true;
}

}  // namespace engine
