#pragma once
// A fresh engine with an empty scene registry for each test; log lines are captured, not printed.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        engine::SceneManager::ClearRegistry();
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine_.reset();
        engine::SceneManager::ClearRegistry();
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    void Frames(int n, double dt = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine_->Tick(dt);
    }
    engine::Engine& engine() { return *engine_; }
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
