// The player's store and the game database's decoders: a prefs.sqlite whose table holds fuzzed rows
// (any key, any kind, any value type, now and then a table of another shape) is opened as the game
// opens it, every key the game reads is read with every kind, and the database loads its balances,
// records, parts and upgrades from it. Afterwards what the game trusts is in range, what it writes
// back commits, and the store opened again reads the same values.
//
// The file lives in a memory folder (/dev/shm): SQLite itself runs as it does on a phone.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/BodyPart.h"
#include "core/BootFlags.h"
#include "core/Constants.h"
#include "core/ContentLoader.h"
#include "core/DataManager.h"
#include "core/GameDatabase.h"
#include "core/ServerConfig.h"
#include "core/StorageKeys.h"
#include "core/UpgradeDatabase.h"
#include "platform/clock/Clock.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A memory store that notes every key the game asks for.
class RecordingStore final : public platform::MemoryKeyValueStore {
public:
    std::set<std::string> asked;
    int GetInt(const std::string& key, int defaultValue) override {
        asked.insert(key);
        return MemoryKeyValueStore::GetInt(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) override {
        asked.insert(key);
        return MemoryKeyValueStore::GetFloat(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        asked.insert(key);
        return MemoryKeyValueStore::GetString(key, defaultValue);
    }
    bool HasKey(const std::string& key) override {
        asked.insert(key);
        return MemoryKeyValueStore::HasKey(key);
    }
};

struct Content {
    std::vector<std::shared_ptr<core::BaseValidation>> parts;
    core::UpgradeContent upgrades;
    std::string facts;
    std::vector<std::string> keys;  // every key the decoders read
};
Content* content = nullptr;

// The scene's database, loaded from the installed store as the boot does it.
struct LoadedDatabase {
    engine::GameObject* scene = engine::GameObject::Create("GameScene");
    core::UpgradeDatabase* upgrades = scene->AddComponent<core::UpgradeDatabase>();
    core::GameDatabase* database = scene->AddComponent<core::GameDatabase>();

    LoadedDatabase() {
        upgrades->SetAuthoredData(content->upgrades.baseUpgrades, content->upgrades.repeatableUpgrades);
        database->SetAuthoredData(content->facts, content->parts, upgrades);
        database->Init();
        database->LoadGameData();
        database->LoadUserTotalCells();
        database->LoadUserLifeTimeCells();
        database->LoadPrestige();
        (void)database->GetGameOfflineTime();
        for (const auto& part : database->bodyParts) {
            part->data->Init();
            part->data->LoadData();
        }
        upgrades->Init();
        for (const char* dateKey : {core::StorageKeys::GAME_START_TIME, core::StorageKeys::OFFLINE_GAME_TIME})
            (void)core::DataManager::GetDate(dateKey);
    }
    ~LoadedDatabase() { engine::GameObject::DestroyImmediate(scene); }

    void CheckTrusted() const {
        Check(database->totalUserCells.Value() >= core::Decimal());
        Check(database->lifetimeUserCells.Value() >= core::Decimal());
        const float offlineShare = database->gameData.maxOfflineEnergyUserCanGet();
        Check(offlineShare >= 0.0f && offlineShare <= 1.0f);
        for (const auto& part : database->bodyParts) {
            Check(part->data->currentTotalActiveCells >= 0);
            Check(part->data->currentTotalActiveCells <= part->data->cellmaxLimit());
        }
    }
    void SaveAll() const {
        database->SaveGameData();
        database->SavePrestige();
        database->SaveUserTotalCells();
        database->SaveUserLifeTimeCells();
        database->SetGameOfflineTime();
        for (const auto& part : database->bodyParts) part->data->SaveData();
    }
};

void LearnKeys() {
    RecordingStore recorder;
    platform::PlayerPrefs::Install(&recorder);
    {
        LoadedDatabase loaded;
        loaded.SaveAll();
    }
    platform::PlayerPrefs::Install(nullptr);
    content->keys.assign(recorder.asked.begin(), recorder.asked.end());
    for (const auto& [key, value] : recorder.Entries()) content->keys.push_back(key);
    std::sort(content->keys.begin(), content->keys.end());
    content->keys.erase(std::unique(content->keys.begin(), content->keys.end()), content->keys.end());
}

// Texts the game itself writes under its keys, so the fuzzer starts near what it reads.
std::string PlausibleText(FuzzedDataProvider& input) {
    static const char* const kTexts[] = {
        "0", "-1", "1.5", "79228162514264337593543950335", "1E+30", "1e-5", "NaN", "",
        "01/02/2026 03:04:05", "13/45/2026 25:61:61", "{}", "[]", "{\"userDiamonds\":-5}",
        "{\"m_maxOfflineEnergyUserCanGet\":7,\"sparkPlugUpateMax\":-3,\"cellProductionOnTapPercent\":0}",
        "{\"prestigeValue\":1e38,\"previousPrestigeValue\":-1,\"numberOfTimesPrestigeUsed\":2147483647}",
        "Tuesday, 02 January 2024 03:04:05"};
    if (input.ConsumeBool()) return kTexts[input.ConsumeIntegralInRange<size_t>(0, std::size(kTexts) - 1)];
    return input.ConsumeRandomLengthString(96);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Writes the fuzzed rows into a new prefs.sqlite in `folder`.
void WriteRows(const std::filesystem::path& folder, FuzzedDataProvider& input) {
    sqlite3* db = nullptr;
    const std::string file = (folder / platform::SqliteKeyValueStore::kFileName).string();
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    Exec(db, "PRAGMA journal_mode=WAL");
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
        Exec(db, "CREATE TABLE prefs(key TEXT, value)");  // a table of another shape
    } else {
        Exec(db,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
             "('int','float','text')), value NOT NULL)");
    }
    Exec(db, "PRAGMA ignore_check_constraints=1");  // rows of other kinds, as another program may write
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    static const char* const kKinds[] = {"int", "float", "text", "", "INT", "blob"};
    const int rows = input.ConsumeIntegralInRange(0, 40);
    for (int i = 0; insert && i < rows && input.remaining_bytes() > 0; ++i) {
        const std::string key = input.ConsumeBool()
                                    ? content->keys[input.ConsumeIntegralInRange<size_t>(0, content->keys.size() - 1)]
                                    : input.ConsumeRandomLengthString(24);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const char* kind = kKinds[input.ConsumeIntegralInRange<size_t>(0, std::size(kKinds) - 1)];
        sqlite3_bind_text(insert, 2, kind, -1, SQLITE_STATIC);
        switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0: sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<int64_t>()); break;
            case 1: sqlite3_bind_int64(insert, 3, input.ConsumeIntegralInRange<int64_t>(-3, 200)); break;
            case 2: sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>()); break;
            case 3: {
                const std::string text = PlausibleText(input);
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const std::string blob = input.ConsumeRandomLengthString(16);
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        sqlite3_step(insert);  // a refused row (a NULL from NaN, say) is simply not there
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void TypedReads(platform::IKeyValueStore& store) {
    for (const std::string& key : content->keys) {
        const bool has = store.HasKey(key);
        const int asInt = store.GetInt(key, -7);
        const float asFloat = store.GetFloat(key, -7.0f);
        const std::string asText = store.GetString(key, "-7");
        // A key holds one kind: at most one typed read can differ from its default.
        const int found = (asInt != -7) + (asFloat != -7.0f && !std::isnan(asFloat) ? 1 : std::isnan(asFloat)) +
                          (asText != "-7");
        Check(found <= 1);
        if (!has) Check(found == 0);
    }
}

// The same key reads the same in both stores (NaN floats last only for the run that made them).
void CheckSameValues(platform::IKeyValueStore& live, platform::IKeyValueStore& reopened) {
    for (const std::string& key : content->keys) {
        const float liveFloat = live.GetFloat(key, 0.0f);
        if (std::isnan(liveFloat)) continue;
        Check(live.HasKey(key) == reopened.HasKey(key));
        Check(live.GetInt(key, 0) == reopened.GetInt(key, 0));
        Check(liveFloat == reopened.GetFloat(key, 0.0f));
        Check(live.GetString(key, "") == reopened.GetString(key, ""));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    static platform::FakeClock clock(platform::DateTime(2026, 1, 5, 8, 0, 0, platform::DateTimeKind::Utc));
    platform::Clock::Install(&clock);
    core::BootFlags::localVersionUpdate = false;
    core::Constants::SetData(core::ServerConfig{});
    core::Constants::GAMEUPDATE_DATA = core::GameUpdateData{};
    new engine::Engine();  // objects live in its scene; kept for the whole run
    const std::filesystem::path assets(GEARLOFT_ASSETS_DIR);
    content = new Content();
    content->parts = core::ContentLoader::LoadParts(assets / core::ContentLoader::kPartsFile);
    content->upgrades = core::ContentLoader::LoadUpgrades(assets / core::ContentLoader::kUpgradesFile, content->parts);
    content->facts = core::GameDatabase::LoadFactsText(assets / core::GameDatabase::kFactsFile);
    LearnKeys();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Writing everything back and opening the store again costs most of a run: one input in a few.
    const bool writeBack = input.ConsumeIntegralInRange(0, 7) == 0;
    const std::filesystem::path folder = fuzzsupport::EmptyFolder("store");
    WriteRows(folder, input);
    platform::SqliteKeyValueStore store(folder);
    platform::PlayerPrefs::Install(&store);
    TypedReads(store);
    {
        LoadedDatabase loaded;
        loaded.CheckTrusted();
        if (writeBack) loaded.SaveAll();
    }
    platform::PlayerPrefs::Install(nullptr);
    if (writeBack) {
        store.CommitFrame();
        platform::SqliteKeyValueStore reopened(folder);
        CheckSameValues(store, reopened);
    }
    return 0;
}
