#pragma once
// A fresh engine with the headless services (the silent audio recorder, the haptics recorder)
// for each test; log lines are captured, not printed.
#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/Services.h"
#include "services/HapticTouchManager.h"
#include "support/EngineFixture.h"

namespace soundtest {

class SoundFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Services::Reset();
        platform::Services::InstallHeadless();
        HapticTouchManager::isHpaticEnable = true;
    }
    void TearDown() override {
        EngineFixture::TearDown();  // the scene goes first: its sources still talk to the service
        platform::Services::Reset();
        HapticTouchManager::isHpaticEnable = true;
    }
    platform::headless::RecordingAudio& audio() { return *platform::headless::Installed().audio; }
    platform::headless::RecordingHaptics& haptics() { return *platform::headless::Installed().haptics; }
};

}  // namespace soundtest
