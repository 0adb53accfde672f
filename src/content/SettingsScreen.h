#pragma once
// The settings screen's objects: one card with the sound dials, the showroom speed slider, the
// language row, the help and information links, the social pages and the reset at the bottom.
namespace engine {
class GameObject;
}
class SettingView;
namespace content {
struct SaveScreens;
}

namespace content {

// Built hidden, below `overlays`. The caller hands the dials to the boot component and the
// showroom camera to the screen.
SettingView* BuildSettingsScreen(engine::GameObject* overlays);
// The row above the reset that opens the screens around the save.
void AddSettingsSaveRow(SettingView* view, const SaveScreens& screens);

}  // namespace content
