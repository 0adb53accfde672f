#pragma once
// The settings screen's shared flag. The screen itself (sound dials, language, notifications,
// the reset button) comes later; until then only the flag exists, so the popup and the boot
// sequence can read it.
class SettingView {
public:
    // A progress reset was asked for and awaits the popup's answer; the boot sequence clears it
    // after a confirmed reset.
    static inline bool resetProgress = false;
};
