/*
 * Shows a popup once when the store holds a note about a restored save. After the game is
 * initialised, Update looks for the note a single time, deletes it, puts its time into the message
 * and displays the screen. While the screen is active, Update only watches for the back key. The
 * OK button is bound for the time the popup is shown.
 */
#include "services/BackupRestoredView.h"

#include <fmt/format.h>

#include "app/UIManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/TimeSpan.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/storage/StoreBackups.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ScreenButtons.h"

namespace services {

// Converts the seconds to ticks and then to local time; an exception on the way gives "-" instead
// of reaching the screen.
std::string BackupRestoredView::LocalTimeText(std::int64_t utcSeconds) {
    try {
        const platform::DateTime local =
            platform::DateTime::FromUnixTicks(utcSeconds * platform::TimeSpan::kTicksPerSecond).ToLocalTime();
        return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.Year(), local.Month(), local.Day(), local.Hour(),
                           local.Minute());
    } catch (const std::exception&) {
        return "-";
    }
}

void BackupRestoredView::Update() {
    if (IsScreenActive()) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
        return;
    }
    if (checked_) return;
    core::GameManager* manager = core::GameManager::Instance;
    // checked_ is still false here, so the check is tried again on the next frame.
    if (!manager || !manager->isGameInitialized) return;
    // Set before looking for the key, so a missing note also ends the search.
    checked_ = true;
    if (!core::DataManager::HasKey(platform::kRestoredNoticeKey)) return;
    const std::string stamp = core::DataManager::GetString(platform::kRestoredNoticeKey);
    // Deleted before the popup is shown, so the next start does not show it again.
    core::DataManager::DeleteKey(platform::kRestoredNoticeKey);
    // Stays 0 when the stamp is not a number; the popup then still appears, with the local time of
    // the Unix epoch.
    std::int64_t seconds = 0;
    try {
        seconds = std::stoll(stamp);
    } catch (const std::exception&) {
    }
    if (messageText) messageText->text = core::TextLookup::GetText("Saves_restored_t1", LocalTimeText(seconds));
    engine::Debug::Log("The player is told that the save was restored from a backup");
    UIScreenManager::UIManagerExtension::Display(this);
}

void BackupRestoredView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    BindPress(okButton, [this] { Close(); });
}

void BackupRestoredView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    Unbind(okButton);
}

void BackupRestoredView::Close() {
    UIScreenManager::UIManagerExtension::Hide(this);
}

}  // namespace services
