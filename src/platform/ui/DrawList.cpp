/*
 * Flattens the hierarchies under the active root canvases into one sorted vector of draw items. A
 * Walker visits each root depth first and copies the Context at each object, so one branch's
 * alpha, clipping or placement can't leak into its siblings. Items collect in groups, one per root
 * canvas and one per nested canvas that overrides sorting. Finish then sorts the groups, joins
 * them and applies widget tints, so it has to run after the last walk.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// What an object passes on to its children.
struct Context {
    Matrix4x4 world;
    Rect rect;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;  // canvas groups allow widgets to respond
    bool clipped = false;
    Rect clip;
};

// Items that move as one unit when sorting: only whole groups are reordered, so the items inside
// keep the order of the walk.
struct Group {
    const Canvas* canvas;
    int layer;
    int order;
    std::vector<UIDrawItem> items;
};

// The position is a parameter because a RectTransform's position depends on the parent rectangle
// found during the walk.
Matrix4x4 LocalMatrix(const Transform& t, Vector3 localPosition) {
    Vector3 euler = t.localEulerAngles();
    Quaternion q = euler == Vector3{} ? Quaternion::identity() : Quaternion::Euler(euler);
    return Matrix4x4::TRS(localPosition, q, t.localScale());
}

// All four corners are needed because rotation or a negative scale changes which corner is the
// extreme. A 100 by 100 square turned 45 degrees about its centre gets a box about 141.4 wide.
Rect WorldBox(const Matrix4x4& m, const Rect& r) {
    Vector3 c[4] = {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
                    m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What a component is to the walk. Found by dynamic_cast once per component type and then
// looked up by its type, since casting every component of every object every frame costs more
// than all the rest of the walk.
enum KindBits : unsigned {
    // Separate bits, since one component type may be several of these at once.
    kGraphic = 1,
    kParticles = 2,
    kSelectable = 4,
    kCanvas = 8,
    kCanvasGroup = 16,
    kMask = 32,
    kRectMask = 64,
};

// The result depends only on the dynamic type, so one answer serves all instances. The cache has
// no lock, so calls must stay on one thread.
unsigned KindOf(const Component& c) {
    static std::unordered_map<const std::type_info*, unsigned> cache;
    const std::type_info* type = &typeid(c);
    if (auto it = cache.find(type); it != cache.end()) return it->second;
    unsigned bits = 0;
    if (dynamic_cast<const Graphic*>(&c)) bits |= kGraphic;
    if (dynamic_cast<const ParticleSystem*>(&c)) bits |= kParticles;
    if (dynamic_cast<const Selectable*>(&c)) bits |= kSelectable;
    if (dynamic_cast<const Canvas*>(&c)) bits |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) bits |= kCanvasGroup;
    if (dynamic_cast<const Mask*>(&c)) bits |= kMask;
    if (dynamic_cast<const RectMask2D*>(&c)) bits |= kRectMask;
    cache.emplace(type, bits);
    return bits;
}

// The object's RectTransform, without a dynamic_cast per call (see KindOf).
const RectTransform* AsRect(const Transform& t) {
    static std::unordered_map<const std::type_info*, bool> cache;
    const std::type_info* type = &typeid(t);
    auto it = cache.find(type);
    if (it == cache.end()) it = cache.emplace(type, dynamic_cast<const RectTransform*>(&t) != nullptr).first;
    return it->second ? static_cast<const RectTransform*>(&t) : nullptr;
}

// What the components on one object mean for the walk.
struct ObjectFlags {
    const Canvas* canvas = nullptr;
    bool masks = false;
    bool hidesOwnGraphic = false;
};

// Updates ctx in place, so a canvas group affects graphics on its own object as well as those
// below.
ObjectFlags ReadFlags(const GameObject& o, Context& ctx) {
    ObjectFlags flags;
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        const Component* comp = c.get();
        unsigned kind = KindOf(*comp);
        // Recorded even when the canvas is disabled; Visit decides what that means.
        if (kind & kCanvas) flags.canvas = static_cast<const Canvas*>(comp);
        if ((kind & kCanvasGroup) && comp->enabled()) {
            auto* group = static_cast<const CanvasGroup*>(comp);
            // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 when the inner
            // group ignores its parents. The two booleans below combine the same way, with "and"
            // in place of the product.
            ctx.alpha = group->ignoreParentGroups ? group->alpha : ctx.alpha * group->alpha;
            ctx.blocksRaycasts = group->blocksRaycasts && (group->ignoreParentGroups || ctx.blocksRaycasts);
            ctx.interactable = group->interactable && (group->ignoreParentGroups || ctx.interactable);
        }
        if ((kind & kMask) && comp->enabled()) {
            flags.masks = true;
            flags.hidesOwnGraphic = !static_cast<const Mask*>(comp)->showMaskGraphic;
        }
        if ((kind & kRectMask) && comp->enabled()) flags.masks = true;
    }
    return flags;
}

class Walker {
public:
    // Layout is applied first because the walk reads the placement it sets. From a parent only the
    // matrix and rectangle are taken; alpha, clipping and group switches start at their defaults.
    void WalkRoot(const Canvas& canvas) {
        canvas.ApplyReferenceLayout();
        GameObject* o = canvas.gameObject();
        Context top;
        if (GameObject* parent = o->parent()) {
            top.world = parent->transform().localToWorldMatrix();
            if (RectTransform* prt = parent->rectTransform()) top.rect = prt->rect();
        }
        // The group is made here, and walkRoot keeps Visit from treating the same canvas as a
        // nested one.
        Visit(*o, top, NewGroup(canvas), true);
    }

    std::vector<UIDrawItem> Finish() {
        // Stable, so equal layer and order keep creation order, and a nested canvas tied with its
        // root draws over it. Layer decides before order: (0, 5), (0, 0), (1, -3) become (0, 0),
        // (0, 5), (1, -3).
        std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
        std::vector<UIDrawItem> items;
        for (auto& g : groups_) items.insert(items.end(), g.items.begin(), g.items.end());
        ApplyTints(items);
        return items;
    }

private:
    // Returns an index, as references into groups_ would dangle when a later nested canvas makes
    // the vector grow.
    size_t NewGroup(const Canvas& canvas) {
        groups_.push_back({&canvas, canvas.sortingLayerIndex(), canvas.sortingOrder, {}});
        return groups_.size() - 1;
    }

    void Visit(const GameObject& o, const Context& parent, size_t group, bool walkRoot) {
        if (!o.activeInHierarchy()) return;
        Context ctx = parent;
        const Transform& t = o.transform();
        if (const RectTransform* rt = AsRect(t)) {
            // Uses the parent rectangle worked out one level up, so a parent must be placed before
            // its children.
            ctx.rect = RectInParent(*rt, parent.rect);
            ctx.world = parent.world * LocalMatrix(t, LocalPositionInParent(*rt, parent.rect));
        } else {
            ctx.rect = {};
            ctx.world = parent.world * LocalMatrix(t, t.localPosition());
        }
        ObjectFlags flags = ReadFlags(o, ctx);
        if (flags.canvas && !walkRoot) {
            if (!flags.canvas->enabled()) return;  // a switched-off canvas hides what it holds
            // Changes only this call's copy of the index, so the object's siblings stay in the
            // outer group.
            if (flags.canvas->overrideSorting) group = NewGroup(*flags.canvas);
        }
        Rect worldRect = WorldBox(ctx.world, ctx.rect);
        // Added before the children are visited, which puts a parent beneath its children.
        AddItems(o, ctx, parent, worldRect, group, flags);

        Context forChildren = ctx;
        if (flags.masks) {
            // Nested masks can only narrow the clip. It is a world-aligned box, so a rotated mask
            // clips to its bounding box.
            forChildren.clip = ctx.clipped ? Intersect(ctx.clip, worldRect) : worldRect;
            forChildren.clipped = true;
        }
        for (const auto& child : o.children()) Visit(*child, forChildren, group, false);
    }

    void AddItems(const GameObject& o, const Context& ctx, const Context& parent, const Rect& worldRect,
                  size_t group, const ObjectFlags& flags) {
        // This reference holds because no group is created while items are added.
        Group& g = groups_[group];
        for (const auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            unsigned kind = KindOf(*c);
            if (kind & kSelectable) {
                auto* s = static_cast<const Selectable*>(c.get());
                // Kept for ApplyTints, since the target graphic may not have been visited yet.
                tints_.emplace_back(s, s->TintFor(ctx.interactable));
            }
            if (!(kind & (kGraphic | kParticles))) continue;
            auto* graphic = (kind & kGraphic) ? static_cast<Graphic*>(c.get()) : nullptr;
            auto* particles = graphic ? nullptr : static_cast<ParticleSystem*>(c.get());
            UIDrawItem item;
            item.graphic = graphic;
            item.particles = particles;
            item.object = const_cast<GameObject*>(&o);
            item.canvas = g.canvas;
            item.sortingLayer = g.layer;
            item.sortingOrder = g.order;
            item.localToWorld = ctx.world;
            item.rect = ctx.rect;
            item.worldRect = worldRect;
            item.clipped = parent.clipped;  // a mask clips what is below it, not itself
            item.clipRect = parent.clip;
            item.alpha = ctx.alpha;
            item.blocksRaycasts = ctx.blocksRaycasts;
            item.visible = !(graphic && flags.hidesOwnGraphic);
            g.items.push_back(item);
        }
    }

    // Tints are looked up by pointer only, so a widget whose target graphic is gone does no harm.
    void ApplyTints(std::vector<UIDrawItem>& items) const {
        // Holds pointers into items, so the vector must not grow here. When several widgets target
        // one graphic, the last one walked sets the tint.
        std::unordered_map<const Graphic*, UIDrawItem*> byGraphic;
        for (auto& item : items)
            if (item.graphic) byGraphic[item.graphic] = &item;
        for (const auto& [s, tint] : tints_) {
            auto it = byGraphic.find(s->targetGraphic);
            if (it != byGraphic.end()) it->second->tint = tint;
        }
    }

    std::vector<Group> groups_;
    std::vector<std::pair<const Selectable*, Color>> tints_;
};

}  // namespace

// The rectangle is relative to the pivot. Anchors 0 to 1 in a parent 800 wide with sizeDelta -40
// give w = 760, and pivot 0.5 puts x at -380.
Rect RectInParent(const RectTransform& rt, const Rect& p) {
    float w = (rt.anchorMax.x - rt.anchorMin.x) * p.width + rt.sizeDelta.x;
    float h = (rt.anchorMax.y - rt.anchorMin.y) * p.height + rt.sizeDelta.y;
    return {-rt.pivot.x * w, -rt.pivot.y * h, w, h};
}

// Offsets anchoredPosition from the pivot's point within the anchor span. With parent x = -400,
// width 800, anchors 0 to 1 and pivot 0.5, the reference is 0, so an anchored x of 20 stays 20.
// When both anchors are equal the pivot drops out.
Vector3 LocalPositionInParent(const RectTransform& rt, const Rect& p) {
    Vector2 aMin{p.x + rt.anchorMin.x * p.width, p.y + rt.anchorMin.y * p.height};
    Vector2 aMax{p.x + rt.anchorMax.x * p.width, p.y + rt.anchorMax.y * p.height};
    Vector2 reference{aMin.x + (aMax.x - aMin.x) * rt.pivot.x, aMin.y + (aMax.y - aMin.y) * rt.pivot.y};
    return {reference.x + rt.anchoredPosition.x, reference.y + rt.anchoredPosition.y, rt.localZ};
}

bool UIDrawItem::Contains(Vector2 point) const {
    if (worldRect.width <= 0 || worldRect.height <= 0) return false;  // collapsed (a popup at scale 0)
    if (!worldRect.Contains(point)) return false;
    if (clipped && !clipRect.Contains(point)) return false;
    bool axisAligned = localToWorld.at(0, 1) == 0 && localToWorld.at(1, 0) == 0;
    if (axisAligned) return true;
    // The world box of a rotated item is larger than the item, so the point is taken back to local
    // space. For a 100 by 100 square turned 45 degrees about the origin, (60, 60) is inside the
    // box but about 84.9 along a local axis, past the edge at 50.
    Vector3 local = localToWorld.Inverse().MultiplyPoint({point.x, point.y, 0});
    return rect.Contains({local.x, local.y});
}

std::vector<UIDrawItem> BuildUIDrawList() {
    Walker walker;
    // Copied: laying out a root canvas never changes the list, but stay safe against it.
    std::vector<Canvas*> canvases = Canvas::enabledCanvases();
    // Nested canvases are skipped here because Visit reaches them from their root; walking them
    // too would list their items twice.
    for (const Canvas* canvas : canvases)
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) walker.WalkRoot(*canvas);
    return walker.Finish();
}

}  // namespace engine
