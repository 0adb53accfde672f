#pragma once
// The screens around the save: the popup that tells of a restored save, the list of backups, the
// save code (export and import), the statistics and the options; with the components that take
// the backups and count the statistics. Built into the game scene by one call.
#include <vector>

#include "content/Widgets.h"

namespace engine {
class GameObject;
}
namespace services {
class BackupRestoredView;
class BackupsView;
class OptionsView;
class SaveTransferView;
class StatisticsView;
}  // namespace services

namespace content {

struct SaveScreens {
    services::BackupRestoredView* restored = nullptr;
    services::BackupsView* backups = nullptr;
    services::SaveTransferView* transfer = nullptr;
    services::StatisticsView* statistics = nullptr;
    services::OptionsView* options = nullptr;
    // Their contents, for the input manager: while one is shown the world takes no touches.
    std::vector<engine::GameObject*> contents;
};

// Puts the stored options in force, adds the backup and statistics components to `game` and builds
// the screens in `overlays`.
SaveScreens BuildSaveScreens(engine::GameObject* game, engine::GameObject* overlays);
// A row of four buttons in `row` (centre and size in the parent's units) that open the backups, the
// save code, the statistics and the options.
void AddSaveScreenButtons(engine::GameObject* parent, const SaveScreens& screens, Box row);

}  // namespace content
