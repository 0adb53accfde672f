/*
 * Drives the export and import screen around one piece of state, pending_: the entries of a code
 * that was read successfully and awaits confirmation. Import fills it and shows the confirm panel,
 * and ConfirmImport moves it into SaveTransfer::RestartWith. Opening the screen, exporting,
 * cancelling or a refused code empties it and hides the panel. The buttons are bound on the way in
 * and unbound on the way out.
 */
#include "services/SaveTransferView.h"

#include "app/UIManager.h"
#include "core/Coin.h"
#include "core/Decimal.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Shown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "services/SaveTransfer.h"
#include "services/ScreenButtons.h"

namespace services {

void SaveTransferView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    BindPress(exportButton, [this] { Export(); });
    BindPress(importButton, [this] { Import(); });
    BindPress(confirmButton, [this] { ConfirmImport(); });
    BindPress(cancelButton, [this] {
        pending_.reset();
        engine::SetShown(confirmPanel, false);
        ShowStatus("", false);
    });
    BindPress(closeButton, [this] { Close(); });
    pending_.reset();
    engine::SetShown(confirmPanel, false);
    if (pathText) pathText->text = SaveTransfer::FilePath().string();
    ShowStatus(core::TextLookup::GetText("Saves_import_hint", SaveTransfer::kFileName), false);
}

void SaveTransferView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    // A button that is not set may stay null in this list, since Unbind skips it.
    for (engine::Button* b : {exportButton, importButton, confirmButton, cancelButton, closeButton}) Unbind(b);
}

void SaveTransferView::Update() {
    if (IsScreenActive() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void SaveTransferView::Export() {
    // An import still waiting is dropped, so the panel cannot confirm it under the export's
    // message.
    pending_.reset();
    engine::SetShown(confirmPanel, false);
    if (const std::optional<std::size_t> length = SaveTransfer::ExportToFile())
        ShowStatus(core::TextLookup::GetText("Saves_exported", SaveTransfer::kFileName, std::to_string(*length)),
                   false);
    else
        ShowStatus(core::TextLookup::GetText("Saves_export_failed", SaveTransfer::kFileName), true);
}

void SaveTransferView::Import() {
    SaveTransfer::ReadResult result = SaveTransfer::ReadFile();
    // A refused code also drops an earlier accepted one, so a later confirmation cannot restart
    // with it.
    if (const auto* error = std::get_if<platform::SaveCodeError>(&result)) {
        pending_.reset();
        engine::SetShown(confirmPanel, false);
        ShowStatus(core::Localized(platform::SaveCodeErrorKey(*error)), true);
        return;
    }
    // The decoded entries are kept, not the file: changing the file before confirming does not
    // alter what is imported.
    pending_ = std::move(std::get<platform::StoreEntries>(result));
    core::Decimal balance;
    // The balance is there for the player to recognise the save; one that cannot be parsed shows
    // as "0" and the import is still offered.
    const std::string cells = core::Decimal::TryParse(platform::StoredBalance(*pending_), balance)
                                  ? MyCurrancy::Coin(balance).ToStringInCurrancy()
                                  : "0";
    ShowStatus(core::TextLookup::GetText("Saves_import_confirm", cells), false);
    engine::SetShown(confirmPanel, true);
}

void SaveTransferView::ConfirmImport() {
    // pending_ is emptied before the restart, so a second press ends here instead of starting
    // another.
    if (!pending_) return;
    platform::StoreEntries entries = std::move(*pending_);
    pending_.reset();
    SaveTransfer::RestartWith(std::move(entries), "import");
}

void SaveTransferView::ShowStatus(const std::string& text, bool isError) {
    if (!statusText) return;
    statusText->text = text;
    statusText->color = isError ? theme::palette::danger : theme::palette::textMuted;
}

void SaveTransferView::Close() {
    UIScreenManager::UIManagerExtension::Hide(this);
}

}  // namespace services
