#pragma once
// The player's display and feel options, kept in the store: how large numbers are written, reduced
// motion and haptics. Apply puts the stored choices into force; each setter stores and applies.
namespace services {

class PlayerOptions {
public:
    PlayerOptions() = delete;

    static constexpr const char* kNumberNotationKey = "NumberNotation";  // 0 suffixes, 1 scientific
    static constexpr const char* kReduceMotionKey = "ReduceMotion";      // 0 or 1
    static constexpr const char* kHapticsKey = "Haptics";                // 1 on (the default), 0 off

    static void Apply();

    static bool ScientificNotation();
    static void SetScientificNotation(bool on);
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);
    static bool Haptics();
    static void SetHaptics(bool on);
};

}  // namespace services
