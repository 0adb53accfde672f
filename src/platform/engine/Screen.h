#pragma once
// The display's own settings the game may ask for. The desktop window keeps the screen saver off
// while sleepTimeout is NeverSleep; headless runs have no screen and only remember the value.
namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int sleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int timeout) { s_sleepTimeout = timeout; }

private:
    static inline int s_sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
