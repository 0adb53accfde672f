/*
 * Lists the store's backups in a fixed set of rows and restores one after a confirmation. Refresh
 * fills listed_ so that listed_[i] belongs to rows[i]. AskRestore turns a row into a backup
 * generation, and ConfirmRestore reads that generation and passes its entries to SaveTransfer.
 * Buttons are bound when the screen comes in and unbound when it goes out.
 */
#include "services/BackupsView.h"

#include "app/UIManager.h"
#include "core/Coin.h"
#include "core/Decimal.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/BackupRestoredView.h"
#include "services/SaveTransfer.h"
#include "services/ScreenButtons.h"

namespace services {
namespace {

// A balance that does not parse shows as "-", so the rest of the list still appears.
std::string BalanceText(const std::string& stored) {
    core::Decimal value;
    if (!core::Decimal::TryParse(stored, value)) return "-";
    return MyCurrancy::Coin(value).ToStringInCurrancy();
}

}  // namespace

// "prestige" gives "Saves_reason_prestige". A reason outside this list is shown as ordinary play,
// so a new one must be added here and to the language table.
std::string BackupsView::ReasonKey(const std::string& reason) {
    for (const char* known : {"play", "offline", "prestige", "reset", "import", "restore"})
        if (reason == known) return std::string("Saves_reason_") + known;
    return "Saves_reason_play";
}

void BackupsView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    BindPress(closeButton, [this] { Close(); });
    BindPress(confirmButton, [this] { ConfirmRestore(); });
    BindPress(cancelButton, [this] { ShowConfirm(false); });
    // The index is captured by value; each button must keep its own row number after the loop has
    // ended.
    for (std::size_t i = 0; i < rows.size(); ++i) BindPress(rows[i].restoreButton, [this, i] { AskRestore(i); });
    // A confirmation left open last time must not reappear.
    ShowConfirm(false);
    Refresh();
}

void BackupsView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    for (engine::Button* b : {closeButton, confirmButton, cancelButton}) Unbind(b);
    for (Row& row : rows) Unbind(row.restoreButton);
}

void BackupsView::Update() {
    if (IsScreenActive() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // The back key leaves the confirmation first; only a further press closes the screen.
        if (confirmPanel && confirmPanel->activeSelf())
            ShowConfirm(false);
        else
            Close();
    }
}

void BackupsView::Refresh() {
    platform::IStoreBackups* backups = platform::StoreBackups::Installed();
    listed_ = backups ? backups->List() : std::vector<platform::StoreBackup>{};
    // Entries beyond the last row are dropped, which keeps every index in listed_ valid for rows.
    if (listed_.size() > rows.size()) listed_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const bool shown = i < listed_.size();
        engine::SetShown(row.root, shown);
        if (!shown) continue;
        const platform::StoreBackup& backup = listed_[i];
        SetText(row.timeText, BackupRestoredView::LocalTimeText(backup.takenUnixSeconds));
        SetText(row.detailText, core::Localized(ReasonKey(backup.reason).c_str()));
        SetText(row.balanceText, BalanceText(backup.balance));
    }
    engine::SetShown(emptyText ? emptyText->gameObject() : nullptr, listed_.empty());
}

void BackupsView::AskRestore(std::size_t index) {
    if (index >= listed_.size()) return;
    // Keeps the generation, not the row number, so the choice does not depend on the list staying
    // as it is.
    chosenGeneration_ = listed_[index].generation;
    SetText(confirmText, core::TextLookup::GetText("Saves_backups_confirm",
                                                   BackupRestoredView::LocalTimeText(listed_[index].takenUnixSeconds)));
    ShowConfirm(true);
}

void BackupsView::ConfirmRestore() {
    platform::IStoreBackups* backups = platform::StoreBackups::Installed();
    // The backup is read only now and may have gone since it was listed. In that case the panel
    // stays open with a message and without its confirm button, leaving cancel as the way back.
    std::optional<platform::StoreEntries> entries = backups ? backups->Read(chosenGeneration_) : std::nullopt;
    if (!entries) {
        engine::Debug::LogWarning("Backup " + std::to_string(chosenGeneration_) + " can no longer be read");
        SetText(confirmText, core::Localized("Saves_backups_unreadable"));
        engine::SetShown(confirmButton ? confirmButton->gameObject() : nullptr, false);
        return;
    }
    engine::Debug::Log("The player goes back to backup " + std::to_string(chosenGeneration_));
    // The entries are moved out and must not be used after this call.
    SaveTransfer::RestartWith(std::move(*entries), "restore");
}

void BackupsView::ShowConfirm(bool shown) {
    engine::SetShown(confirmPanel, shown);
    // The confirm button is shown on every call, because a failed read hides it and the next
    // question needs it again.
    engine::SetShown(confirmButton ? confirmButton->gameObject() : nullptr, true);
}

void BackupsView::Close() {
    UIScreenManager::UIManagerExtension::Hide(this);
}

}  // namespace services
