/*
 * Plays small text scripts against a demo scene and checks what they print, how they end and the
 * exact wording of their failures. The fixture builds a runtime on an in-memory store and a fake
 * clock, loads the scene and puts a driver on top; scripts reach the scene through a runner on
 * that driver, while some tests call the driver directly. Scene and clock state lasts for a whole
 * test, so one script sees what an earlier one in the same test changed. The command line tests at
 * the end need no scene and only parse argument lists.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/DemoScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/CommandLine.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/harness/ScriptRunner.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace harness;

namespace {

class ScriptTest : public ::testing::Test {
protected:
    // The order matters: the scene registry is static, so it is emptied before scene 0 is
    // registered, and the scene must be registered before it can be loaded by its index. The
    // driver comes last because it is built on the finished runtime.
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::SceneManager::ClearRegistry();
        runtime = std::make_unique<Runtime>(Runtime::Options{&store, &clock, 1.0 / 30});
        engine::SceneManager::RegisterScene(0, "Demo", content::BuildDemoScene);
        engine::SceneManager::LoadSceneNow(0);
        driver = std::make_unique<Driver>(*runtime);
    }
    // Takes things down in reverse: the driver was built on the runtime, so it goes first. The
    // store dies with the fixture, so PlayerPrefs is given nullptr here, and the static registry
    // and stderr switch are put back for whichever test runs next.
    void TearDown() override {
        driver.reset();
        runtime.reset();
        platform::PlayerPrefs::Install(nullptr);
        engine::SceneManager::ClearRegistry();
        engine::Debug::SetStderrEnabled(true);
    }
    // Makes a new runner for each call but keeps the same driver, so line numbers start again at 1
    // while taps, objects and clock moves carry over. The name "test.txt" is what failure messages
    // begin with.
    ScriptResult Run(const std::string& script) {
        std::istringstream in(script);
        ScriptRunner runner(*driver);
        return runner.Run(in, "test.txt");
    }
    // The runtime gets the addresses of store and clock. Members are destroyed in reverse order of
    // declaration, so these two must stay declared above it to outlive it.
    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{platform::DateTime(2026, 1, 2, 3, 4, 5, platform::DateTimeKind::Utc)};
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Driver> driver;
};

TEST_F(ScriptTest, TapsExpectationsPrintsAndClock) {
    // The two taps address the same button, once by name and once by path, hence "Taps: 2". The
    // last line names an object that does not exist: if quit did not end the script there, that
    // tap would fail the run and r.ok would be false.
    ScriptResult r = Run(
        "# a comment line\n"
        "frames 2\n"
        "tap tapButton\n"
        "tap Canvas/tapButton   # a path works too\n"
        "expect counterText text \"Taps: 2\"\n"
        "expect tapButton interactable true\n"
        "expect tapButton active true\n"
        "wait 3\n"
        "print clockText\n"
        "clock +3600\n"
        "quit\n"
        "tap nothing-after-quit\n");
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.quit);
    // An assertion that ends the test, because the next line indexes the first element.
    ASSERT_EQ(r.printed.size(), 1u);
    EXPECT_EQ(r.printed[0], "clockText\tGame time: 3 s");
    // The clock starts at 03:04:05, and 3600 seconds make it 04:04:05. The frames and the
    // three-second wait add only seconds, so the hour stays 4.
    EXPECT_EQ(clock.UtcNow().Hour(), 4) << "an hour moved by clock, a few seconds by frames";
}

TEST_F(ScriptTest, FailuresNameTheLineTheObjectAndWhy) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // A failure reads as script name, line number, the command as written, then the reason. The
    // rows share one clock, and the last row's first move is accepted: it leaves the clock about
    // 19 hours short of the year 9000, so a year more is too much. A row added after it would
    // start from there. 3000000000 frames would still fit an unsigned 32-bit count but not a
    // signed one, so it tests the limit apart from 1e30.
    const Case cases[] = {
        {"tap missingButton\n", "test.txt:1: tap missingButton: no object with that name"},
        {"frames 1\nexpect counterText text \"Taps: 9\"\n", "test.txt:2: expect counterText text \"Taps: 9\": it is \"Taps: 0\""},
        {"expect counterText active false\n", "test.txt:1: expect counterText active false: it is true"},
        {"expect titleText interactable true\n", "test.txt:1: expect titleText interactable: the object has no button"},
        {"bounce\n", "test.txt:1: unknown command 'bounce'"},
        {"wait soon\n", "test.txt:1: wait needs a number of seconds"},
        {"print \"unclosed\n", "test.txt:1: a quote is not closed"},
        // Amounts no run can make, and moves that would take the clocks past what a date can hold.
        {"wait 1e300\n", "test.txt:1: wait 1e300: at most 31536000 seconds (a year) at a time"},
        {"wait inf\n", "test.txt:1: wait needs a number of seconds"},
        {"frames 1e30\n", "test.txt:1: frames 1e30: at most 100000000 at a time"},
        {"frames 3000000000\n", "test.txt:1: frames 3000000000: at most 100000000 at a time"},
        {"clock +1e300\n", "test.txt:1: clock +1e300: the clocks would leave 1970-01-01 to 9000-01-01 (UTC)"},
        {"clock +315569520000\n",
         "test.txt:1: clock +315569520000: the clocks would leave 1970-01-01 to 9000-01-01 (UTC)"},
        // Moves that are fine one by one but together pass the end (6974 years on from 2026).
        {"clock +220078000000\nclock +31536000\n",
         "test.txt:2: clock +31536000: the clocks would leave 1970-01-01 to 9000-01-01 (UTC)"},
    };
    for (const auto& c : cases) {
        ScriptResult r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.failure, c.failure);
    }
}

TEST_F(ScriptTest, ATapFailsOnAHiddenOrCoveredButton) {
    // Find gives the object itself, so the test can hide it behind the driver's back; Tap then has
    // to notice the state at the moment of the tap.
    engine::GameObject* button = Driver::Find("tapButton");
    button->SetActive(false);
    TapResult hidden = driver->Tap("tapButton");
    EXPECT_FALSE(hidden.ok);
    EXPECT_EQ(hidden.why, "tap tapButton: the object is hidden (inactive)");
    button->SetActive(true);

    // A popup's full-screen backdrop on a canvas above blocks the button under it.
    engine::GameObject* popup = engine::GameObject::CreateUI("Popup", nullptr);
    // The popup has no parent, so it is a canvas of its own next to the demo's. The higher
    // sortingOrder puts it in front, and the stretched backdrop fills it, so a touch anywhere on
    // the button meets the backdrop first.
    popup->AddComponent<engine::Canvas>()->sortingOrder = 10;
    engine::GameObject* backdrop = engine::GameObject::CreateUI("backdrop", popup);
    backdrop->rectTransform()->Stretch();
    backdrop->AddComponent<engine::Image>();
    TapResult covered = driver->Tap("tapButton");
    EXPECT_FALSE(covered.ok);
    // Only fragments are compared, so the rest of the sentence may change as long as it says the
    // button is covered and names what covers it.
    EXPECT_NE(covered.why.find("covered by"), std::string::npos) << covered.why;
    EXPECT_NE(covered.why.find("backdrop"), std::string::npos) << covered.why;

    // Hiding the parent is enough to take the backdrop out of the way, though the backdrop itself
    // was not switched off. The tap that follows shows that the earlier refusal came from the
    // popup alone.
    popup->SetActive(false);
    EXPECT_TRUE(driver->Tap("tapButton").ok);
}

TEST_F(ScriptTest, ADragMovesAFingerFromOnePointOfAnObjectToAnother) {
    // A 400-unit slider below the button; the finger starts at its left end.
    engine::GameObject* area = engine::GameObject::CreateUI("speedSlider", Driver::Find("Canvas"));
    area->rectTransform()->anchoredPosition = {0, -400};
    area->rectTransform()->sizeDelta = {400, 60};
    area->AddComponent<engine::Image>();
    auto* slider = area->AddComponent<engine::Slider>();
    // Points are counted in units from the object's centre. The slider is 400 wide, so -200 is its
    // left end and 100 lies 300 units from there: 300 / 400 = 0.75.
    ScriptResult moved = Run("drag speedSlider -200 0 100 0\n");
    ASSERT_TRUE(moved.ok) << moved.failure;
    EXPECT_NEAR(slider->value(), 0.75f, 0.001f) << "the finger was lifted three quarters along";

    struct Case {
        const char* script;
        const char* failure;
    };
    // A missing coordinate and one that is no number give the same message. Where the finger goes
    // down is checked against what lies on top at that point, so a start outside the slider is
    // refused and the object found there is named.
    const Case cases[] = {
        {"drag speedSlider 0 0 10\n", "test.txt:1: drag needs an object name and two points: NAME X1 Y1 X2 Y2"},
        {"drag speedSlider 0 0 10 far\n", "test.txt:1: drag needs an object name and two points: NAME X1 Y1 X2 Y2"},
        {"drag missingSlider 0 0 10 0\n", "test.txt:1: drag missingSlider: no object with that name"},
        {"drag speedSlider 0 0 1e9 0\n",
         "test.txt:1: drag speedSlider: the points lie within 2560 units of the object's centre"},
        // Above the slider lies the button: the finger would go down on that, not on the slider.
        {"drag speedSlider 0 200 10 200\n", "test.txt:1: drag speedSlider: a touch there reaches Canvas/tapButton"},
    };
    for (const auto& c : cases) {
        ScriptResult r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.failure, c.failure);
    }
}

TEST_F(ScriptTest, AdvanceUntilStopsWhenTheConditionHoldsOrTimeRunsOut) {
    int frames = 0;
    // The condition counts its own calls and first holds on the fifth. A count of exactly 5 shows
    // that it is not asked again once it has held.
    EXPECT_TRUE(driver->AdvanceUntil([&] { return ++frames >= 5; }, 10));
    EXPECT_EQ(frames, 5);
    // A condition that never holds must end in false instead of looping for ever.
    EXPECT_FALSE(driver->AdvanceUntil([] { return false; }, 1.0));
}

TEST_F(ScriptTest, AFolderIsNoScript) {
    // On Unix a folder can often be opened for reading and only the read fails, so the message has
    // to say outright that the path is a folder. It begins with the path just as it was passed in.
    const std::string folder = ::testing::TempDir();
    ScriptRunner runner(*driver);
    ScriptResult r = runner.RunFile(folder);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, folder + ": cannot open the script: it is a folder");
}

TEST(CommandLineTest, OptionsAndMistakes) {
    ParseResult ok = ParseCommandLine({"--headless", "--seconds", "5", "--fps", "60", "--data-dir", "/tmp/x",
                                       "--consent", "yes", "--clock", "2026-01-02T03:04:05"});
    // Must end the test on an error, since the lines below dereference optional values that a
    // failed parse may leave empty.
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_DOUBLE_EQ(*ok.options.seconds, 5);
    EXPECT_EQ(ok.options.fps, 60);
    EXPECT_EQ(*ok.options.dataDir, "/tmp/x");
    EXPECT_TRUE(*ok.options.consent);

    // Each list breaks one rule, and the error quotes the offending value where there is one.
    // "inf" and "nan" count as numbers here and fail the range check, whereas a script's "wait
    // inf" is told that it needs a number. The value "-1" is read as the value of --seconds, not
    // as another option. The third --clock row is one second past the last accepted moment.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--seconds", "5"}, "--seconds works with --headless"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--headless", "--seconds", "soon"}, "--seconds needs a number of seconds, not 'soon'"},
        {{"--consent", "maybe"}, "--consent takes yes or no, not 'maybe'"},
        {{"--fps", "0"}, "--fps needs a frame rate from 1 to 1000, not '0'"},
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        // Numbers no run can make: a frame or second count that does not fit, or none at all.
        {{"--headless", "--seconds", "inf"}, "--seconds takes 0 to 31536000 seconds (a year) of game time, not 'inf'"},
        {{"--headless", "--seconds", "nan"}, "--seconds takes 0 to 31536000 seconds (a year) of game time, not 'nan'"},
        {{"--headless", "--seconds", "1e300"},
         "--seconds takes 0 to 31536000 seconds (a year) of game time, not '1e300'"},
        {{"--headless", "--seconds", "-1"}, "--seconds takes 0 to 31536000 seconds (a year) of game time, not '-1'"},
        {{"--fps", "nan"}, "--fps needs a frame rate from 1 to 1000, not 'nan'"},
        {{"--fps", "inf"}, "--fps needs a frame rate from 1 to 1000, not 'inf'"},
        // An empty folder name would quietly mean the player's own save folder.
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        // Start moments outside the range the game's date arithmetic keeps to.
        {{"--clock", "9999-12-31T23:59:59Z"},
         "--clock takes a moment from 1970-01-01 to 9000-01-01 (UTC), not '9999-12-31T23:59:59Z'"},
        {{"--clock", "0001-01-01T00:00:00Z"},
         "--clock takes a moment from 1970-01-01 to 9000-01-01 (UTC), not '0001-01-01T00:00:00Z'"},
        {{"--clock", "9000-01-01T00:00:01Z"},
         "--clock takes a moment from 1970-01-01 to 9000-01-01 (UTC), not '9000-01-01T00:00:01Z'"},
        {{"--clock", "soon"}, "--clock needs an ISO-8601 moment such as 2026-01-02T03:04:05, not 'soon'"},
    };
    for (const auto& [args, error] : bad) EXPECT_EQ(ParseCommandLine(args).error, error) << args.back();
}

TEST(CommandLineTest, TheEdgesOfTheRangesAreAccepted) {
    // Both upper limits at once: 31536000 seconds at 1000 frames a second come to 31,536,000,000
    // frames, which no 32-bit counter holds.
    ParseResult longest = ParseCommandLine({"--headless", "--seconds", "31536000", "--fps", "1000"});
    ASSERT_EQ(longest.error, "");
    EXPECT_DOUBLE_EQ(*longest.options.seconds, 31536000);
    EXPECT_EQ(longest.options.fps, 1000);
    for (const char* moment : {"1970-01-01T00:00:00Z", "9000-01-01T00:00:00Z"}) {
        ParseResult edge = ParseCommandLine({"--clock", moment});
        ASSERT_EQ(edge.error, "") << moment;
        // The first 19 characters are the date and the time to the second, as in
        // 1970-01-01T00:00:00, so fractions and the zone suffix do not take part. Converting to
        // UTC first keeps the result independent of the machine's time zone.
        EXPECT_EQ(edge.options.clock->ToUniversalTime().ToIso().substr(0, 19), std::string(moment).substr(0, 19));
    }
}

}  // namespace
