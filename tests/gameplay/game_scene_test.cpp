// The game scene booted headless: the start routine, the tap on a part card, the per-second loop
// and the back key, driven through the real scene content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/EventSystemUtility.h"
#include "app/GameStartFromHere.h"
#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "content/GameScene.h"
#include "content/VehicleStage.h"
#include "content/Widgets.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/PrestigeData.h"
#include "core/ServerConfig.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "debug/DebugScreenVIew.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/VehicleManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/sdk/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/SettingView.h"

using namespace harness;
namespace keys = core::StorageKeys;

namespace {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        platform::Services::InstallHeadless();
        engine::SceneManager::ClearRegistry();
        engine::Application::SetAssetsPath(GEARLOFT_ASSETS_DIR);
        core::Constants::SetData(core::ServerConfig{});
        core::Constants::GAMEUPDATE_DATA.reset();
        core::PrestigeData::IsPrestigeUsed = false;
        platform::Clock::Install(&clock);
        runtime = std::make_unique<Runtime>(Runtime::Options{&store, &clock, 1.0 / 30});
        driver = std::make_unique<Driver>(*runtime);
        engine::SceneManager::RegisterScene(1, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
    }
    void TearDown() override {
        driver.reset();
        runtime.reset();
        core::TextLookup::Install(nullptr);
        platform::Clock::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        platform::Services::Reset();
        engine::SceneManager::ClearRegistry();
        core::Constants::SetData(core::GameConfig{});
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }

    // Loads the game scene and runs frames until the start routine has handed over.
    void Boot() {
        engine::SceneManager::LoadSceneNow(1);
        ASSERT_TRUE(driver->AdvanceUntil([] { return Start() && Start()->finished(); }, 5)) << "the start never ended";
    }
    static GameStartFromHere* Start() {
        engine::GameObject* game = Driver::Find("GameScene");
        return game ? game->GetComponent<GameStartFromHere>() : nullptr;
    }
    static GamePlayView* View() { return GamePlayView::Instance; }
    // Runs frames until the per-second step has just run, so the next one is a second away.
    void JustAfterTheSecondStep() {
        const float before = Db().prestigeData.prestigeTime;
        ASSERT_TRUE(driver->AdvanceUntil([&] { return Db().prestigeData.prestigeTime != before; }, 2));
    }
    static core::GameDatabase& Db() { return *core::GameManager::Instance->gameDatabase; }
    static std::string TextOf(const char* path) {
        engine::GameObject* o = Driver::Find(path, true);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Local)};
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Driver> driver;
};

TEST_F(GameSceneTest, FirstStartWritesTheDefaultsOnceAndHandsOverInputLast) {
    engine::SystemInfo::Set(8192, 720, 1280);
    engine::SceneManager::LoadSceneNow(1);
    // Input stays off while the start routine builds the game.
    bool inputSeenWhileBuilding = false;
    runtime->Frame();
    runtime->Frame();
    for (int i = 0; i < 10 && !Start()->finished(); ++i) {
        if (EventSystemUtility::IsInputActive()) inputSeenWhileBuilding = true;
        runtime->Frame();
    }
    ASSERT_TRUE(driver->AdvanceUntil([] { return Start()->finished(); }, 5));
    EXPECT_FALSE(inputSeenWhileBuilding);
    EXPECT_TRUE(EventSystemUtility::IsInputActive());
    EXPECT_TRUE(core::GameManager::Instance->isGameInitialized);

    EXPECT_FLOAT_EQ(store.GetFloat(keys::SOUND, -1), 90);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::MUSIC, -1), 170);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::CAR_ROTATION_SPEED, -1), 16);
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_LANDSCAPE, -1), 1);
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_CAR, -1), 0);
    EXPECT_EQ(store.GetString(keys::FREE_2X_SPEED_TIME), store.GetString(keys::FREE_TIME_TRAVEL_TIME));
    EXPECT_EQ(store.GetString(core::Constants::APP_LOCAL_VERSION_KEY), "1.0");

    // A value the player changed survives the next start.
    store.SetFloat(keys::SOUND, 30);
    store.SetInt(keys::TUTORIAL_CAR, 1);
    Boot();
    EXPECT_FLOAT_EQ(store.GetFloat(keys::SOUND, -1), 30);
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_CAR, -1), 1);
    engine::SystemInfo::Set(4096, 720, 1280);
}

// Loaded while the loading screen shows, the game scene is built a step a frame, the progress
// rising with each; nothing of it wakes until the whole of it is built, and then it starts as the
// scene built at once does.
TEST_F(GameSceneTest, TheGameSceneIsBuiltOverSeveralFramesAndWakesOnlyWhenWhole) {
    std::vector<engine::SceneStage> stages = content::GameSceneStages();
    ASSERT_GT(stages.size(), 2u);
    engine::Scene* building = nullptr;
    stages.push_back([&](engine::Scene& scene) { building = &scene; });
    engine::SceneManager::RegisterScene(1, "Game", stages);
    auto load = engine::SceneManager::LoadSceneAsync(1);
    load->allowSceneActivation = false;

    std::vector<float> progress;
    for (size_t i = 0; i < stages.size(); ++i) {
        runtime->Frame();
        progress.push_back(load->progress());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), 0.2f) << "one step of many in the first frame";
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    ASSERT_NE(building, nullptr);
    std::function<int(const engine::GameObject&)> awake = [&](const engine::GameObject& o) {
        int n = 0;
        for (const auto& c : o.components()) n += c->awoken() ? 1 : 0;
        for (const auto& child : o.children()) n += awake(*child);
        return n;
    };
    int awakeBeforeActivation = 0;
    for (const auto& root : building->rootObjects()) awakeBeforeActivation += awake(*root);
    EXPECT_EQ(awakeBeforeActivation, 0);
    EXPECT_EQ(Start(), nullptr) << "the game scene is not the active one yet";

    load->allowSceneActivation = true;
    ASSERT_TRUE(driver->AdvanceUntil([] { return Start() && Start()->finished(); }, 5)) << "the start never ended";
    EXPECT_TRUE(load->isDone());
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->isInitialized);
    EXPECT_TRUE(core::GameManager::Instance->isGameInitialized);
}

// A clock at the calendar's first moment has no yesterday for the free boosts: the start says so
// and goes on, with the boosts counted from that first moment.
TEST_F(GameSceneTest, AClockWithNoDayBeforeItStillStartsTheGame) {
    clock.Set(platform::DateTime::MinValue().WithKind(platform::DateTimeKind::Utc));
    Boot();
    EXPECT_TRUE(core::GameManager::Instance->isGameInitialized);
    EXPECT_TRUE(engine::Debug::CapturedContains("which has no day before it"));
    EXPECT_EQ(store.GetString(keys::FREE_TIME_TRAVEL_TIME), "Monday, 01 January 0001 00:00:00");
    EXPECT_EQ(store.GetString(keys::FREE_2X_SPEED_TIME), store.GetString(keys::FREE_TIME_TRAVEL_TIME));
}

TEST_F(GameSceneTest, ATapBuysCellsOnlyWhileTheBalanceIsAboveTheCost) {
    Boot();
    core::BodyPart& tires = Db().GetBodyPart(core::ElementType::TIRES);
    ASSERT_EQ(tires.cellAddMultiplier, 10);
    MyCurrancy::Coin cost = tires.data->GetCurrentCost();
    cost.Multiplay(int32_t{10});
    MyCurrancy::Coin before = Db().totalUserCells;

    ASSERT_TRUE(driver->Tap("TIRES/buttonView").ok);
    driver->Frames(2);
    EXPECT_EQ(tires.data->currentTotalActiveCells, 10);
    EXPECT_EQ(Db().totalUserCells, before - cost);
    EXPECT_EQ(TextOf("TIRES/rangeTextView"), "10");
    // Ten cells produce: the production is recomputed at once.
    EXPECT_GT(Db().cellPerSecond.CompareTo(MyCurrancy::Coin(core::Constants::DEFAULT_UNIT_GENERAION_PER_SECOND)), 0);

    // A balance exactly equal to the cost buys nothing.
    MyCurrancy::Coin next = tires.data->GetCurrentCost();
    next.Multiplay(int32_t{10});
    Db().totalUserCells = next;
    View()->RefreshWholeUI(true);
    driver->Frames(1);
    EXPECT_TRUE(Driver::Find("TIRES/buttonView")->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(driver->Tap("TIRES/buttonView").ok);
    driver->Frames(2);
    EXPECT_EQ(tires.data->currentTotalActiveCells, 10);
    EXPECT_EQ(Db().totalUserCells, next);
}

// A tap the balance cannot pay for reads light on slate, with the very look of the upgrade rows'
// buttons (never the engine's dim tint over dark ink on amber); paid for again, it is amber again.
TEST_F(GameSceneTest, AnUnaffordableCardButtonReadsLightOnSlateLikeTheUpgradeRows) {
    Boot();
    engine::GameObject* overlay = Driver::Find("TIRES/buttonView/buttonDisableImage", true);
    ASSERT_NE(overlay, nullptr);
    const engine::Color slate = overlay->GetComponent<engine::Image>()->color;
    engine::GameObject* rowOverlay = Driver::Find("upgradeCellRowTemplate/buttonView/buttonDisableImage", true);
    ASSERT_NE(rowOverlay, nullptr);
    EXPECT_EQ(rowOverlay->GetComponent<engine::Image>()->color, slate);
    auto ink = [](const char* path) { return Driver::Find(path, true)->GetComponent<engine::Graphic>()->color; };
    const char* marks[] = {"TIRES/buttionSmallTextView", "TIRES/buttonLargeTextView", "TIRES/Image-Cell"};

    Db().totalUserCells = MyCurrancy::Coin(std::int64_t{0});
    driver->Seconds(1.1);  // the affordability check of every second
    EXPECT_FALSE(Driver::Find("TIRES/buttonView")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(overlay->activeSelf());
    for (const char* mark : marks) EXPECT_EQ(ink(mark), content::kDisabledInk) << mark;

    Db().totalUserCells = MyCurrancy::Coin(std::int64_t{1'000'000});
    driver->Seconds(1.1);
    EXPECT_TRUE(Driver::Find("TIRES/buttonView")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(overlay->activeSelf());
    for (const char* mark : marks) EXPECT_EQ(ink(mark), theme::palette::textOnPrimary) << mark;
}

// The card shows the cells held out of the capacity with a bar of the part's own fill, and a
// locked card's requirement line reads light on its dark well.
TEST_F(GameSceneTest, ACardShowsItsFillOutOfTheCapacityAndALockedCardReadsLight) {
    Boot();
    core::BodyPart& tires = Db().GetBodyPart(core::ElementType::TIRES);
    const std::string capacity = "/ " + std::to_string(tires.data->cellmaxLimit());
    auto fill = [] {
        return Driver::Find("TIRES/progressFillBar", true)->GetComponent<engine::Image>()->fillAmount();
    };
    EXPECT_EQ(TextOf("TIRES/rangeMaxTextView"), capacity);
    EXPECT_FLOAT_EQ(fill(), 0);
    // The wiring waits for ten tires: the "not yet" colour is light, never the dark one written
    // for a light ground.
    const std::string required = TextOf("POWER_DISTRIBUTION/unlockDescriptionText");
    EXPECT_NE(required.find("<color=#C9D4E0>10 "), std::string::npos) << required;
    EXPECT_EQ(required.find("#3E4142"), std::string::npos) << required;

    ASSERT_TRUE(driver->Tap("TIRES/buttonView").ok);
    driver->Frames(2);
    EXPECT_EQ(TextOf("TIRES/rangeTextView"), "10");
    EXPECT_EQ(TextOf("TIRES/rangeMaxTextView"), capacity);
    EXPECT_FLOAT_EQ(fill(), 10.0f / static_cast<float>(tires.data->cellmaxLimit()));
    // The tap's sweep is its own bar; once it is over, the part's fill stays.
    driver->Frames(30);
    EXPECT_FLOAT_EQ(fill(), 10.0f / static_cast<float>(tires.data->cellmaxLimit()));
}

TEST_F(GameSceneTest, EverySecondPaysTheProductionTimesTheFactorAndPrestigeGrows) {
    Boot();
    driver->Frames(2);
    EXPECT_EQ(TextOf("speed2xTextView"), "2.00x");
    float prestigeTimeBefore = Db().prestigeData.prestigeTime;
    MyCurrancy::Coin balance = Db().totalUserCells;
    driver->Seconds(1.0);
    MyCurrancy::Coin paid = Db().totalUserCells - balance;
    MyCurrancy::Coin expected = Db().cellPerSecond;
    expected.Multiplay(2.0f);
    EXPECT_EQ(paid, expected);
    EXPECT_FLOAT_EQ(Db().prestigeData.prestigeTime, prestigeTimeBefore + 1);

    // Double speed adds one to the prestige multiplier, and the factor falls back the frame after.
    Db().gameData.timerFor2xValue = 0.5f;
    driver->Frames(1);
    EXPECT_EQ(TextOf("speed2xTextView"), "4.00x");
    driver->Seconds(1.0);
    EXPECT_EQ(TextOf("speed2xTextView"), "2.00x");
    EXPECT_EQ(Db().gameData.timerFor2xValue, 0.0f);

    // At each whole multiple of the limit the prestige value grows by one increment.
    Db().prestigeData.prestigeTime = static_cast<float>(core::Constants::PRESTIGE_TIME_LIMIT) - 1;
    float value = Db().prestigeData.prestigeValue;
    driver->Seconds(1.0);
    EXPECT_FLOAT_EQ(Db().prestigeData.prestigeValue, value + core::Constants::PRESTIGE_VALUE_INCREMENT);
}

TEST_F(GameSceneTest, ABalanceAtTheTopOfItsRangeKeepsItsValueAndTheStepGoesOn) {
    Boot();
    MyCurrancy::Coin top(core::Decimal::MaxValue());
    Db().totalUserCells = top;
    MyCurrancy::Coin lifetime = Db().lifetimeUserCells;
    driver->Seconds(2.0);
    EXPECT_EQ(Db().totalUserCells, top);
    EXPECT_NE(Db().lifetimeUserCells, lifetime);  // the rest of the step still ran
    EXPECT_EQ(store.GetString(keys::USER_TOTAL_CELL), top.ToString());
    int warnings = 0;
    for (const auto& line : engine::Debug::Captured())
        if (line.find("largest value") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// ---------------------------------------------------------------- balance labels

// The tabs listen again once the shown vehicle's model has risen.
bool ModelRisen() {
    const GamePlayView* view = GamePlayView::Instance;
    return view->currentCarVehicleInfo &&
           view->currentCarVehicleInfo->vehicleType == view->vehicleTypeForBoosts;
}

// One way of spending or granting: what the player is given first, what they do, and which
// balance it changes.
struct BalanceChange {
    const char* name;
    int64_t cells;
    int diamonds;
    std::function<void(Driver&)> prepare;  // opens what the action needs
    std::function<void(Driver&)> act;
    bool changesDiamonds;
};

void PrintTo(const BalanceChange& change, std::ostream* out) {
    *out << change.name;
}

void TapOrFail(Driver& driver, const char* path) {
    TapResult tap = driver.Tap(path);
    ASSERT_TRUE(tap.ok) << tap.why;
}

void ShowDebugScreen(Driver&) {
    UIScreenManager::UIManagerExtension::Display(UIScreenManager::UIManager::GetScreen<DebugScreenVIew>());
}

const BalanceChange kBalanceChanges[] = {
    {"PartTap", 0, 0, nullptr, [](Driver& d) { TapOrFail(d, "TIRES/buttonView"); }, false},
    {"SparkPlug", 0, 0, nullptr, [](Driver& d) { TapOrFail(d, "sparkPlugButtonView"); }, false},
    {"Upgrade", 1'000'000'000, 0, [](Driver& d) { TapOrFail(d, "updatesScrollButton"); },
     [](Driver& d) { TapOrFail(d, "upgradesScrollView/Repeatable Upgrade/buttonView"); }, false},
    {"VehicleForCells", core::Constants::SPORTS_CAR_UNLOCK_COST + int64_t{1000}, 0,
     [](Driver& d) { TapOrFail(d, "sportsCarScrollButton"); },
     [](Driver& d) { TapOrFail(d, "unlockSportsCarButtonview"); }, false},
    {"VehicleForDiamonds", 0, core::Constants::MOTORCYCLE_UNLOCK_DIAMONDS + 5,
     [](Driver& d) { TapOrFail(d, "motorCycleScrollButton"); },
     [](Driver& d) { TapOrFail(d, "unlockMotorCycleButtonDiamondsview"); }, true},
    {"TesterCells", 0, 0, ShowDebugScreen, [](Driver& d) { TapOrFail(d, "addMillionButton"); }, false},
    {"TesterDiamonds", 0, 0, ShowDebugScreen, [](Driver& d) { TapOrFail(d, "addDiamondsButton"); }, true},
};

class BalanceLabelTest : public GameSceneTest, public ::testing::WithParamInterface<BalanceChange> {};

TEST_P(BalanceLabelTest, TheLabelShowsTheNewBalanceInTheFrameItChanges) {
    const BalanceChange& change = GetParam();
    Boot();
    ASSERT_TRUE(driver->AdvanceUntil(ModelRisen, 5));
    if (change.cells > 0) Db().totalUserCells = MyCurrancy::Coin(change.cells);
    if (change.diamonds > 0) Db().gameData.userDiamonds = change.diamonds;
    if (change.prepare) change.prepare(*driver);
    JustAfterTheSecondStep();

    const float secondStep = Db().prestigeData.prestigeTime;
    const MyCurrancy::Coin cells = Db().totalUserCells;
    const int diamonds = Db().gameData.userDiamonds;
    change.act(*driver);
    auto changed = [&] {
        return change.changesDiamonds ? Db().gameData.userDiamonds != diamonds : Db().totalUserCells != cells;
    };
    ASSERT_TRUE(driver->AdvanceUntil(changed, 0.9)) << "the action changed no balance";
    ASSERT_EQ(Db().prestigeData.prestigeTime, secondStep) << "the per-second step ran in between";

    EXPECT_EQ(TextOf("totalUserCellsTextView"), Db().totalUserCells.ToStringInCurrancy());
    EXPECT_EQ(TextOf("totalUserdDiamondsTextView"), std::to_string(Db().gameData.userDiamonds));
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfSpendingOrGranting, BalanceLabelTest, ::testing::ValuesIn(kBalanceChanges),
                         [](const ::testing::TestParamInfo<BalanceChange>& param) {
                             return param.param.name;
                         });

// Vehicles unlocked in an earlier session show no lock on their tab from the first frame of the
// next one, before any vehicle is picked.
TEST_F(GameSceneTest, EveryVehicleTabShowsItsLockStateFromTheStart) {
    Boot();
    core::GameData& data = Db().gameData;
    data.unlockedSportsCar = 1;
    data.unlockedMotorCycle = 0;
    data.unlockedAutonomousCar = 1;
    data.unlockedHelicopter = 0;
    data.unlockedYacht = 1;
    Db().SaveGameData();
    Boot();
    struct Case {
        const char* tab;
        bool unlocked;
    };
    const Case cases[] = {
        {"sedanCarScrollButton", true},    {"sportsCarScrollButton", true},
        {"motorCycleScrollButton", false}, {"autonomousCarScrollButton", true},
        {"helicopterScrollButton", false}, {"yachtScrollButton", true},
    };
    for (const Case& c : cases) {
        engine::GameObject* lock = Driver::Find(std::string(c.tab) + "/lockImage", true);
        ASSERT_NE(lock, nullptr) << c.tab;
        EXPECT_EQ(lock->activeSelf(), !c.unlocked) << c.tab;
    }
}

// A spark payout that the balance cannot take is left out; the tap itself (its count, the tip)
// goes on, and the player's log gets one line about it, not one a tap.
TEST_F(GameSceneTest, ASparkTapAtTheTopOfTheBalanceSkipsThePayoutAndStillCompletesTheTip) {
    store.SetInt(keys::TUTORIAL_CAR, 1);  // the spark-plug tip is the one on show
    Boot();
    ASSERT_EQ(store.GetInt(keys::TUTORIAL_SPARK_PLUG, 0), 0);
    const MyCurrancy::Coin top(core::Decimal::MaxValue());
    Db().totalUserCells = top;
    Db().gameData.cellProductionOnTapPercent = 60;  // a payout of whole cells, which cannot round away
    JustAfterTheSecondStep();
    const float secondStep = Db().prestigeData.prestigeTime;
    const MyCurrancy::Coin lifetime = Db().lifetimeUserCells;
    const int taps = View()->sparkCount;
    const size_t logged = engine::Debug::Captured().size();
    for (int i = 0; i < 3; ++i) TapOrFail(*driver, "sparkPlugButtonView");

    ASSERT_EQ(Db().prestigeData.prestigeTime, secondStep) << "the per-second step ran in between";
    EXPECT_EQ(Db().totalUserCells, top);
    EXPECT_EQ(Db().lifetimeUserCells, lifetime) << "a payout left out of the balance is not counted either";
    EXPECT_EQ(View()->sparkCount, taps + 3);
    EXPECT_EQ(store.GetInt(keys::TUTORIAL_SPARK_PLUG, 0), 1) << "the tip completes";
    int skipped = 0;
    const std::vector<std::string>& lines = engine::Debug::Captured();
    for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(logged); line != lines.end(); ++line) {
        EXPECT_EQ(line->find("Exception"), std::string::npos) << *line;
        if (line->find("spark") != std::string::npos) ++skipped;
    }
    EXPECT_EQ(skipped, 1);
}

TEST_F(GameSceneTest, TheBackKeyAsksToLeaveAndNoKeepsPlaying) {
    Boot();
    driver->PressEscape();
    driver->Frames(2);
    auto* popup = UIScreenManager::UIManager::GetScreen<PopupView>();
    EXPECT_TRUE(popup->IsScreenActive());
    EXPECT_TRUE(GamePlayView::exitFromGame);
    ASSERT_TRUE(driver->Tap("noButton").ok);
    driver->Seconds(0.5);
    EXPECT_FALSE(popup->IsScreenActive());
    EXPECT_FALSE(GamePlayView::exitFromGame);
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(GameSceneTest, APrestigeRestartKeepsTheDiamondsAndStartsTheCellsAgain) {
    Boot();
    Db().gameData.userDiamonds = 77;
    Db().totalUserCells = MyCurrancy::Coin(int64_t{123456789});
    Db().SaveGameData();
    Db().SaveUserTotalCells();
    // The restart loads scene 0; here it is the game scene itself.
    engine::SceneManager::RegisterScene(0, "Game", [](engine::Scene& s) { content::BuildGameScene(s); });
    View()->DoPrestige();
    EXPECT_TRUE(core::PrestigeData::IsPrestigeUsed);
    ASSERT_TRUE(driver->AdvanceUntil(
        [] { return !core::PrestigeData::IsPrestigeUsed && Start() && Start()->finished(); }, 5));
    EXPECT_EQ(Db().gameData.userDiamonds, 77);
    // Cells start again from the starting balance (plus the production of the first second).
    EXPECT_GE(Db().totalUserCells, MyCurrancy::Coin(core::Constants::DEFAULT_UNITS));
    EXPECT_LE(Db().totalUserCells, MyCurrancy::Coin(core::Constants::DEFAULT_UNITS + 10));
    EXPECT_EQ(Db().prestigeData.numberOfTimesPrestigeUsed, 1);
    EXPECT_GE(Db().prestigeData.prestigeTime, 180.0f);
}

TEST_F(GameSceneTest, AStartAfterAResetWritesEveryDefaultAgainAndStartsTheBalancesAfresh) {
    // The confirmed reset left only the consent answers, and its flag for this start.
    store.SetInt("GDPR_HasUserConsented", 1);
    store.SetString(keys::USER_TOTAL_CELL, "999999");  // written again by the leaving game
    SettingView::resetProgress = true;
    Boot();
    EXPECT_FALSE(SettingView::resetProgress);
    EXPECT_EQ(store.GetInt("GDPR_HasUserConsented", 0), 1);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::MUSIC, -1), 170);
    EXPECT_LE(Db().totalUserCells, MyCurrancy::Coin(core::Constants::DEFAULT_UNITS + 10));
}

TEST_F(GameSceneTest, TheOfflineScreenWaitsForTheFirstTireCell) {
    // Three hours away with no tire cell: nothing is offered.
    store.SetString(keys::OFFLINE_GAME_TIME, clock.LocalNow().AddSeconds(-3 * 3600).ToString("MM/dd/yyyy HH:mm:ss"));
    int offers = 0;
    engine::SceneManager::LoadSceneNow(1);
    core::GameManager::Instance->displayOfflineEnergyView = [&offers] { ++offers; };
    ASSERT_TRUE(driver->AdvanceUntil([] { return Start() && Start()->finished(); }, 5));
    EXPECT_EQ(offers, 0);

    // With one cell in the tires the same absence is offered at the next start (written after the
    // old scene stored its own time of leaving).
    engine::SceneManager::LoadSceneNow(1);
    runtime->Frame();
    store.SetInt(keys::PartKey("TIRES", keys::PART_CURRENT_TOTAL_ACTIVE_CELLS), 1);
    store.SetString(keys::OFFLINE_GAME_TIME, clock.LocalNow().AddSeconds(-3 * 3600).ToString("MM/dd/yyyy HH:mm:ss"));
    core::GameManager::Instance->displayOfflineEnergyView = [&offers] { ++offers; };
    ASSERT_TRUE(driver->AdvanceUntil([] { return Start() && Start()->finished(); }, 5));
    EXPECT_EQ(offers, 1);
}

engine::Rect WorldRectOf(const char* path) {
    engine::GameObject* o = Driver::Find(path, true);
    return o ? o->rectTransform()->worldRect() : engine::Rect{};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

TEST_F(GameSceneTest, EveryVehicleTabScrollsWhollyIntoViewBesideTheUpgradesTab) {
    Boot();
    engine::ScrollRect* strip = View()->vehicleScrollRect;
    ASSERT_NE(strip, nullptr);
    const engine::Rect view = WorldRectOf("vehicleScrollRect");
    const engine::Rect upgrades = WorldRectOf("updatesScrollButton");
    EXPECT_LT(view.xMax(), upgrades.xMin()) << "the strip runs on under the upgrades tab";

    // Each tab has a strip position that shows all of it; the new-vehicle hands scroll to theirs.
    struct Case {
        const char* tab;
        const char* hand;
        float position;
    };
    const Case cases[] = {
        {"sedanCarScrollButton", nullptr, 0},
        {"sportsCarScrollButton", nullptr, 0},
        {"motorCycleScrollButton", nullptr, 0.5f},
        {"autonomousCarScrollButton", nullptr, 0.5f},
        {"helicopterScrollButton", "tutoiralHelicopterImageView", core::Constants::HELICOPTER_TUTORIAL_POS_X},
        {"yachtScrollButton", "tutoiralYachtImageView", core::Constants::YACHT_TUTORIAL_POS_X},
    };
    for (const Case& c : cases) {
        strip->SetHorizontalNormalizedPosition(c.position);
        driver->Frames(1);
        const engine::Rect tab = WorldRectOf(c.tab);
        EXPECT_TRUE(Inside(tab, view)) << c.tab << " at " << c.position;
        EXPECT_LT(tab.xMax(), upgrades.xMin())
            << c.tab << " at " << c.position << " lies under the upgrades tab";
        if (c.hand) {
            EXPECT_TRUE(Inside(WorldRectOf(c.hand), view)) << c.hand << " at " << c.position;
        }
    }

    // Scrolled to its end, the last tab takes the tap and opens its vehicle.
    ASSERT_TRUE(driver->AdvanceUntil(ModelRisen, 5));
    strip->SetHorizontalNormalizedPosition(1);
    driver->Frames(1);
    TapResult tap = driver->Tap("yachtScrollButton");
    ASSERT_TRUE(tap.ok) << tap.why;
    driver->Frames(2);
    EXPECT_EQ(View()->vehicleTypeForBoosts, VehicleType::Yatch);
}

// A 360-point-wide phone shows all seven tabs at once, side by side, and the upgrades tab stays
// there while the vehicle drop-down is open.
TEST_F(GameSceneTest, AllSevenTabsFitThePhoneAndTheUpgradesTabStaysWithTheDropDown) {
    Boot();
    const char* tabs[] = {"sedanCarScrollButton",      "sportsCarScrollButton",  "motorCycleScrollButton",
                          "autonomousCarScrollButton", "helicopterScrollButton", "yachtScrollButton",
                          "updatesScrollButton"};
    const engine::Rect canvas{0, 0, engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    float lastRight = canvas.xMin();
    for (const char* tab : tabs) {
        const engine::Rect r = WorldRectOf(tab);
        EXPECT_TRUE(Inside(r, canvas)) << tab;
        EXPECT_GE(r.xMin(), lastRight) << tab << " overlaps the tab before it";
        lastRight = r.xMax();
    }

    ASSERT_TRUE(driver->Tap("vehicleSelectionButton").ok);
    driver->Seconds(0.5);
    ASSERT_TRUE(Driver::Find("vehicleSelectionPanel")->activeInHierarchy());
    EXPECT_TRUE(Driver::Find("updatesScrollButton")->activeInHierarchy());
    ASSERT_TRUE(driver->Tap("updatesScrollButton").ok) << "the upgrades tab takes no tap beside the drop-down";
}

constexpr float kCardStripBottomFromCentre = -405 - 310 / 2;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The overlays above the vehicle leave each other room: the chooser's share keeps clear of the
// vehicle's name and of the chevron, the drop-down of the completion chip and the left column,
// and the part banner, where it stops, of the chips and both columns of buttons.
TEST_F(GameSceneTest, TheOverlaysAboveTheVehicleLeaveEachOtherRoom) {
    Boot();
    const engine::Rect share = WorldRectOf("vehicleSelectionButton/completionText2");
    EXPECT_FALSE(Overlap(share, WorldRectOf("vehicleSelectionButton/chevron")));
    EXPECT_FALSE(Overlap(share, WorldRectOf("vehicleSelectionButton/vehicleSelectionSelectedText")));
    // "100.00%" fits its box at the label's own size.
    engine::Text* shareText = Driver::Find("vehicleSelectionButton/completionText2")->GetComponent<engine::Text>();
    shareText->text = "100.00%";
    EXPECT_EQ(shareText->FittedFontSize(), shareText->fontSize);

    const char* neighbours[] = {"completionChip", "storeButtonView", "spinButtonView", "settingButtonView",
                                "timeTravelButtonView"};
    const engine::Rect dropDown = WorldRectOf("vehicleSelectionPanel");
    engine::GameObject* banner = Driver::Find("unlockBanner", true);
    banner->rectTransform()->anchoredPosition = {0, banner->rectTransform()->anchoredPosition.y};  // where its slide stops
    const engine::Rect bannerRect = banner->rectTransform()->worldRect();
    for (const char* name : neighbours) {
        const engine::Rect other = WorldRectOf(name);
        ASSERT_GT(other.width, 0) << name;
        EXPECT_FALSE(Overlap(dropDown, other)) << "the drop-down covers " << name;
        EXPECT_FALSE(Overlap(bannerRect, other)) << "the banner covers " << name;
    }
    EXPECT_FALSE(Overlap(bannerRect, WorldRectOf("sparkPlugButtonView")));
}

// On a 19.5:9 phone the canvas is taller: the top bar stays at the top, the tab bar at the foot,
// and the vehicle's band and the upgrade list grow between them.
TEST_F(GameSceneTest, ATallScreenKeepsTheBarsAtItsEdgesAndGrowsTheMiddle) {
    struct Height {
        Height() { engine::Canvas::SetReferenceHeight(1560); }
        ~Height() { engine::Canvas::SetReferenceHeight(engine::Canvas::kReferenceHeight); }
    } tall;
    Boot();
    EXPECT_FLOAT_EQ(WorldRectOf("topBar").yMax(), 1560);
    EXPECT_FLOAT_EQ(WorldRectOf("tabBar").yMin(), 0);
    EXPECT_FLOAT_EQ(WorldRectOf("cardStrip").yMin(), 1280 / 2 + kCardStripBottomFromCentre);
    const engine::Rect list = WorldRectOf("upgradeArea");
    EXPECT_FLOAT_EQ(list.yMin(), 80);
    EXPECT_FLOAT_EQ(list.yMax(), 1560 - 170);
    const engine::Rect band = content::VehicleViewViewport();
    EXPECT_FLOAT_EQ(band.y * 1560, 490);
    EXPECT_FLOAT_EQ((band.y + band.height) * 1560, 1560 - 100);
}

TEST_F(GameSceneTest, ALockedVehicleShowsItsOwnCompletion) {
    Boot();
    ASSERT_TRUE(driver->AdvanceUntil(ModelRisen, 5));
    ASSERT_TRUE(driver->Tap("TIRES/buttonView").ok);
    driver->Seconds(1.0);
    const std::string sedan = TextOf("completionChip/completionText1");
    ASSERT_NE(sedan, "0.00%");

    // By its tab, then by the next arrow: both vehicles are still locked. The sports car has
    // nothing built; the motorcycle is given its full tires so its own figure is neither zero nor
    // the sedan's.
    core::BaseValidation& motorcycleTires = *Db().GetBodyPart(core::ElementType::TIRES_MOTORCYCLE).data;
    motorcycleTires.currentTotalActiveCells = static_cast<int>(motorcycleTires.cellmaxLimit());
    ASSERT_TRUE(driver->Tap("sportsCarScrollButton").ok);
    driver->Frames(2);
    EXPECT_EQ(TextOf("completionChip/completionText1"), "0.00%");
    EXPECT_EQ(TextOf("vehicleSelectionButton/completionText2"), "0.00%");
    ASSERT_TRUE(driver->AdvanceUntil(ModelRisen, 5));
    ASSERT_TRUE(driver->Tap("nextButtonView").ok);
    driver->Frames(2);
    EXPECT_EQ(View()->vehicleTypeForBoosts, VehicleType::Motorcycle);
    const std::string motorcycle = TextOf("completionChip/completionText1");
    EXPECT_NE(motorcycle, "0.00%");
    EXPECT_NE(motorcycle, sedan);
    EXPECT_EQ(TextOf("vehicleSelectionButton/completionText2"), motorcycle);

    // Back on the sedan its own figure returns.
    ASSERT_TRUE(driver->AdvanceUntil(ModelRisen, 5));
    ASSERT_TRUE(driver->Tap("sedanCarScrollButton").ok);
    driver->Frames(2);
    EXPECT_EQ(TextOf("completionChip/completionText1"), sedan);
    EXPECT_EQ(TextOf("vehicleSelectionButton/completionText2"), sedan);
}

}  // namespace
