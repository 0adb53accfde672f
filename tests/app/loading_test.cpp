/*
 * Drives the real loading scene through a headless runtime and checks what happens before the game
 * scene appears: the remote configuration, the progress bar and the consent screen. Each test sets
 * up the fake services, loads scene 0 and advances simulated time until the stub game scene is
 * there. The loader keeps state in static fields, so the fixture resets them, and tests that start
 * the game several times reset some of them again themselves. Preferences are kept in an in-memory
 * store that lasts through scene reloads, which lets a test look at a second start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/ConsentView.h"
#include "app/RemoteConfigManager.h"
#include "content/LoadingScene.h"
#include "core/Constants.h"
#include "core/StorageKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/engine/Application.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"

using namespace harness;

namespace {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        platform::Services::InstallHeadless();
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);  // the loading scene reads the language table
        // These statics outlive a test; left set, they would make the next one look like a restart
        // in the same process, which does not fetch again.
        RemoteConfigManager::serviceReady = false;
        RemoteConfigManager::IsRemoteConfigInit = false;
        core::Constants::GAMEUPDATE_DATA.reset();
        // Answers the consent question without a tap, so the other tests can run straight through.
        // The consent tests clear it to get the real panel.
        ConsentView::unattendedAnswer = true;
        runtime = std::make_unique<Runtime>(Runtime::Options{&store, nullptr, 1.0 / 30});
        driver = std::make_unique<Driver>(*runtime);
        engine::SceneManager::RegisterScene(0, "Loading", content::BuildLoadingScene);
        // The game scene is reduced to one named object, and InGameScene looks for exactly that
        // name.
        engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene&) { engine::GameObject::Create("GameRoot"); });
    }
    void TearDown() override {
        // The driver works on the runtime it was given, so it has to go first.
        driver.reset();
        runtime.reset();
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        ConsentView::unattendedAnswer.reset();
        core::Constants::GAMEUPDATE_DATA.reset();
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    bool InGameScene() { return Driver::Find("GameRoot") != nullptr; }
    platform::headless::FakeRemoteConfig& remote() { return *platform::headless::Installed().remoteConfig; }

    // Declared before the runtime, which holds a pointer to it, so it is also destroyed after it.
    platform::MemoryKeyValueStore store;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Driver> driver;
};

TEST_F(LoadingTest, AFetchedRecordIsInForceInTheGameScene) {
    // The values differ from the shipped ones: the multiplier is 1.25 here and 0.85 without a
    // remote record, so a match proves that the fetched record was applied.
    remote().RespondWith(platform::FetchResponse::Success(
        {{"earning_data", R"({"EARNING_MULTIPLIER":1.25,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.3})"}}));
    engine::SceneManager::LoadSceneNow(0);
    ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
    EXPECT_FLOAT_EQ(core::Constants::InstalledGameUpdateData().EARNING_MULTIPLIER, 1.25f);
    EXPECT_FLOAT_EQ(core::Constants::InstalledGameUpdateData().SPARK_PLUG_DEFAULT_PERCENT, 0.3f);
    EXPECT_TRUE(engine::Debug::CapturedContains("Fetch completed successfully!"));
    EXPECT_TRUE(engine::Debug::CapturedContains("Game continue with remote value"));
    EXPECT_EQ(platform::headless::Installed().ads->appKey(), core::Constants::AdvertisingAppKey());
}

TEST_F(LoadingTest, AFailedFetchOrABadRecordKeepsTheShippedValues) {
    // Two ways to end up without a usable record: the fetch itself fails, or it succeeds but
    // delivers text that cannot be parsed. Both must still lead into the game.
    const platform::FetchResponse responses[] = {
        platform::FetchResponse::Failure("network down"),
        platform::FetchResponse::Success({{"earning_data", "this is not json"}}),
    };
    for (const auto& response : responses) {
        // Each round has to count as a first start, or the second response would never be
        // requested.
        RemoteConfigManager::serviceReady = false;
        RemoteConfigManager::IsRemoteConfigInit = false;
        core::Constants::GAMEUPDATE_DATA.reset();
        remote().RespondWith(response);
        engine::SceneManager::LoadSceneNow(0);
        ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
        EXPECT_FLOAT_EQ(core::Constants::InstalledGameUpdateData().EARNING_MULTIPLIER, 0.85f);
    }
    // Checked after the loop, because the captured log covers both rounds and each line may come
    // from either of them.
    EXPECT_TRUE(engine::Debug::CapturedContains("Fetch failed for unknown reason"));
    EXPECT_TRUE(engine::Debug::CapturedContains("the shipped values stay in force"));
}

TEST_F(LoadingTest, AFailedFetchLogsItsCauseBesideTheUsualLine) {
    const std::string causes[] = {
        "the request timed out: Operation timed out after 4000 milliseconds with 0 bytes received",
        "the server answered HTTP 503",
        "the remote configuration document cannot be read: JSON parse error",
        "the remote configuration address is not http or https",
    };
    for (const std::string& cause : causes) {
        SCOPED_TRACE(cause);
        RemoteConfigManager::serviceReady = false;
        RemoteConfigManager::IsRemoteConfigInit = false;
        // A fresh capture for each cause: the search below takes the first match, which would
        // otherwise be the line of an earlier round.
        engine::Debug::BeginCapture();
        remote().RespondWith(platform::FetchResponse::Failure(cause));
        engine::SceneManager::LoadSceneNow(0);
        ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
        const std::vector<std::string>& lines = engine::Debug::Captured();
        const auto usual = std::find(lines.begin(), lines.end(), "Fetch failed for unknown reason");
        ASSERT_NE(usual, lines.end());
        // Makes sure there is a following line before it is read; the cause must come directly
        // after the usual message, not just somewhere in the log.
        ASSERT_NE(usual + 1, lines.end());
        EXPECT_EQ(*(usual + 1), "Fetch failure cause: " + cause);
    }
}

TEST_F(LoadingTest, AFailedDependencyCheckGoesOnWithTheShippedValuesAfterAShortWait) {
    remote().SetDependencyStatus(platform::DependencyStatus::UnavailableOther);
    engine::SceneManager::LoadSceneNow(0);
    // Still loading after 2.5 s shows that there is a wait, and arriving within the next 5 s shows
    // that it ends. No request may go out when the dependencies are unavailable.
    EXPECT_FALSE(driver->AdvanceUntil([&] { return InGameScene(); }, 2.5));
    EXPECT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 5));
    EXPECT_EQ(remote().requestsSent(), 0);
}

TEST_F(LoadingTest, ARestartInTheSameProcessDoesNotFetchAgain) {
    engine::SceneManager::LoadSceneNow(0);
    ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
    int fetches = remote().requestsSent();
    engine::SceneManager::LoadScene(0);
    // LoadScene only asks for the change, and this frame carries it out. The check that the game
    // scene is gone keeps the next wait from being satisfied by the old one.
    driver->Frames(1);
    ASSERT_FALSE(InGameScene());
    ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
    // Only the count is compared, so the test holds however many requests the first start needed.
    EXPECT_EQ(remote().requestsSent(), fetches);
}

TEST_F(LoadingTest, TheProgressBarCreepsUpToFourTenthsBeforeTheLoadStarts) {
    engine::SceneManager::LoadSceneNow(0);
    engine::Image* fill = Driver::Find("progressBar/fill")->GetComponent<engine::Image>();
    driver->Seconds(1);
    // One second at 0.01 a second gives 0.01; the tolerance leaves room for a frame more or less.
    EXPECT_NEAR(fill->fillAmount(), 0.01f, 0.002f) << "0.01 a second of real time";
    // Set just below the limit to save 40 seconds of creeping. Half a second more would give 0.399
    // + 0.005 = 0.404, so reading exactly 0.4 proves the stop.
    fill->SetFillAmount(0.399f);
    driver->Seconds(0.5);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
}

TEST_F(LoadingTest, TheConsentIsAskedOnceAndKeptUnderItsThreeKeys) {
    ConsentView::unattendedAnswer.reset();
    engine::SceneManager::LoadSceneNow(0);
    driver->Frames(2);
    EXPECT_NE(Driver::Find("consentPanel"), nullptr) << "shown at the first start";
    EXPECT_FALSE(driver->AdvanceUntil([&] { return InGameScene(); }, 3)) << "nothing loads before the answer";
    // The message after the assertion is evaluated only on failure, so the button is normally
    // tapped once.
    ASSERT_TRUE(driver->Tap("acceptAllButton")) << driver->Tap("acceptAllButton").why;
    ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10));
    EXPECT_EQ(store.GetInt(core::StorageKeys::GDPR_ANALYTICS_ON), 1);
    EXPECT_EQ(store.GetInt(core::StorageKeys::GDPR_ADVERT_ON), 1);
    EXPECT_EQ(store.GetInt(core::StorageKeys::GDPR_HAS_USER_CONSENTED), 1);

    // The store keeps the three keys through the reload, and the loading scene must find them and
    // leave the panel out.
    engine::SceneManager::LoadScene(0);
    driver->Frames(2);
    EXPECT_EQ(Driver::Find("consentPanel"), nullptr) << "not asked again";
}

// Nothing is agreed to by default: the boxes start empty, and "Continue with my choice" keeps
// exactly the boxes the player ticked.
TEST_F(LoadingTest, TheConsentBoxesStartEmptyAndContinueKeepsOnlyWhatWasTicked) {
    struct Case {
        std::vector<const char*> ticked;
        int analytics;
        int ads;
    };
    // All four combinations of the two boxes, so a box that writes the other's key or both keys
    // shows up.
    const Case cases[] = {
        {{}, 0, 0},
        {{"analyticsRow/box"}, 1, 0},
        {{"adsRow/box"}, 0, 1},
        {{"analyticsRow/box", "adsRow/box"}, 1, 1},
    };
    ConsentView::unattendedAnswer.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ticked.size() << " ticked, analytics " << c.analytics);
        // Forgets the answer of the previous round; with it still stored, the panel would not
        // appear again.
        store.DeleteAll();
        engine::SceneManager::LoadSceneNow(0);
        driver->Frames(2);
        for (const char* row : {"analyticsRow/box", "adsRow/box"}) {
            engine::GameObject* box = Driver::Find(row);
            ASSERT_NE(box, nullptr) << row;
            // Looked at before any tap, so a box that starts ticked is caught even in the rounds
            // that would tick it anyway.
            EXPECT_FALSE(box->GetComponent<engine::Toggle>()->isOn()) << row << " starts ticked";
        }
        for (const char* box : c.ticked) ASSERT_TRUE(driver->Tap(box)) << driver->Tap(box).why;
        TapResult tap = driver->Tap("continueButton");
        ASSERT_TRUE(tap) << tap.why;
        ASSERT_TRUE(driver->AdvanceUntil([&] { return InGameScene(); }, 10)) << "the game goes on";
        // The default of -1 tells a key that was never written from a stored 0: a refusal has to
        // be recorded, not just left out.
        EXPECT_EQ(store.GetInt(core::StorageKeys::GDPR_ANALYTICS_ON, -1), c.analytics);
        EXPECT_EQ(store.GetInt(core::StorageKeys::GDPR_ADVERT_ON, -1), c.ads);
        // Set to 1 even when no box was ticked: it records that the question was answered, not
        // that anything was agreed to.
        EXPECT_EQ(store.GetInt(core::StorageKeys::GDPR_HAS_USER_CONSENTED, -1), 1);
    }
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap: one from 0 to 10
    // and one from 10 to 20 fail the test 10 < 10.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(LoadingTest, TheConsentCardSitsUnderTheGamesLogoAndNameWhichNothingCovers) {
    ConsentView::unattendedAnswer.reset();
    engine::SceneManager::LoadSceneNow(0);
    driver->Frames(2);
    const engine::Rect screen = Driver::Find("LoadingCanvas")->rectTransform()->worldRect();
    const engine::Rect card = Driver::Find("consentPanel/card")->rectTransform()->worldRect();
    // The list is in drawing order, so an item further back in it lies on top of those before it.
    const std::vector<engine::UIDrawItem> drawn = engine::BuildUIDrawList();
    for (const char* path : {"consentPanel/logo", "consentPanel/titleText"}) {
        SCOPED_TRACE(path);
        engine::GameObject* piece = Driver::Find(path);
        ASSERT_NE(piece, nullptr) << "the consent screen shows the game's mark";
        const engine::Rect rect = piece->rectTransform()->worldRect();
        // Y grows upwards, so the piece's lower edge must be at or above the card's upper edge.
        EXPECT_GE(rect.yMin(), card.yMax()) << "above the card";
        EXPECT_TRUE(rect.xMin() >= screen.xMin() && rect.xMax() <= screen.xMax() &&
                    rect.yMax() <= screen.yMax())
            << "on the screen";
        // Whatever is drawn after it (a dimming layer, the card) must not lie over it.
        auto at =
            std::find_if(drawn.begin(), drawn.end(), [&](const auto& item) { return item.object == piece; });
        ASSERT_NE(at, drawn.end()) << "drawn";
        // Starts after the piece itself. Logo and title are checked against each other too, since
        // whichever is drawn first meets the other one here.
        for (auto later = at + 1; later != drawn.end(); ++later) {
            // Hidden or fully transparent items cannot cover anything and are passed over.
            if (later->visible && later->alpha > 0) {
                EXPECT_FALSE(Overlap(later->worldRect, rect)) << later->object->name() << " covers it";
            }
        }
    }
}

}  // namespace
