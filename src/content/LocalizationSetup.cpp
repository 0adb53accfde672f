#include "content/LocalizationSetup.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "core/ContentError.h"
#include "localization/LocalizationManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace content {
namespace {

std::string ReadLanguageTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw core::ContentError(fmt::format("{}: the language table cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void BuildLocalization() {
    if (LocalizationManager::Instance) return;
    const std::filesystem::path file = std::filesystem::path(engine::Application::assetsPath()) / kLanguageTableFile;
    std::string table = ReadLanguageTable(file);
    LocalizationManager::CheckShippedTable(table, std::string(kLanguageTableFile));
    // The object wakes only once the table is in place, in a live scene as in one being built.
    engine::GameObject* object = engine::GameObject::Create("LocalizationManager");
    object->SetActive(false);
    object->AddComponent<LocalizationManager>()->languageFile = std::move(table);
    object->SetActive(true);
}

}  // namespace content
