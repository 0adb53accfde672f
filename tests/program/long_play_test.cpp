// A month of play: the real game scene, headless, on the SQLite store, played for 30 days by a
// greedy player that taps what the screens offer: every affordable part, the spark plug, the
// upgrades, the boosts and their videos, the wheel, the daily rewards, the vehicle unlocks, and a
// prestige every few hours of play. Each day has two sessions of half an hour with the application
// in the background in between (the clocks move on by hours, the offline earnings are collected).
// Afterwards nothing the player owns is negative or not a number, no step stopped on an exception,
// the store file passes SQLite's integrity check, every screen still opens, and the memory after
// the month is within a few MB of the memory after the first hour of play.
//
// Game time runs in frames of half a second (the program's --fps 2): the per-second loop still pays
// every second, a press effect (0.2 s) ends within a frame, the boost timers count the frames' time,
// and a month of sessions stays a few minutes of a sanitizer build.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator interface (its header does not ship with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
#else
#include <malloc.h>
#endif

#include "boosts/OfflineEnergyView.h"
#include "boosts/PrestigeView.h"
#include "core/BodyPart.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "support/BootedGameScene.h"
#include "support/ProgramRunner.h"

namespace {

using UIScreenManager::BaseScreen;
using UIScreenManager::UIManager;

constexpr double kFrameStep = 0.5;
constexpr int kDays = 30;
constexpr double kSessionStartHours[] = {8.0, 19.0};  // two sessions a day, local time
constexpr double kSessionSeconds = 30 * 60;
constexpr double kPrestigeEveryPlayedSeconds = 2.5 * 3600;
constexpr int kTapsPerVisit = 4;
constexpr int kSecondsPerSparkTap = 4;
// "A few MB": the resident memory after the month against the first hour of play, and against the
// memory after the first prestige (a restart through the loading scene), from where it must stay
// flat; the memory held allocated against the first hour. Months measured +0.7 to +1.0 and +0.2 to
// +0.6 MB in the release build, +1.1 to +1.4 and -0.4 to -0.1 MB in the sanitizer build (see
// ResidentBytes), also on two cores.
constexpr double kAllowedGrowthBytes = 4.0 * 1024 * 1024;
constexpr double kAllowedGrowthAfterFirstPrestigeBytes = 3.0 * 1024 * 1024;
constexpr double kAllowedHeapGrowthBytes = 3.0 * 1024 * 1024;

// Bytes the program holds allocated (not freed memory the allocator keeps for reuse).
std::size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t WholeResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
// The resident memory of the process's mappings (/proc/self/smaps), that of the mappings the address
// sanitizer made for itself apart from the rest. With the option decorate_proc_maps=1 (the test below
// sets it) the sanitizer names them "/dev/shm/<pid> [<what>] (deleted)"; without it none is told apart.
struct MappedResident {
    std::size_t sanitizers = 0, others = 0;
    bool sanitizersNamed = false;
};

bool IsMappingHeader(const std::string& line) {
    const std::string range = line.substr(0, line.find(' '));
    return range.find('-') != std::string::npos &&
           range.find_first_not_of("0123456789abcdef-") == std::string::npos;
}

MappedResident ReadMappedResident() {
    std::ifstream smaps("/proc/self/smaps");
    MappedResident kilobytes;
    bool sanitizers = false;
    for (std::string line; std::getline(smaps, line);) {
        if (IsMappingHeader(line)) {
            sanitizers = line.find("/dev/shm/") != std::string::npos && line.find(" [") != std::string::npos;
            kilobytes.sanitizersNamed = kilobytes.sanitizersNamed || sanitizers;
        } else if (line.rfind("Rss:", 0) == 0) {
            (sanitizers ? kilobytes.sanitizers : kilobytes.others) += std::stoull(line.substr(4));
        }
    }
    return {kilobytes.sanitizers * 1024, kilobytes.others * 1024, kilobytes.sanitizersNamed};
}
#endif

// The memory the game holds: the resident memory once the allocator has handed back the free memory
// it keeps for reuse, so that two readings compare what the program holds rather than what the
// allocator cached.
//
// In the sanitizer build the sanitizer's own mappings count as the bytes the game holds allocated
// (the live heap), not as their resident memory: they grow for a month while the game holds the same: over one month of this test the whole resident memory went 392.0 -> 399.3 (first
// prestige) -> 403.4 MB with the live heap at 15.0 -> 16.4 MB, and of that the allocator's size-class
// regions grew 25.8 -> 28.2 -> 30.3 MB (freed chunks come back through the quarantine in another
// order than they went, so live chunks spread over more pages and a purge returns only the pages
// with no live chunk left), the stack depot 6.6 -> 10.4 -> 11.4 MB (every distinct call stack that
// ever allocated is kept: the loading scene's and the prestige's first, rarer paths later), and the
// shadow 24.8 -> 25.5 MB; everything else, the binary, the libraries, the thread stacks, the store's
// mapped files and any mmap of the game, 316.9 -> 317.1 -> 317.2 MB. The release build, whose
// allocator the game really uses, measured 46.2 -> 46.7 -> 46.9 MB for the same month.
std::size_t ResidentBytes() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
    return ReadMappedResident().others + LiveHeapBytes();
#else
    malloc_trim(0);
    return WholeResidentBytes();
#endif
}

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// Buttons the player leaves alone: the language switch (a restart into another language), the
// tester's screen with its shortcuts, and the quit question's yes.
bool LeftAlone(const std::string& name) {
    static const std::set<std::string> kNames = {
        "englishButton", "chineseTraditionalButton", "chineseSimplifiedButton", "japaneseButton",
        "koreanButton", "spanishSpainButton", "russianButton", "germanButton", "spanishLatinAmericanButton",
        "languageButton", "debugButton", "addBillionButton", "addDiamondsButton", "addMillionButton",
        "jumpDayButton", "jumpHourButton", "playTestVideoButton", "yesButton", "prestigeButtonView"};
    return kNames.count(name) > 0;
}

bool Closes(const std::string& name) {
    return name.find("lose") != std::string::npos || name == "noButton" || name == "previousButtonView";
}

bool Pressable(const engine::Button* button) {
    return button && button->interactable && button->gameObject()->activeInHierarchy();
}

struct Figures {
    int sessions = 0;
    int partTaps = 0;
    int sparkTaps = 0;
    int screenTaps = 0;
    int openings = 0;
    int prestiges = 0;
    std::set<std::string> screensUsed;
    double playedSeconds = 0;
    std::size_t residentAfterFirstHour = 0, heapAfterFirstHour = 0;
    std::size_t residentAfterFirstPrestige = 0;
    std::size_t residentPeak = 0, heapPeak = 0;  // from the first hour on
    std::size_t residentEnd = 0, heapEnd = 0;
    std::vector<std::string> exceptions;  // "Exception in ..." lines the engine logged
    std::string trace;                    // resident and live heap MB at the end of each day
};

class LongPlay : public testsupport::BootedGameScene {
protected:
    void SetUp() override {
        BootedGameScene::SetUp();
        // The player's store on disk, as on a phone, and the bigger frame step.
        driver.reset();
        runtime.reset();
        disk = std::make_unique<platform::SqliteKeyValueStore>(folder.path());
        for (const auto& [key, value] : store.Entries()) disk->SetInt(key, std::get<int>(value));
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{disk.get(), &clock, kFrameStep});
        driver = std::make_unique<harness::Driver>(*runtime);
        ads->SetAutoPlay(platform::headless::FakeRewardedAds::AutoPlay::Complete);
    }
    void TearDown() override {
        BootedGameScene::TearDown();  // the scene saves into the store on its way out
        disk.reset();
    }

    static std::vector<engine::Button*> ButtonsBelow(engine::GameObject* object) {
        return object ? object->GetComponentsInChildren<engine::Button>(false) : std::vector<engine::Button*>{};
    }
    static std::vector<engine::Button*> AllButtons() {
        std::vector<engine::Button*> all;
        for (engine::Scene* s : {engine::SceneManager::GetActiveScene(), engine::SceneManager::persistentScene()})
            if (s)
                for (const auto& root : s->rootObjects())
                    for (engine::Button* b : ButtonsBelow(root.get())) all.push_back(b);
        return all;
    }
    // The screen on top of the gameplay screen, if any.
    static BaseScreen* ShownScreen() {
        BaseScreen* shown = nullptr;
        for (BaseScreen* screen : UIManager::m_baseScreens)
            if (screen->IsScreenActive() && !dynamic_cast<GamePlayView*>(screen) &&
                !dynamic_cast<LoadingView*>(screen))
                shown = screen;
        return shown;
    }

    // A tap, then one frame. The player presses only the buttons of the screen on top (on the
    // gameplay screen: the part cards, scrolled to, and the command bar), so the event system's hit
    // test is left out: it builds the whole interface's draw list for every tap, which in this build
    // costs more than the month of frames.
    bool Press(engine::Button* button) {
        engine::EventSystem* events = engine::EventSystem::current();
        if (!events || !events->isActiveAndEnabled() || !Pressable(button) || !button->IsInteractable())
            return false;
        button->Press();
        runtime->Frame();
        return true;
    }

    // One second of play: a screen on top is used and then closed; on the gameplay screen the
    // player buys every part it can, taps the spark plug and now and then opens something.
    void PlaySecond() {
        const double before = engine::Time::time();
        if (BaseScreen* screen = ShownScreen()) {
            UseScreen(*screen);
        } else {
            PlayGameplay();
        }
        const double left = 1.0 - (engine::Time::time() - before);
        if (left > 0) driver->Seconds(left);
        figures.playedSeconds += 1.0;
    }

    // Free things, claims and unlocks first, videos next, spending last.
    static int Preference(const std::string& name) {
        for (const char* word : {"free", "Free", "claim", "collect", "Collect", "reward", "ok", "continue", "next",
                                 "spin", "unlock"})
            if (name.find(word) != std::string::npos && name.find("Diamonds") == std::string::npos) return 0;
        if (name.find("watch") != std::string::npos || name.find("video") != std::string::npos) return 1;
        return 2;
    }

    // On a screen the player presses a few things, each once (a purchase that leads to the store
    // and back is not pressed again), then closes what is open.
    void UseScreen(BaseScreen& screen) {
        if (&screen != lastScreen) {
            lastScreen = &screen;
            secondsOnScreen = 0;
            figures.screensUsed.insert(typeid(screen).name());
        }
        ++secondsOnScreen;
        std::vector<engine::Button*> actions, closers;
        for (engine::Button* b : ButtonsBelow(screen.gameObject())) {
            if (!Pressable(b) || LeftAlone(b->gameObject()->name()) || IsPrestigeOk(b)) continue;
            if (Closes(b->gameObject()->name())) {
                closers.push_back(b);
            } else if (!pressedThisVisit.count(b)) {
                actions.push_back(b);
            }
        }
        std::stable_sort(actions.begin(), actions.end(), [](engine::Button* a, engine::Button* b) {
            return Preference(a->gameObject()->name()) < Preference(b->gameObject()->name());
        });
        if (tapsThisVisit < kTapsPerVisit && !actions.empty()) {
            pressedThisVisit.insert(actions.front());
            ++tapsThisVisit;
            if (Press(actions.front())) ++figures.screenTaps;
            return;
        }
        for (engine::Button* close : closers)
            if (Press(close)) return;
        driver->PressEscape();
        if (secondsOnScreen > 20) {  // a screen that will not go: hide it as the screen manager would
            UIScreenManager::UIManagerExtension::Hide(&screen);
            lastScreen = nullptr;
        }
    }

    void PlayGameplay() {
        lastScreen = nullptr;
        tapsThisVisit = 0;
        pressedThisVisit.clear();
        std::vector<engine::Button*> parts, openers;
        engine::Button* spark = nullptr;
        for (engine::Button* b : AllButtons()) {
            const std::string& name = b->gameObject()->name();
            if (!Pressable(b) || LeftAlone(name) || Closes(name)) continue;
            if (name == "buttonView") {
                parts.push_back(b);
            } else if (name == "sparkPlugButtonView") {
                spark = b;
            } else {
                openers.push_back(b);
            }
        }
        int bought = 0;
        for (engine::Button* part : parts) {
            if (bought == 2 || ShownScreen()) break;
            if (Press(part)) ++bought;
        }
        figures.partTaps += bought;
        if (spark && ++secondsSinceSpark >= kSecondsPerSparkTap && !ShownScreen() && Press(spark)) {
            secondsSinceSpark = 0;
            ++figures.sparkTaps;
        }
        if (++secondsSinceOpening >= 15 && !openers.empty() && !ShownScreen()) {
            secondsSinceOpening = 0;
            if (Press(openers[static_cast<std::size_t>(rotation++) % openers.size()])) ++figures.openings;
        }
    }

    static bool IsPrestigeOk(const engine::Button* button) {
        auto* prestige = UIManager::TryGetScreen<PrestigeView>();
        return prestige && button == prestige->okButton;
    }

    // Through the prestige screen's OK, as the player takes it; the game restarts from loading.
    void Prestige() {
        for (int i = 0; i < 10 && ShownScreen(); ++i) UseScreen(*ShownScreen());
        engine::GameObject* open = harness::Driver::Find("prestigeButtonView");
        auto* button = open ? open->GetComponent<engine::Button>() : nullptr;
        if (!Pressable(button) || !Press(button)) return;
        driver->Seconds(0.5);
        auto* view = UIManager::TryGetScreen<PrestigeView>();
        if (!view || !view->IsScreenActive() || !Pressable(view->okButton)) {
            driver->PressEscape();
            return;
        }
        const int before = Db().prestigeData.numberOfTimesPrestigeUsed;
        ASSERT_TRUE(Press(view->okButton));
        ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 120)) << "the game did not come back after a prestige";
        if (Db().prestigeData.numberOfTimesPrestigeUsed > before) ++figures.prestiges;
        if (figures.residentAfterFirstPrestige == 0) figures.residentAfterFirstPrestige = ResidentBytes();
    }

    // The engine's log lines since the last look; the exceptions are kept, the rest let go, so a
    // month of log lines does not count as the game's memory.
    void TakeLog() {
        for (const std::string& line : engine::Debug::EndCapture())
            if (line.find("Exception in ") != std::string::npos && figures.exceptions.size() < 20)
                figures.exceptions.push_back(line);
        engine::Debug::BeginCapture();
        const platform::headless::HeadlessServices services = platform::headless::Installed();
        if (services.appEvents) services.appEvents->Clear();
        if (services.productAnalytics) services.productAnalytics->Clear();
        if (services.audio) services.audio->ClearLog();
        if (services.haptics) services.haptics->Clear();
        if (services.share) services.share->Clear();
        ads->ClearLog();
    }

    void SampleMemory(bool firstHourDone) {
        const std::size_t resident = ResidentBytes(), heap = LiveHeapBytes();
        if (!firstHourDone) return;
        if (figures.residentAfterFirstHour == 0) {
            figures.residentAfterFirstHour = resident;
            figures.heapAfterFirstHour = heap;
        }
        figures.residentPeak = std::max(figures.residentPeak, resident);
        figures.heapPeak = std::max(figures.heapPeak, heap);
    }

    void NoteDay(int day) {
        char line[64];
        std::snprintf(line, sizeof line, " d%d %.1f/%.1f", day + 1, Megabytes(ResidentBytes()), Megabytes(LiveHeapBytes()));
        figures.trace += line;
    }

    void PlaySession() {
        for (double played = 0; played < kSessionSeconds; played += 1.0) {
            PlaySecond();
            if ((playedSincePrestige += 1.0) >= kPrestigeEveryPlayedSeconds) {
                Prestige();
                playedSincePrestige = 0;
            }
        }
        ++figures.sessions;
        TakeLog();
        SampleMemory(figures.playedSeconds >= 3600);
    }

    // The application in the background until `until` on the local clock; back in front, the game
    // offers what was earned meanwhile.
    void LeaveUntil(const platform::DateTime& until) {
        runtime->Pause();
        const double away = (until - platform::Clock::LocalNow()).TotalSeconds();
        if (away > 0) clock.Advance(away);
        runtime->Resume();
        driver->Frames(2);
    }

    // Whatever is open is closed, as the player leaves a screen: its close button or the back key.
    void CloseScreens() {
        for (int i = 0; i < 20 && ShownScreen(); ++i) {
            bool closed = false;
            for (engine::Button* b : ButtonsBelow(ShownScreen()->gameObject()))
                if (!closed && Pressable(b) && Closes(b->gameObject()->name())) closed = Press(b);
            if (!closed) driver->PressEscape();
            driver->Seconds(0.5);
        }
    }

    // The offline earnings screen opens only after an absence: two hours away, then back.
    bool OfflineScreenOpens() {
        auto* offline = UIManager::TryGetScreen<OfflineEnergyView>();
        if (!offline) return false;
        // A prestige may have just emptied the tyres, and nothing is earned offline before them.
        for (int i = 0; i < 60; ++i) PlaySecond();
        CloseScreens();
        LeaveUntil(platform::Clock::LocalNow().AddHours(2));
        const bool shown = driver->AdvanceUntil([offline] { return offline->IsScreenActive(); }, 10);
        CloseScreens();
        return shown;
    }

    // Every other screen the screen manager knows is displayed and hidden again.
    std::vector<std::string> ScreensThatDoNotOpen() {
        std::vector<std::string> failed;
        for (BaseScreen* screen : std::vector<BaseScreen*>(UIManager::m_baseScreens)) {
            if (dynamic_cast<GamePlayView*>(screen) || dynamic_cast<LoadingView*>(screen)) continue;
            const std::string name = typeid(*screen).name();
            if (dynamic_cast<OfflineEnergyView*>(screen)) continue;  // OfflineScreenOpens()
            try {
                UIScreenManager::UIManagerExtension::Display(screen);
                driver->Seconds(1);
                if (!screen->IsScreenActive()) failed.push_back(name + " (not shown)");
                UIScreenManager::UIManagerExtension::Hide(screen);
                driver->Seconds(1);
            } catch (const std::exception& e) {
                failed.push_back(name + " (" + e.what() + ")");
            }
        }
        return failed;
    }

    testsupport::TempFolder folder;
    std::unique_ptr<platform::SqliteKeyValueStore> disk;
    Figures figures;
    BaseScreen* lastScreen = nullptr;
    int secondsOnScreen = 0;
    int tapsThisVisit = 0;                      // since the gameplay screen was last on top
    std::set<engine::Button*> pressedThisVisit;
    int secondsSinceOpening = 0;
    int secondsSinceSpark = 0;
    int rotation = 0;
    double playedSincePrestige = 0;
};

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return verdict;
}

bool NonNegative(float value) { return std::isfinite(value) && value >= 0.0f; }

// The month itself; run by the test below in a process of its own (see there).
TEST_F(LongPlay, DISABLED_AMonthOfPlay) {
#if defined(__SANITIZE_ADDRESS__)
    ASSERT_TRUE(ReadMappedResident().sanitizersNamed)
        << "the sanitizer's own mappings are not named: run with ASAN_OPTIONS=decorate_proc_maps=1";
#endif
    Boot();
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 60));
    const platform::DateTime start = platform::Clock::LocalNow();
    const platform::DateTime firstDay(start.Year(), start.Month(), start.Day(), 0, 0, 0, platform::DateTimeKind::Local);
    for (int day = 0; day < kDays; ++day) {
        for (double hour : kSessionStartHours) {
            const platform::DateTime sessionStart = firstDay.AddDays(day).AddHours(hour);
            if (sessionStart > platform::Clock::LocalNow()) LeaveUntil(sessionStart);
            PlaySession();
            if (HasFatalFailure()) return;
        }
        NoteDay(day);
    }
    const double days = (platform::Clock::LocalNow() - start).TotalDays();

    // What the player owns.
    core::GameDatabase& db = Db();
    EXPECT_GE(db.totalUserCells.Value(), core::Decimal()) << db.totalUserCells.ToString();
    EXPECT_GE(db.lifetimeUserCells.Value(), core::Decimal()) << db.lifetimeUserCells.ToString();
    EXPECT_GE(db.cellPerSecond.Value(), core::Decimal()) << db.cellPerSecond.ToString();
    EXPECT_GE(db.gameData.userDiamonds, 0);
    EXPECT_GE(db.gameData.freeSpinCount, 0);
    EXPECT_TRUE(NonNegative(db.gameData.timerFor2xValue)) << db.gameData.timerFor2xValue;
    EXPECT_TRUE(NonNegative(db.gameData.cellProductionOnTapPercent));
    EXPECT_TRUE(NonNegative(db.gameData.maxOfflineAllowedTimeInSecond));
    EXPECT_TRUE(NonNegative(db.prestigeData.prestigeTime));
    EXPECT_TRUE(std::isfinite(db.prestigeData.prestigeValue) && db.prestigeData.prestigeValue >= 1.0f);
    EXPECT_TRUE(std::isfinite(db.prestigeData.previousPrestigeValue) && db.prestigeData.previousPrestigeValue >= 1.0f);
    for (const auto& part : db.bodyParts) {
        const std::string name = core::ToString(part->elementType);
        EXPECT_GE(part->data->currentTotalActiveCells, 0) << name;
        EXPECT_LE(part->data->currentTotalActiveCells, part->data->cellmaxLimit()) << name;
        EXPECT_GE(part->data->currentCostAdded.Value(), core::Decimal()) << name;
        EXPECT_GE(part->data->cellsBoostPerUpgrade, core::Decimal()) << name;
    }

    EXPECT_TRUE(OfflineScreenOpens()) << "the offline earnings screen after two hours away";
    const std::vector<std::string> unopened = ScreensThatDoNotOpen();
    TakeLog();
    EXPECT_TRUE(unopened.empty()) << ::testing::PrintToString(unopened);
    EXPECT_TRUE(figures.exceptions.empty()) << ::testing::PrintToString(figures.exceptions);

    disk->Save();
    EXPECT_EQ(IntegrityCheck(disk->FilePath()), "ok");

    figures.residentEnd = ResidentBytes();
    figures.heapEnd = LiveHeapBytes();
    figures.residentPeak = std::max(figures.residentPeak, figures.residentEnd);
    figures.heapPeak = std::max(figures.heapPeak, figures.heapEnd);
    std::printf(
        "long play: %.1f game days, %d sessions, %.1f h played, %d prestiges (record: %d), %d part taps, %d "
        "spark taps, %d openings, %d taps on %zu kinds of screen\n",
        days, figures.sessions, figures.playedSeconds / 3600, figures.prestiges,
        db.prestigeData.numberOfTimesPrestigeUsed, figures.partTaps, figures.sparkTaps, figures.openings,
        figures.screenTaps, figures.screensUsed.size());
    std::printf("long play: resident %.1f MB after the first hour, %.1f after the first prestige, peak %.1f MB, "
                "end %.1f MB; live heap %.1f, peak %.1f, end %.1f MB\n",
                Megabytes(figures.residentAfterFirstHour), Megabytes(figures.residentAfterFirstPrestige),
                Megabytes(figures.residentPeak),
                Megabytes(figures.residentEnd), Megabytes(figures.heapAfterFirstHour), Megabytes(figures.heapPeak),
                Megabytes(figures.heapEnd));
#if defined(__SANITIZE_ADDRESS__)
    std::printf("long play: the whole process's resident memory at the end %.1f MB, of it the sanitizer's own %.1f MB\n",
                Megabytes(WholeResidentBytes()), Megabytes(ReadMappedResident().sanitizers));
#endif
    std::string kinds;
    for (const std::string& kind : figures.screensUsed) kinds += " " + kind;
    std::printf("long play: screens used:%s\n", kinds.c_str());
    std::printf("long play: by day (resident/heap MB):%s\n", figures.trace.c_str());
    EXPECT_GE(days, kDays - 1.0);
    EXPECT_GE(figures.prestiges, 8) << "a prestige every few hours of play";
    EXPECT_LE(Megabytes(figures.residentEnd) - Megabytes(figures.residentAfterFirstHour), Megabytes(kAllowedGrowthBytes));
    EXPECT_LE(Megabytes(figures.residentEnd) - Megabytes(figures.residentAfterFirstPrestige),
              Megabytes(kAllowedGrowthAfterFirstPrestigeBytes));
    EXPECT_LE(Megabytes(figures.heapEnd) - Megabytes(figures.heapAfterFirstHour), Megabytes(kAllowedHeapGrowthBytes));
}

// The month runs in a process of its own so that the address sanitizer may keep only a small
// quarantine of freed memory there: with the default quarantine (256 MB) the resident memory grows
// for hours of play with memory the program has already given back, and says nothing of the game.
// There the sanitizer also names its own mappings, so that the memory figures can leave them out
// (see ResidentBytes).
// Leak checking stays on: the month ends with the scene unloaded and the process leak-checked.
TEST(LongPlayProgram, AMonthOfPlayLeavesNothingNegativeNothingStuckAndNoMemoryGrowth) {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(inherited ? inherited : "") + (inherited ? ":" : "") +
                                "quarantine_size_mb=4:detect_leaks=1:decorate_proc_maps=1";
    const testsupport::ProgramRun run = testsupport::RunShell(
        "ASAN_OPTIONS=" + testsupport::ShellQuoted(options) + " /proc/" + std::to_string(::getpid()) +
        "/exe --gtest_also_run_disabled_tests --gtest_filter=LongPlay.DISABLED_AMonthOfPlay 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::size_t figures = run.output.find("long play:");
    ASSERT_NE(figures, std::string::npos) << run.output;
    std::printf("%s", run.output.substr(figures, run.output.find("[", figures) - figures).c_str());
}

}  // namespace
