#pragma once
// Export and import of the whole save as a text code in a file of the data folder. Export writes
// the file; import reads it, refuses a malformed, newer or altered code with a message that says
// which (and changes nothing), and otherwise asks before the game restarts with it.
#include <optional>

#include "app/BaseScreen.h"
#include "platform/storage/StoreBackups.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace services {

class SaveTransferView : public UIScreenManager::BaseScreen {
public:
    engine::Text* pathText = nullptr;    // where the code file is
    engine::Text* statusText = nullptr;  // what the last action did
    engine::Button* exportButton = nullptr;
    engine::Button* importButton = nullptr;
    engine::GameObject* confirmPanel = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* closeButton = nullptr;

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

    void Export();
    void Import();
    void ConfirmImport();

private:
    void Close();
    void ShowStatus(const std::string& text, bool isError);
    std::optional<platform::StoreEntries> pending_;
};

}  // namespace services
