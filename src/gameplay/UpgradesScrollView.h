#pragma once
// The upgrade list of the gameplay screen: the rows bought with cells and the rows taken by
// watching a video, stacked from the top of the scrolling content in the order they were made.
//
// Video rows need a rewarded-video service. Until one is attached (AttachUpgradeVideo) they stay
// hidden and their buttons do nothing; the ad manager attaches itself when it is created.
#include <functional>
#include <vector>

#include "gameplay/UIScrollView.h"

namespace engine {
class GameObject;
}

class UpgradeScrollViewElementUsingCell;
class UpgradeScrollViewElementUsingADs;

class UpgradesScrollView : public UIScrollView {
public:
    // Gaps of the stacked rows, in canvas units.
    static constexpr float kRowSpacing = 12;
    static constexpr float kContentPadding = 12;

    std::vector<UpgradeScrollViewElementUsingCell*> listItemViewsForCell;
    std::vector<UpgradeScrollViewElementUsingADs*> listItemViewsForAds;
    engine::GameObject* costSparkPlugObject = nullptr;  // the spark-plug row bought with cells
    engine::GameObject* adSparkPlugObject = nullptr;    // the spark-plug row taken by video
    engine::GameObject* cellRowTemplate =
        nullptr;  // authored, inactive; carries UpgradeScrollViewElementUsingCell
    engine::GameObject* adRowTemplate =
        nullptr;  // authored, inactive; carries UpgradeScrollViewElementUsingADs

    // --- the rewarded-video seam ---
    // Whether a video is ready to play now.
    using VideoAvailable = std::function<bool()>;
    // Plays the upgrade video; `onRewarded` runs once if it closes with its reward, never otherwise.
    using ShowVideo = std::function<void(std::function<void()> onRewarded)>;
    void AttachUpgradeVideo(VideoAvailable isAvailable, ShowVideo show);
    void DetachUpgradeVideo();
    // A video service is attached: the video rows are offered.
    bool VideoUpgradesOffered() const { return isUpgradeVideoAvailable_ && showUpgradeVideo_ != nullptr; }
    bool IsUpgradeVideoAvailable() const { return VideoUpgradesOffered() && isUpgradeVideoAvailable_(); }
    // Plays the video when one is available; false (and nothing happens) otherwise.
    bool ShowUpgradeVideo(std::function<void()> onRewarded);

    // Keeps the shown rows stacked under each other and the content as tall as they are.
    void LateUpdate() override;
    bool wantsUpdate() const override { return true; }
    void StackRows();

private:
    VideoAvailable isUpgradeVideoAvailable_;
    ShowVideo showUpgradeVideo_;
};
