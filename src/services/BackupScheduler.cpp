/*
 * Adds up unscaled frame time once the game is initialised and takes a "play" backup each time the
 * sum reaches 300 seconds.
 */
#include "services/BackupScheduler.h"

#include "core/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/storage/StoreBackups.h"

namespace services {

void BackupScheduler::Update() {
    core::GameManager* manager = core::GameManager::Instance;
    if (!manager || !manager->isGameInitialized) return;
    sinceLast_ += engine::Time::unscaledDeltaTime();
    if (sinceLast_ < kEverySeconds) return;
    // Starting from zero means one very long frame causes one backup, not several.
    sinceLast_ = 0;
    platform::StoreBackups::TakeBefore("play");
}

}  // namespace services
