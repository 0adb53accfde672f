#pragma once
// The list panels of the gameplay screen. Every vehicle list clones its row template once per part
// of the vehicle (in the authored display order) under its scrolling content.
#include <vector>

#include "core/ElementType.h"
#include "gameplay/ScrollPanelType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class ScrollViewElementItemView;

class UIScrollView : public engine::Component {
public:
    ScrollPanelType scrollPanelType = ScrollPanelType::SedanCar_Panel;
    engine::RectTransform* contentTransform = nullptr;  // the scrolling content that holds the rows
    std::vector<core::ElementType> elementList;

    virtual void Setup() {}

    bool wantsUpdate() const override { return false; }
    void RemapReferences(const engine::CloneMap& map) override { contentTransform = map.Remap(contentTransform); }
};

// What the six vehicle lists share; they behave identically.
class VehiclePartsScrollView : public UIScrollView {
public:
    std::vector<core::ElementType> organsPanelElementList;  // the vehicle's parts, display order
    engine::GameObject* rowTemplate = nullptr;              // the authored row, inactive
    std::vector<ScrollViewElementItemView*> listItemViews;  // built by Setup, same order
    float itemSpacing = 360;  // the cards sit side by side, this far apart, from the content's left edge

    // Clones one row per entry of organsPanelElementList under the content at scale 1.
    void Setup() override;
    // The index of `type` in organsPanelElementList, or -1.
    int IndexOf(core::ElementType type) const;
};

class OrgansScrollView : public VehiclePartsScrollView {};         // sedan
class SupportScrollView : public VehiclePartsScrollView {};        // sports car
class MotoroCycleScrollView : public VehiclePartsScrollView {};    // motorcycle
class AutonomousCarScrollView : public VehiclePartsScrollView {};  // autonomous car
class HelicopterScrollView : public VehiclePartsScrollView {};     // helicopter
class YachtScrollView : public VehiclePartsScrollView {};          // yacht
