#pragma once
// The prestige record, kept as JSON under "prestige". Unlike the game record it survives a
// prestige: it carries the permanent multiplier into the next play-through.
#include <string>

namespace core {

class PrestigeData {
public:
    float prestigeTime = 0.0f;           // seconds counted toward the next growth of prestigeValue
    float prestigeValue = 1.0f;          // the multiplier reached in this play-through
    float previousPrestigeValue = 1.0f;  // the multiplier of earlier prestiges, applied to production
    int numberOfTimesPrestigeUsed = 0;

    // Handed from the prestige action to the next boot across the scene reload.
    static inline bool IsPrestigeUsed = false;
    static inline int userDiamonds = 0;
    static inline std::string currentSelectedVehicle;
    static inline std::string lastvehiclePart;

    template <class V>
    void Fields(V& v) {
        v("prestigeTime", prestigeTime);
        v("prestigeValue", prestigeValue);
        v("previousPrestigeValue", previousPrestigeValue);
        v("numberOfTimesPrestigeUsed", numberOfTimesPrestigeUsed);
    }
};

}  // namespace core
