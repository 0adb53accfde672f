/*
 * Builds, rearranges and tears down the tree of scene objects, and drives the lifecycle calls of
 * their components. A parent's children_ or a scene's root list holds the owning pointer, while
 * parent_ and scene_ are plain back pointers that each move has to keep in step. Create,
 * Instantiate, SetActive and SetParent end in RefreshActiveInHierarchy, which walks down the tree
 * and lets components wake, enable or disable where the effective state flips. Destruction has two
 * steps: MarkDestroyed makes the calls while the subtree is still linked, then dropping the owning
 * pointer frees it. Two tables shared by the whole process find live objects by address and by id.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Scene.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// Start is only queued here, and just for a component that has not started, so enabling it again
// later gives OnEnable alone.
void CallOnEnable(Component* c) {
    detail::CallGuarded(c, "OnEnable", &Component::OnEnable);
    if (!c->started())
        if (Engine* e = Engine::Current()) e->QueueStart(c);
}

// Room for a whole game scene (some 10,000 objects) from the start: a table growing past its
// buckets rehashes every object at once, in the middle of whichever frame made one too many.
constexpr std::size_t kObjectsExpected = std::size_t{1} << 15;

// Built on first use, so an object created during static initialization of another source file
// still finds a ready table.
std::unordered_set<const GameObject*>& LiveObjects() {
    static std::unordered_set<const GameObject*> live = [] {
        std::unordered_set<const GameObject*> table;
        table.reserve(kObjectsExpected);
        return table;
    }();
    return live;
}
// Holds plain pointers without owning them; the destructor removes the entry.
std::unordered_map<std::uint64_t, GameObject*>& ObjectsById() {
    static std::unordered_map<std::uint64_t, GameObject*> byId = [] {
        std::unordered_map<std::uint64_t, GameObject*> table;
        table.reserve(kObjectsExpected);
        return table;
    }();
    return byId;
}
// Incremented before use, so the first object gets 1 and 0 never names an object.
std::uint64_t g_nextInstanceId = 0;
}  // namespace

// The pointer is only looked up by address and never followed, so the caller may pass one whose
// object is already freed.
bool GameObject::IsAlive(const GameObject* object) { return object && LiveObjects().count(object) != 0; }
size_t GameObject::liveObjectCount() { return LiveObjects().size(); }
// Gives null for an unknown id or a freed object. An object marked destroyed is still found until
// it is freed.
GameObject* GameObject::FromInstanceId(std::uint64_t id) {
    auto it = ObjectsById().find(id);
    return it == ObjectsById().end() ? nullptr : it->second;
}

// The new object belongs to no parent or scene yet and is inactive; Create and Instantiate link it
// and then refresh its state.
GameObject::GameObject(std::string name, bool ui) : name_(std::move(name)) {
    LiveObjects().insert(this);
    instanceId_ = ++g_nextInstanceId;
    ObjectsById()[instanceId_] = this;
    if (ui) {
        auto rect = std::make_unique<RectTransform>(this);
        // Taken before the move below, which leaves `rect` empty. transform_ stays the owner and
        // rect_ is a typed view of the same object.
        rect_ = rect.get();
        transform_ = std::move(rect);
    } else {
        transform_ = std::make_unique<Transform>(this);
    }
}

GameObject::~GameObject() {
    // Children first, then our components; lifecycle calls have already run (MarkDestroyed).
    children_.clear();
    // The engine holds raw component pointers from Register, so it has to drop them before the
    // components are freed.
    if (Engine* e = Engine::Current())
        for (auto& c : components_) e->Unregister(c.get());
    components_.clear();
    // Left until children and components are gone, so IsAlive still answers true for this object
    // while their destructors run.
    LiveObjects().erase(this);
    ObjectsById().erase(instanceId_);
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool ui) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), ui));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
        // parent_ and scene_ must be set by now, because the refresh reads both.
        raw->RefreshActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        Scene* scene = SceneManager::creationScene();
        raw->scene_ = scene;
        scene->AddRoot(std::move(owned));
        // A root has no parent to ask, hence true. The refresh still checks that the scene is
        // live, so an object built in a scene that is not live yet stays inactive.
        raw->RefreshActiveInHierarchy(true);
    }
    return raw;
}

// On an inactive object the component is only stored and registered; Awake and OnEnable then wait
// for ActivateComponents.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    // Stored before Awake runs, so that Awake can already reach its object and find itself through
    // GetComponent.
    components_.push_back(std::move(component));
    if (Engine* e = Engine::Current()) e->Register(c);
    if (activeInHierarchy_) {
        // Set before the call: if Awake switches the object off and on, ActivateComponents must
        // not run Awake a second time.
        c->awoken_ = true;
        detail::CallGuarded(c, "Awake", &Component::Awake);
        // Checked again because Awake may have disabled or destroyed the component, or deactivated
        // the object.
        if (c->enabled_ && !c->destroyed_ && activeInHierarchy_) {
            c->enabledCalled_ = true;
            CallOnEnable(c);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent only while its scene is live. Under an inactive
    // parent just activeSelf_ changes, and it takes effect when the parent is activated.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLive());
    RefreshActiveInHierarchy(parentActive);
}

// Recomputes the effective state from the parent's and passes it down. The object's own components
// are called before those of its children.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_ && (parent_ || (scene_ && scene_->isLive()));
    // Children depend on their ancestors only through this value, so an unchanged value ends the
    // walk. With A switched off by its own flag, activating A's parent leaves A and everything
    // below it untouched.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Goes by index since a callback may add children and reallocate the vector. The member is
    // read afresh for each child, as a callback may also have flipped this object.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::ActivateComponents() {
    // Awake or OnEnable may add components, which would break iterators, or deactivate this
    // object, which ends the loop. The component pointer `c` survives a reallocation because the
    // vector holds only owning pointers.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            detail::CallGuarded(c, "Awake", &Component::Awake);
        }
        // enabledCalled_ records that OnEnable has run without a matching OnDisable, which keeps
        // the two calls in pairs.
        if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
            c->enabledCalled_ = true;
            CallOnEnable(c);
        }
    }
}

void GameObject::DeactivateComponents() {
    // Coroutines stop before OnDisable runs. They are not resumed when the object is activated
    // again.
    if (Engine* e = Engine::Current()) e->StopRoutinesOfObject(this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledCalled_) {
            // Cleared before the call, so a nested deactivation from within OnDisable does not
            // call it again.
            c->enabledCalled_ = false;
            detail::CallGuarded(c, "OnDisable", &Component::OnDisable);
        }
    }
}

// Runs the closing lifecycle calls for the whole subtree but frees nothing, so pointers into it
// stay valid until the owner lets go.
void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    if (activeInHierarchy_) {
        // Runs while activeInHierarchy_ is still true, unlike in RefreshActiveInHierarchy, which
        // changes the flag before calling.
        DeactivateComponents();
        activeInHierarchy_ = false;
    }
    destroyed_ = true;
    // Children go first, so a child's OnDestroy can still find the components of this object,
    // which are not yet marked.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->MarkDestroyed();
    Engine* e = Engine::Current();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        // Marked before OnDestroy, so GetComponent no longer returns this component from then on.
        c->destroyed_ = true;
        // A component that never had Awake, because its object was never active, gets no OnDestroy
        // either.
        if (c->awoken_) detail::CallGuarded(c, "OnDestroy", &Component::OnDestroy);
        if (e) {
            e->StopRoutinesOf(c);
            e->CancelInvokes(c, nullptr);
        }
    }
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    if (Engine* e = Engine::Current()) {
        e->QueueDestroy(object);
    } else {
        // Without an engine there is no end of frame to wait for.
        DestroyImmediate(object);
    }
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    if (Engine* e = Engine::Current()) e->QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Comes before unlinking, so OnDisable and OnDestroy still see the object's parent and scene.
    object->MarkDestroyed();
    std::unique_ptr<GameObject> owned;
    if (object->parent_) {
        object->parent_->DetachChild(object, owned);
    } else if (object->scene_) {
        owned = object->scene_->TakeRoot(object);
    }
    // `owned` frees the object here.
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A scene owns only its roots, so the whole tree around the object moves, not just the object
    // passed in.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene* persistent = SceneManager::persistentScene();
    if (root->scene_ == persistent) return;
    auto owned = root->scene_->TakeRoot(root);
    // Each object stores its own scene_, so the entire tree is walked, with a stack in place of
    // recursion.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    persistent->AddRoot(std::move(owned));
}

// Hands ownership of the child to `out` and clears its parent_, but leaves scene_ for the caller
// to update. If it is not a child here, `out` stays as it was, which SetParent takes as a sign to
// stop.
void GameObject::DetachChild(GameObject* child, std::unique_ptr<GameObject>& out) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    out = std::move(*it);
    children_.erase(it);
    child->parent_ = nullptr;
    child->transform_->LayoutChanged();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Refuses a move that changes nothing or would close a loop. With A above B above C, putting A
    // below C is refused since C descends from A.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsDescendantOf(this))) return;
    // Read before detaching, because the world pose depends on the old chain of parents.
    Vector3 worldPos = transform_->position();
    Quaternion worldRot = transform_->rotation();
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        parent_->DetachChild(this, owned);
    } else if (scene_) {
        owned = scene_->TakeRoot(this);
    }
    if (!owned) return;
    Scene* targetScene = newParent ? newParent->scene_ : SceneManager::creationScene();
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = targetScene;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
    } else {
        targetScene->AddRoot(std::move(owned));
    }
    transform_->LayoutChanged();
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
    }
    // Comes last, so callbacks set off by the move see the final parent, scene and pose.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLive()));
}

int GameObject::GetSiblingIndex() const {
    // Roots are counted in their scene's root list. An object in neither list reports 0.
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->rootObjects() : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

// Reorders children only; a root object keeps its place.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so the index counts the other siblings. In A, B, C, moving A to 1
    // gives B, A, C; the huge index from SetAsLastSibling becomes 2, the end of the remaining two.
    size_t at = std::min(static_cast<size_t>(std::max(index, 0)), list.size());
    list.insert(list.begin() + static_cast<long>(at), std::move(owned));
}

// Consumes one path step per round and follows just the first child that matches, without going
// back. If two children are called Panel and the first has no Button, "Panel/Button" gives null.
// Inactive children count.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == step) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and yields null, not the object itself.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::FindDescendant(std::string_view name, bool includeInactive) const {
    for (const auto& c : children_) {
        // Skipping an inactive child skips its whole subtree, since nothing below it can be
        // active.
        if (c->destroyed_ || (!includeInactive && !c->activeInHierarchy_)) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindDescendant(name, includeInactive)) return found;
    }
    return nullptr;
}

// Starts at the parent, so an object is not its own descendant, and a null ancestor gives false.
bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

namespace {

GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view name) {
    for (const auto& r : roots) {
        if (r->destroyed() || !r->activeInHierarchy()) continue;
        // The root is tested here because FindDescendant leaves out the object it starts from.
        if (r->name() == name) return r.get();
        if (auto* found = r->FindDescendant(name, false)) return found;
    }
    return nullptr;
}

}  // namespace

// Looks for the first step among active objects at any depth, in the active scene and then in the
// persistent one. Later steps may also lie at any depth below the last match, whereas FindChild
// accepts direct children only.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    GameObject* at = nullptr;
    for (Scene* s : {SceneManager::GetActiveScene(), SceneManager::persistentScene()}) {
        if (s && (at = FindByName(s->rootObjects(), first))) break;
    }
    while (at && slash != std::string_view::npos) {
        nameOrPath = nameOrPath.substr(slash + 1);
        slash = nameOrPath.find('/');
        at = at->FindDescendant(nameOrPath.substr(0, slash), false);
    }
    return at;
}

// Copies data only: no component is registered or called here. `map` collects original and copy of
// objects, transforms and components for RemapReferences, and `pairs` lists the objects parent
// first. The caller takes ownership of the returned pointer.
GameObject* GameObject::CopyTree(const GameObject& original, GameObject* parent, CloneMap& map,
                                 std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    auto* copy = new GameObject(original.name_, original.rectTransform() != nullptr);
    copy->activeSelf_ = original.activeSelf_;
    copy->layer = original.layer;
    copy->tag = original.tag;
    copy->transform_->CopyFrom(*original.transform_);
    copy->parent_ = parent;
    map.Add(&original, copy);
    map.Add(original.transform_.get(), copy->transform_.get());
    pairs.emplace_back(&original, copy);
    copy->components_.reserve(original.components_.size());
    copy->children_.reserve(original.children_.size());
    for (const auto& c : original.components_) {
        if (c->destroyed_) continue;
        auto clone = c->Clone();
        if (!clone) continue;
        map.Add(c.get(), clone.get());
        clone->gameObject_ = copy;
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (child->destroyed_) continue;
        copy->children_.emplace_back(CopyTree(*child, copy, map, pairs));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    std::unique_ptr<GameObject> root(CopyTree(original, nullptr, map, pairs));
    // Needs the finished map: a component may refer to an object that was copied after it, so
    // remapping during the copy would miss that one.
    for (auto& [from, to] : pairs) {
        (void)from;
        for (auto& c : to->components_) {
            c->RemapReferences(map);
            if (Engine* e = Engine::Current()) e->Register(c.get());
        }
    }
    GameObject* raw = root.get();
    Scene* scene = parent ? parent->scene_ : SceneManager::creationScene();
    std::vector<GameObject*> stack{raw};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(root));
        raw->RefreshActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        scene->AddRoot(std::move(root));
        // Activation waits until references, scene and parent are in place, so Awake in the copies
        // sees a complete tree.
        raw->RefreshActiveInHierarchy(true);
    }
    return raw;
}

// ---- Component ----

Transform* Component::transform() const { return gameObject_ ? &gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because a reference is returned and must outlive the call when there is no object.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

// On an inactive object only the flag changes; ActivateComponents looks at it when the object
// becomes active.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        CallOnEnable(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        detail::CallGuarded(this, "OnDisable", &Component::OnDisable);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
    Engine* e = Engine::Current();
    // 0 means that no coroutine was started, as there is no engine to run it.
    return e ? e->StartRoutine(this, std::move(routine)) : 0;
}
void Component::StopCoroutine(RoutineId id) {
    if (Engine* e = Engine::Current()) e->StopRoutine(id);
}
void Component::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) e->StopRoutinesOf(this);
}
void Component::Invoke(const std::string& name, std::function<void()> call, float delaySeconds) {
    // The rate of -1 marks a call that does not repeat.
    if (Engine* e = Engine::Current()) e->AddInvoke(this, name, std::move(call), delaySeconds, -1);
}
void Component::InvokeRepeating(const std::string& name, std::function<void()> call, float delaySeconds,
                                float rateSeconds) {
    if (Engine* e = Engine::Current()) e->AddInvoke(this, name, std::move(call), delaySeconds, rateSeconds);
}
void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) e->CancelInvokes(this, &name);
}
// A null name selects all pending calls of this component, where the overload above passes the
// address of one name.
void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->CancelInvokes(this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && e->IsInvoking(this, name);
}

}  // namespace engine
