// What one rewarded view leaves in analytics.jsonl, the app activations, and the player's "no" at
// the consent step keeping the file empty.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/storage/TempFolder.h"
#include "../support/BootedGameScene.h"
#include "boosts/PopupView.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "store/StoreView.h"

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;
namespace keys = core::StorageKeys;

namespace {

// Checks what rewarded views and app activations write to the analytics file, from a tap in the
// booted game to the lines on disk. Two analytics services write to the same file in a temporary
// folder, and the tests parse it back and tell the writers apart by the service field of each
// line. Consent is read from the store, so a test that declines it has to do so before Boot.
class RewardedAnalyticsTest : public testsupport::BootedGameScene {
protected:
    void InstallServices() override {
        auto& services = platform::Services::Get();
        // Both services get the same folder and differ only in name, which is what PerService
        // counts by.
        services.appEvents = platform::Services::Keep(std::make_unique<platform::desktop::JsonLinesAnalytics>(
            platform::kAppEventsServiceName, folder.path()));
        services.productAnalytics =
            platform::Services::Keep(std::make_unique<platform::desktop::JsonLinesAnalytics>(
                platform::kProductAnalyticsServiceName, folder.path()));
    }

    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        // The file is read again on every call. If it does not exist the loop never runs and the
        // result is empty; a line that is not valid JSON throws and fails the test.
        std::ifstream in(folder.path() / platform::desktop::JsonLinesAnalytics::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Lines of one event, counted per service.
    std::map<std::string, int> PerService(const std::string& event) const {
        // A service that wrote nothing has no entry, so comparing whole maps also proves that no
        // other service logged the event.
        std::map<std::string, int> counts;
        for (const auto& line : Lines())
            if (line.at("name") == event) ++counts[line.at("service").get<std::string>()];
        return counts;
    }

    // Free diamonds by video, watched to the end.
    void WatchFreeDiamonds() {
        UIManagerExtension::Display(UIManager::GetScreen<StoreView>());
        driver->Frames(1);
        TapAndSettle("freeDiamondButton");
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(ads->CompleteVideo());
        driver->Frames(2);
        ASSERT_TRUE(UIManager::GetScreen<PopupView>()->IsScreenActive()) << "the diamonds were granted";
    }

    testsupport::TempFolder folder;
};

TEST_F(RewardedAnalyticsTest, OneRewardedViewWritesOneLinePerServiceWithItsPlacement) {
    Boot();
    WatchFreeDiamonds();
    const std::map<std::string, int> expected = {{platform::kAppEventsServiceName, 1},
                                                 {platform::kProductAnalyticsServiceName, 1}};
    EXPECT_EQ(PerService("ad_rewarded_shown"), expected);
    for (const auto& line : Lines()) {
        // The file holds other events too, such as the app activation.
        if (line.at("name") != "ad_rewarded_shown") continue;
        EXPECT_EQ(line.at("params").at("placement"), "free_diamonds");
        EXPECT_TRUE(line.contains("time"));
    }
}

TEST_F(RewardedAnalyticsTest,
       TheAppIsActivatedAtTheFirstRunOnEveryReturnFromTheBackgroundAndWhenTheSceneCloses) {
    Boot();
    const std::map<std::string, int> once = {{platform::kAppEventsServiceName, 1}};
    EXPECT_EQ(PerService(platform::kAppActivationEventName), once);
    driver->Pause();
    // A frame runs on each side of the resume, so the game goes through both changes before the
    // file is read.
    driver->Frames(1);
    driver->Resume();
    driver->Frames(1);
    const std::map<std::string, int> twice = {{platform::kAppEventsServiceName, 2}};
    EXPECT_EQ(PerService(platform::kAppActivationEventName), twice);

    // A reload of the game scene (a prestige) destroys the component: one more, and no second first run.
    Boot();
    driver->Frames(2);
    const std::map<std::string, int> thrice = {{platform::kAppEventsServiceName, 3}};
    EXPECT_EQ(PerService(platform::kAppActivationEventName), thrice);
}

TEST_F(RewardedAnalyticsTest, NothingIsWrittenWhenThePlayerDeclinedAnalytics) {
    store.SetInt(keys::GDPR_ANALYTICS_ON, 0);
    Boot();
    // The helper still expects the diamonds to be granted: declining analytics silences the log
    // but does not cost the player the reward.
    WatchFreeDiamonds();
    driver->Pause();
    driver->Resume();
    driver->Frames(1);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
