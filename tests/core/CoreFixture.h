#pragma once
// A fresh memory store behind PlayerPrefs, the initial tuning values and no start-up flags for
// every economy test; log lines are captured, not printed.
#include <gtest/gtest.h>

#include "core/BootFlags.h"
#include "core/Constants.h"
#include "core/GameConfig.h"
#include "platform/engine/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace testsupport {

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        platform::PlayerPrefs::Install(&store_);
        ResetProcessState();
    }
    void TearDown() override {
        ResetProcessState();
        platform::PlayerPrefs::Install(nullptr);
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    static void ResetProcessState() {
        core::BootFlags::localVersionUpdate = false;
        core::Constants::SetData(core::GameConfig{});
        core::Constants::GAMEUPDATE_DATA.reset();
        core::Constants::MAX_NITRO_TIMER = 0.0f;
    }
    platform::MemoryKeyValueStore& store() { return store_; }

private:
    platform::MemoryKeyValueStore store_;
};

}  // namespace testsupport
