#pragma once
// The switch that turns all interface input off (while the game builds) and on again.
class EventSystemUtility {
public:
    static void SetActiveInput(bool active);
    static bool IsInputActive();
};
