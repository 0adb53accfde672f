// The language table (assets/i18n/languages.tsv): the reader the game uses, the stricter check of the
// shipped file, and the lookups with their placeholders. The reader must take any bytes: the table
// may be edited by translators with any tool.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/ContentError.h"
#include "localization/LocalizationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

platform::MemoryKeyValueStore* store = nullptr;
engine::Engine* frameLoop = nullptr;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    store = new platform::MemoryKeyValueStore();
    platform::PlayerPrefs::Install(store);
    frameLoop = new engine::Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int languageId = input.ConsumeIntegralInRange(-1, 10);
    const std::string value = input.ConsumeRandomLengthString(16);
    const std::string value2 = input.ConsumeRandomLengthString(16);
    const std::string table = input.ConsumeRemainingBytesAsString();

    std::vector<Language> languages = LocalizationManager::ParseLanguageTable(table);
    fuzzsupport::Expecting<core::ContentError>([&] { LocalizationManager::CheckShippedTable(table, "languages.tsv"); });

    engine::GameObject* object = engine::GameObject::Create("Localization");
    auto* manager = object->AddComponent<LocalizationManager>();
    manager->languages = std::move(languages);
    store->SetInt(LocalizationManager::kCurrentLanguageKey, languageId);
    int looked = 0;
    for (std::size_t index = 0; index < manager->languages.size(); ++index) {
        for (const auto& [key, text] : manager->languages[index].KeyValues) {
            if (++looked > 64) break;
            // The player's language answers for its own keys, texts as written.
            if (static_cast<int>(index) == languageId) Check(manager->GetText(key) == text);
            (void)manager->GetText(key, value, value2);
            (void)manager->GetTextReplacement(key, value, value2);
            (void)LocalizationManager::InsertSpacesInChinese(text);
        }
    }
    engine::GameObject::DestroyImmediate(object);
    return 0;
}
