#pragma once
// The runtime pair of one part definition and its list row, built by the game database.
#include <memory>
#include <string>

#include "core/BaseValidation.h"
#include "core/ElementType.h"

// The gameplay screen's row type (declared by the gameplay screen).
class ScrollViewElementItemView;

namespace core {

class BodyPart {
public:
    std::shared_ptr<BaseValidation> data;
    ElementType elementType = ElementType::STOMACH;
    ScrollViewElementItemView* scrollViewElementItemView = nullptr;  // the row showing it, not owned
    int cellAddMultiplier = 0;  // cells one press of the row's button adds (kept by the game manager)
    std::string requiredText;   // the prerequisite line

    BodyPart() = default;
    explicit BodyPart(std::shared_ptr<BaseValidation> definition)
        : data(std::move(definition)), elementType(data->elementType) {}

    // Cells still missing: cellmaxLimit - currentTotalActiveCells, as 32-bit integers.
    int GetRemainingMeshCells() const {
        return static_cast<int>(data->cellmaxLimit()) - data->currentTotalActiveCells;
    }
};

}  // namespace core
