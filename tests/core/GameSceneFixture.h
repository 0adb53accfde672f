#pragma once
// The economy of a game scene on a running engine: a fresh memory store, a fake clock, the shipped
// tuning installed, and one object carrying the upgrade database, the game database and the game
// manager. Parts are given by the test (a few made here, or the shipped parts.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseValidation.h"
#include "core/BootFlags.h"
#include "core/Constants.h"
#include "core/ContentLoader.h"
#include "core/GameConfig.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/ServerConfig.h"
#include "core/TextLookup.h"
#include "core/UpgradeDatabase.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace testsupport {

class GameSceneFixture : public ::testing::Test {
protected:
    using Parts = std::vector<std::shared_ptr<core::BaseValidation>>;

    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        platform::PlayerPrefs::Install(&store_);
        platform::Clock::Install(&clock_);
        core::BootFlags::localVersionUpdate = false;
        core::Constants::SetData(core::ServerConfig{});
        core::Constants::GAMEUPDATE_DATA.reset();
        core::TextLookup::Install(nullptr);
        engine::SceneManager::ClearRegistry();
        engine_ = std::make_unique<engine::Engine>();
        sceneObject_ = engine::GameObject::Create("GameScene");
        upgrades_ = sceneObject_->AddComponent<core::UpgradeDatabase>();
        database_ = sceneObject_->AddComponent<core::GameDatabase>();
        manager_ = sceneObject_->AddComponent<core::GameManager>();
        manager_->gameDatabase = database_;
    }

    void TearDown() override {
        engine_.reset();  // destroys the scene while the store is still installed
        engine::SceneManager::ClearRegistry();
        core::TextLookup::Install(nullptr);
        core::Constants::SetData(core::GameConfig{});
        platform::Clock::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }

    // A part with a straight cost curve; prerequisites as (type, cells) pairs.
    static std::shared_ptr<core::BaseValidation> MakePart(core::ElementType type, int64_t cells, int64_t cost,
                                                          int64_t boost,
                                                          std::vector<core::RequiredElements> required = {}) {
        auto part = std::make_shared<core::BaseValidation>();
        part->elementType = type;
        core::BaseValidation::AuthoredData data;
        data.elementnName = core::ToString(type);
        data.cellMaxLimit = cells;
        data.cost = cost;
        data.activatePrice = cost * 10;
        data.defaultCellsBoostPerUpgrade = boost;
        data.baseCostMultiplier = 0.5f;
        data.requiredElementsToUnlock = std::move(required);
        part->SetAuthoredData(std::move(data));
        return part;
    }

    static Parts ShippedParts() {
        return core::ContentLoader::LoadParts(std::filesystem::path(GEARLOFT_ASSETS_DIR) /
                                              core::ContentLoader::kPartsFile);
    }

    // Gives the database its parts and builds it, as the boot sequence does.
    void Build(Parts parts, std::string facts = {}) {
        database_->SetAuthoredData(std::move(facts), std::move(parts), upgrades_);
        database_->Init();
    }

    core::BaseValidation& Part(core::ElementType type) { return *database_->GetBodyPart(type).data; }
    core::BodyPart& Body(core::ElementType type) { return database_->GetBodyPart(type); }

    void Frames(int n, double dt = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine_->Tick(dt);
    }

    platform::MemoryKeyValueStore store_;
    platform::FakeClock clock_{platform::DateTime(2026, 3, 5, 14, 7, 9, platform::DateTimeKind::Local)};
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* sceneObject_ = nullptr;
    core::UpgradeDatabase* upgrades_ = nullptr;
    core::GameDatabase* database_ = nullptr;
    core::GameManager* manager_ = nullptr;
};

}  // namespace testsupport
