#pragma once
// The time-travel offers as authored: the large 150-second offer and one button per diamond offer,
// as many as the configuration arrays have entries. The store and the time-travel screen share it.
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct ButtonInfo {
    engine::Text* Text = nullptr;           // the offer's seconds
    engine::Text* unitsInfoText = nullptr;  // the cells it pays
    engine::Text* priceText = nullptr;
    engine::Button* button = nullptr;
};

class TimeTravelStoreUI : public engine::Component {
public:
    ButtonInfo largeButton;
    std::vector<ButtonInfo> buttonInfos;
    bool wantsUpdate() const override { return false; }
};
