#pragma once
// A scene object: a name, an active flag, a parent and children, a transform and components.
// Objects are owned by their parent (root objects by their scene). Destroy takes effect at the
// end of the frame, so pointers stay valid for the rest of the frame they were destroyed in.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    // A new object below `parent`, or a root object of the scene being built (or the active
    // scene). `ui` gives it a RectTransform.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool ui = false);
    static GameObject* CreateUI(std::string name, GameObject* parent) { return Create(std::move(name), parent, true); }
    // Deep copy of `original` (its components, children and active flags) below `parent`.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // End-of-frame destruction (OnDisable, OnDestroy, then freed).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Immediate destruction; never call on an object whose code is running.
    static void DestroyImmediate(GameObject* object);
    // Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // The first active object with this name in any loaded scene, or a path "A/B" (B below A).
    static GameObject* Find(std::string_view nameOrPath);
    // Whether this pointer still names an object that has not been freed.
    static bool IsAlive(const GameObject* object);
    static size_t liveObjectCount();
    // A number unique to this object for the life of the process (never reused).
    std::uint64_t instanceId() const { return instanceId_; }
    static GameObject* FromInstanceId(std::uint64_t id);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer = 0;
    std::string tag;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const { return rect_; }
    Scene* scene() const { return scene_; }

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by path relative to this object ("Panel/Button"); each step is a direct child.
    GameObject* FindChild(std::string_view path) const;
    // The first descendant (depth first, this object excluded) with this name.
    GameObject* FindDescendant(std::string_view name, bool includeInactive = true) const;
    bool IsDescendantOf(const GameObject* ancestor) const;
    // "Root/Child/This".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    GameObject(std::string name, bool ui);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    void MarkDestroyed();
    void DetachChild(GameObject* child, std::unique_ptr<GameObject>& out);
    static GameObject* CopyTree(const GameObject& original, GameObject* parent, CloneMap& map,
                                std::vector<std::pair<const GameObject*, GameObject*>>& pairs);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::uint64_t instanceId_ = 0;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::unique_ptr<Transform> transform_;
    RectTransform* rect_ = nullptr;  // the transform, when it is an interface one
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
