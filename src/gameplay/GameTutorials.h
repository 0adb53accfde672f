#pragma once
// The first-steps tips of the gameplay screen: a short hint bubble and a pointing hand for the
// first part, the spark plug, the upgrades, double speed and time travel, and arrows on the helicopter and yacht tabs once
// those vehicles come within reach. Each tip is remembered under its "Tutorial_..." key (1 = done);
// the bubble's skip button marks every first-steps tip done at once.
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GamePlayView;

class GameTutorials : public engine::Component {
public:
    // A part holding this many cells completes the first tip.
    static constexpr int kCarTutorialCells = 30;

    engine::GameObject* hintBubble = nullptr;  // the bubble with the hint text and the skip button
    engine::Text* hintText = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Image* sparkPlugHand = nullptr;  // points at the spark plug
    engine::Image* upgradeHand = nullptr;    // points at the upgrades tab
    engine::Image* speed2xHand = nullptr;    // points at the double-speed button
    engine::Image* timeTravelHand = nullptr;  // points at the time-travel button

    // Starts the tips that are not done yet (called once by the screen's set-up).
    void StartTutorials(GamePlayView* view);

    // The actions the tips teach call these; each marks its tip done and moves on.
    void CompleteCarTutorial();
    void CompleteSparkPlugTutorial();
    void CompleteUpgradeTutorial();
    void CompleteDoubleSpeedTutorial();
    void CompleteTimeTravelTutorial();
    // The showroom was opened ("Tutorial_Landscape").
    void CompleteShowroomTutorial();
    // The helicopter or yacht tab was opened: its arrow goes away for good.
    void CompleteVehicleArrow(bool helicopter);
    // Every second: the arrows on the helicopter and yacht tabs appear once the vehicle can be
    // unlocked, and the strip of tabs scrolls to show them.
    void NewVehicleAddTutorial();
    // Marks every first-steps tip done and hides the hints.
    void SkipAll();

    static bool IsDone(const char* key);
    // The text of the bubble for the current tip ("" when every first-steps tip is done).
    std::string CurrentHint() const;

    bool wantsUpdate() const override { return false; }

private:
    void Complete(const char* key);
    void ShowCurrentHint();
    GamePlayView* view_ = nullptr;
};
