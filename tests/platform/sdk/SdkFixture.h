#pragma once
// Each service test starts with an empty main-thread queue and no services installed; log lines
// are captured instead of printed.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/Services.h"

namespace sdktest {

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        engine::MainThreadQueue::Clear();
        platform::Services::Reset();
    }
    void TearDown() override {
        platform::Services::Reset();
        engine::MainThreadQueue::Clear();
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    // What the frame loop does at the start of a frame.
    static int RunMainThread() { return engine::MainThreadQueue::RunPending(); }
};

}  // namespace sdktest
