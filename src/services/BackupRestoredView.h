#pragma once
// The small popup that tells the player, once, that the save could not be read at start and was
// brought back from a backup (the start-up check leaves a note in the store; the popup deletes it).
#include <cstdint>
#include <string>

#include "app/BaseScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class BackupRestoredView : public UIScreenManager::BaseScreen {
public:
    engine::Text* messageText = nullptr;
    engine::Button* okButton = nullptr;

    // The local time of a backup as the save screens show it ("2027-01-03 08:30").
    static std::string LocalTimeText(std::int64_t utcSeconds);

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    // Shows itself once the game has started when the note is there; the back key closes it.
    void Update() override;

private:
    void Close();
    bool checked_ = false;
};

}  // namespace services
