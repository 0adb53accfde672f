// The store in the hot path: reads served from memory, and the end-of-frame commit of a frame's writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// A store file in a fresh temp folder, removed afterwards, with the keys a running game holds.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gearloft-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        store_ = std::make_unique<platform::SqliteKeyValueStore>(folder_);
        for (int i = 0; i < 400; ++i) store_->SetInt("TIRES" + std::to_string(i) + "-currentTotalActiveCells", i);
        store_->Save();
    }
    ~BenchStore() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    platform::SqliteKeyValueStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::SqliteKeyValueStore> store_;
};

void BM_SqliteStoreGetIntHit(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "TIRES200-currentTotalActiveCells";
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt(key, -1));
}
BENCHMARK(BM_SqliteStoreGetIntHit);

void BM_MemoryStoreGetIntHit(benchmark::State& state) {
    platform::MemoryKeyValueStore store;
    for (int i = 0; i < 400; ++i) store.SetInt("TIRES" + std::to_string(i) + "-currentTotalActiveCells", i);
    const std::string key = "TIRES200-currentTotalActiveCells";
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key, -1));
}
BENCHMARK(BM_MemoryStoreGetIntHit);

// A busy frame: ten keys written, then the frame's single transaction.
void BM_SqliteStoreTenSetIntsAndCommitFrame(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    BenchStore bench;
    std::vector<std::string> keys;
    for (int i = 0; i < 10; ++i) keys.push_back("TIRES" + std::to_string(i) + "-currentTotalActiveCells");
    int value = 0;
    for (auto _ : state) {
        for (const std::string& key : keys) bench.store().SetInt(key, ++value);
        bench.store().CommitFrame();
    }
    bench.store().Save();
    if (bench.store().PendingChanges() != 0) state.SkipWithError("a commit failed");
    state.SetItemsProcessed(state.iterations() * 10);
    engine::Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_SqliteStoreTenSetIntsAndCommitFrame)->Unit(benchmark::kMicrosecond);

// The game record is written as JSON after most of the player's actions.
using GameRecord = core::GameData;

void BM_GameRecordToJson(benchmark::State& state) {
    GameRecord record;
    for (auto _ : state) benchmark::DoNotOptimize(platform::json::ToJson(record));
}
BENCHMARK(BM_GameRecordToJson);

void BM_GameRecordFromJson(benchmark::State& state) {
    const std::string text = platform::json::ToJson(GameRecord{});
    for (auto _ : state) {
        GameRecord record;
        platform::json::FromJson(text, record);
        benchmark::DoNotOptimize(record.userDiamonds);
    }
}
BENCHMARK(BM_GameRecordFromJson);

}  // namespace
