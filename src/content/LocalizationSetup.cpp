#include "content/LocalizationSetup.h"

#include <filesystem>
#include <string>

#include "core/ContentLoader.h"
#include "localization/LocalizationManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace content {

void BuildLocalization() {
    if (LocalizationManager::Instance) return;
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::assetsPath()) / kLanguageTableFile;
    std::string table = core::ContentLoader::ReadShippedFile(file, "the language table");
    LocalizationManager::CheckShippedTable(table, std::string(kLanguageTableFile));
    // The object wakes only once the table is in place, in a live scene as in one being built.
    engine::GameObject* object = engine::GameObject::Create("LocalizationManager");
    object->SetActive(false);
    object->AddComponent<LocalizationManager>()->languageFile = std::move(table);
    object->SetActive(true);
}

}  // namespace content
