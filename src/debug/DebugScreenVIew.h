#pragma once
// The tester's screen: shortcuts that add cells and diamonds and move the clocks forward, so a
// tester can reach late parts, vehicles and offline earnings in minutes. It is opened by the
// debug button, which shows after five quick taps on the completion chip. It can also play a
// test video, to see the rewarded-video overlay before any reward screen offers one.
#include <cstdint>
#include <functional>

#include "app/BaseScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DebugScreenVIew : public UIScreenManager::BaseScreen {
public:
    engine::Button* addMillionButton = nullptr;
    engine::Button* addBillionButton = nullptr;
    engine::Button* addTrillionButton = nullptr;  // the gameplay screen's dummy-amount button
    engine::Button* addDiamondsButton = nullptr;
    engine::Button* jumpHourButton = nullptr;
    engine::Button* jumpDayButton = nullptr;
    engine::Button* playTestVideoButton = nullptr;  // a house video straight from the SDK
    engine::Button* closeButton = nullptr;
    engine::Text* stateText = nullptr;  // the balances and the clock jump

    static constexpr int kDiamondsPerTap = 100;
    static constexpr const char* kTestVideoPlacement = "TesterVideo";

    void AddCells(int64_t cells);
    void AddDiamonds(int diamonds);
    // Moves both clocks forward; time away is then offered as on a return to the game.
    void JumpClocks(double seconds);
    // Shows a rewarded video through the SDK as it is installed (the tester sees the overlay and
    // the SDK's events in the log); when none is ready the state line says so.
    void PlayTestVideo();
    void ShowState();

    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override;

private:
    void Bind(engine::Button* button, std::function<void()> action);
};

// Five taps within three seconds on the object carrying it show the debug button.
class DebugGesture : public engine::Component {
public:
    static constexpr int kTaps = 5;
    static constexpr float kWindowSeconds = 3.0f;

    engine::GameObject* reveal = nullptr;

    void OnTap();
    bool wantsUpdate() const override { return false; }

private:
    int taps_ = 0;
    float firstTap_ = 0;
};
