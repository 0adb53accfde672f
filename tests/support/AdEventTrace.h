#pragma once
// Every event of a rewarded-video SDK as one line, in the order a listener hears them:
// "opened", "started", "clicked", "ended", "rewarded <placement>", "closed", "failed <error>",
// "available" / "unavailable".
#include <string>
#include <vector>

#include "platform/sdk/Ads.h"

namespace testsupport {

struct AdEventTrace {
    std::vector<std::string> lines;

    explicit AdEventTrace(platform::IRewardedAds& ads) {
        ads.onRewardedVideoOpened.AddListener([this] { lines.push_back("opened"); });
        ads.onRewardedVideoStarted.AddListener([this] { lines.push_back("started"); });
        ads.onRewardedVideoClicked.AddListener([this] { lines.push_back("clicked"); });
        ads.onRewardedVideoEnded.AddListener([this] { lines.push_back("ended"); });
        ads.onRewardedVideoRewarded.AddListener(
            [this](const std::string& p) { lines.push_back("rewarded " + p); });
        ads.onRewardedVideoClosed.AddListener([this] { lines.push_back("closed"); });
        ads.onRewardedVideoShowFailed.AddListener(
            [this](const std::string& e) { lines.push_back("failed " + e); });
        ads.onRewardedVideoAvailabilityChanged.AddListener(
            [this](bool a) { lines.push_back(a ? "available" : "unavailable"); });
    }

    bool Heard(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace testsupport
