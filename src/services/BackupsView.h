#pragma once
// The list of the store's backups, newest first, each with its time, why it was taken and its
// balance; the player may go back to one (after a confirmation), which restarts the game with it.
#include <string>
#include <vector>

#include "app/BaseScreen.h"
#include "platform/storage/StoreBackups.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace services {

class BackupsView : public UIScreenManager::BaseScreen {
public:
    struct Row {
        engine::GameObject* root = nullptr;
        engine::Text* timeText = nullptr;
        engine::Text* detailText = nullptr;  // why it was taken
        engine::Text* balanceText = nullptr;
        engine::Button* restoreButton = nullptr;
    };
    std::vector<Row> rows;  // as many as the backups kept
    engine::Text* emptyText = nullptr;
    engine::GameObject* confirmPanel = nullptr;
    engine::Text* confirmText = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* closeButton = nullptr;

    // The language-table key that names why a backup was taken.
    static std::string ReasonKey(const std::string& reason);

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

    // Fills the rows from the installed backups.
    void Refresh();
    // Asks whether to go back to the backup in row `index`.
    void AskRestore(std::size_t index);
    void ConfirmRestore();

private:
    void Close();
    void ShowConfirm(bool shown);
    std::vector<platform::StoreBackup> listed_;
    int chosenGeneration_ = 0;
};

}  // namespace services
