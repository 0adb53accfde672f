#pragma once
// Marks a 3D object of a vehicle model with the part it shows.
#include "core/ElementType.h"
#include "platform/engine/Component.h"

namespace core {

class ElementsData : public engine::Cloneable<ElementsData> {
public:
    ElementType elementType = ElementType::STOMACH;

    bool wantsUpdate() const override { return false; }
};

}  // namespace core
