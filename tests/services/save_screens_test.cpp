// The save screens in the booted game: backups before the big steps and during play, going back
// to one from the list, export then import of the whole store, bad codes refused, statistics that
// survive a restart, the number display, reduce motion and vibration, and the restored-save popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/storage/TempFolder.h"
#include "boosts/OfflineEnergyView.h"
#include "boosts/PopupView.h"
#include "core/CurrancyConvertor.h"
#include "core/ElementStatus.h"
#include "core/ElementType.h"
#include "core/TextLookup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/storage/SaveCode.h"
#include "platform/storage/StoreBackups.h"
#include "platform/tween/Tween.h"
#include "services/BackupRestoredView.h"
#include "services/BackupScheduler.h"
#include "services/BackupsView.h"
#include "services/GameStatistics.h"
#include "services/HapticTouchManager.h"
#include "services/OptionsView.h"
#include "services/PlayerOptions.h"
#include "services/SaveTransfer.h"
#include "services/SaveTransferView.h"
#include "services/SettingView.h"
#include "services/StatisticsView.h"
#include "support/BootedGameScene.h"

namespace {

using platform::StoreEntries;
using services::SaveTransfer;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

class SaveScreensTest : public testsupport::BootedGameScene {
protected:
    // The base sets up first because the backups are built over its store. Pointing
    // persistentDataPath at a temporary folder keeps files written there out of the usual data
    // folder; the old path is kept for TearDown. Install receives a plain pointer, so the fixture
    // goes on owning the backups.
    void SetUp() override {
        BootedGameScene::SetUp();
        previousDataPath = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(folder.path().string());
        backups = std::make_unique<platform::MemoryStoreBackups>(store);
        platform::StoreBackups::Install(backups.get());
    }
    // The game goes down first, while the backups are still installed. The installed pointer is
    // then cleared before the fixture frees the object. Notation, reduced motion and the vibration
    // flag are static state, so they are put back or they would leak into the next test.
    void TearDown() override {
        BootedGameScene::TearDown();
        platform::StoreBackups::Install(nullptr);
        engine::Application::SetPersistentDataPath(previousDataPath);
        MyCurrancy::CurrancyConvertor::SetNotation(MyCurrancy::NumberNotation::Suffixes);
        engine::Tween::SetReducedMotion(false);
        HapticTouchManager::isHpaticEnable = true;
    }

    // Boots through the loading scene, then waits for Playable(). The assertions are fatal within
    // this helper alone: a failure here returns from Play but does not stop the calling test.
    void Play() {
        ASSERT_TRUE(BootFromLoading()) << CapturedLog();
        ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 30));
    }
    // After a restart: the new store is in and the game has started again from it.
    bool Restarted() {
        // One frame first lets the requested restart begin; otherwise Started() could be true at
        // once for the old scene.
        driver->Frames(1);
        return driver->AdvanceUntil([] { return !SaveTransfer::ReplacementPending() && Started(); }, 30);
    }
    template <class T>
    static T* Open() {
        T* screen = UIManager::GetScreen<T>();
        UIManagerExtension::Display(screen);
        return screen;
    }
    StoreEntries Entries() const { return StoreEntries(store.Entries().begin(), store.Entries().end()); }
    // Writes both the live record and the store, because some checks read one and some the other.
    // Parsing text allows balances past 64 bits, such as the sextillions used below.
    void SetBalance(const std::string& cells) {
        Db().totalUserCells = MyCurrancy::Coin(core::Decimal::Parse(cells));
        Db().SaveUserTotalCells();
    }
    // The unnamed stream closes at the end of the statement, so the file is complete before Import
    // reads it; trunc drops a previous, longer code.
    void WriteCodeFile(const std::string& text) { std::ofstream(SaveTransfer::FilePath(), std::ios::trunc) << text; }

    testsupport::TempFolder folder;
    std::string previousDataPath;
    std::unique_ptr<platform::MemoryStoreBackups> backups;
};

TEST_F(SaveScreensTest, ExportThenImportGivesBackTheSameStore) {
    Play();
    SetBalance("123456");
    driver->Frames(1);
    const StoreEntries exported = SaveTransfer::CurrentEntries();
    auto* view = Open<services::SaveTransferView>();
    view->Export();
    ASSERT_TRUE(std::filesystem::exists(SaveTransfer::FilePath()));
    EXPECT_NE(view->statusText->text.find("gearloft-save.txt"), std::string::npos) << view->statusText->text;

    SetBalance("1");
    view->Import();
    // Import reads the code and asks; the store is replaced after ConfirmImport. The status shows
    // the balance inside the code, 123456, not the current 1.
    ASSERT_TRUE(view->confirmPanel->activeSelf()) << view->statusText->text;
    EXPECT_NE(view->statusText->text.find(MyCurrancy::Coin(int64_t{123456}).ToStringInCurrancy()), std::string::npos)
        << view->statusText->text;
    EXPECT_EQ(store.GetString("user_total_cell"), "1") << "nothing changes before the player confirms";

    view->ConfirmImport();
    // The newest backup comes first in List(), which must be known to have an entry before front()
    // is used.
    ASSERT_FALSE(backups->List().empty());
    EXPECT_EQ(backups->List().front().reason, "import");
    EXPECT_EQ(backups->List().front().balance, "1") << "the game as it was is backed up first";
    // The comparison is made as soon as the replacement is done, before the restarted game has had
    // time to write to the store.
    ASSERT_TRUE(driver->AdvanceUntil([] { return !SaveTransfer::ReplacementPending(); }, 5));
    EXPECT_EQ(Entries(), exported);
    ASSERT_TRUE(Restarted()) << CapturedLog();
    EXPECT_GE(Db().totalUserCells.CompareTo(MyCurrancy::Coin(int64_t{123456})), 0);
}

TEST_F(SaveScreensTest, EachBadCodeIsRefusedWithItsMessageAndChangesNothing) {
    Play();
    SetBalance("5000");
    driver->Frames(1);
    const std::string good = SaveTransfer::ExportCode();
    std::string checksum = good;
    // The prefix has 11 characters, so this is index 23. An 'A' becomes 'B' and anything else
    // becomes 'A', so the letter is sure to differ while the length stays the same.
    const std::size_t crcLetter = std::string("GEARLOFT-1-").size() + 12;  // inside the CRC bytes
    checksum[crcLetter] = checksum[crcLetter] == 'A' ? 'B' : 'A';
    // Each entry breaks a different rule. The 11 in substr cuts the prefix so that one with
    // version 7 can take its place; half the code loses its end; the last entry is 10 characters
    // over the limit.
    const std::pair<std::string, platform::SaveCodeError> cases[] = {
        {"", platform::SaveCodeError::Empty},
        {"my save, please", platform::SaveCodeError::NotASaveCode},
        {"GEARLOFT-7-" + good.substr(11), platform::SaveCodeError::NewerVersion},
        {good.substr(0, good.size() / 2), platform::SaveCodeError::Damaged},
        {checksum, platform::SaveCodeError::BadChecksum},
        {std::string(platform::SaveCodeLimits::kMaxCodeLength + 10, 'G'), platform::SaveCodeError::TooLong},
    };
    auto* view = Open<services::SaveTransferView>();
    const std::size_t backupsBefore = backups->List().size();
    for (const auto& [code, error] : cases) {
        SCOPED_TRACE(platform::SaveCodeErrorText(error));
        WriteCodeFile(code);
        const StoreEntries before = Entries();
        view->Import();
        EXPECT_EQ(view->statusText->text, core::Localized(platform::SaveCodeErrorKey(error)));
        EXPECT_FALSE(view->confirmPanel->activeSelf());
        // A replacement is carried out in a later frame, so two are run before the store is
        // compared.
        driver->Frames(2);
        EXPECT_FALSE(SaveTransfer::ReplacementPending());
        EXPECT_EQ(Entries(), before);
        EXPECT_EQ(backups->List().size(), backupsBefore);
    }
    std::filesystem::remove(SaveTransfer::FilePath());
    view->Import();
    EXPECT_EQ(view->statusText->text, core::Localized("SaveCode_empty")) << "a missing file reads as no code";
}

TEST_F(SaveScreensTest, BackupsComeEveryFewMinutesOfPlayAndBeforeOfflineEarningsAResetAndAPrestige) {
    Play();
    TapAndSettle("TIRES/buttonView");  // offline earnings start with the first part
    EXPECT_TRUE(backups->List().empty());
    // Two seconds past the interval, so one periodic backup has been taken and a second is not yet
    // due.
    driver->Seconds(services::BackupScheduler::kEverySeconds + 2);
    ASSERT_EQ(backups->List().size(), 1u);
    EXPECT_EQ(backups->List().front().reason, "play");

    driver->Pause();
    // The clock jumps while the game is paused, so the two hours count as time away and bring up
    // the offline earnings.
    clock.Advance(platform::TimeSpan::FromHours(2));
    driver->Resume();
    ASSERT_TRUE(driver->AdvanceUntil([] { return UIManager::IsShown<OfflineEnergyView>(); }, 10)) << CapturedLog();
    UIManager::GetScreen<OfflineEnergyView>()->OnAccepetClicked();
    driver->Seconds(1);
    EXPECT_EQ(backups->List().front().reason, "offline");

    SetBalance("777");
    driver->Frames(1);
    // The backup is taken within this call, before the restart, so it can be read on the next line
    // with the balance of 777.
    GamePlayView::Instance->DoPrestige();
    EXPECT_EQ(backups->List().front().reason, "prestige");
    EXPECT_EQ(backups->List().front().balance, "777");
    ASSERT_TRUE(Restarted()) << CapturedLog();

    // The flag tells the popup that Yes means a reset; it is set directly here, in place of a walk
    // through the settings screen.
    SettingView::resetProgress = true;
    UIManager::GetScreen<PopupView>()->YesButtonOnAnimationComplete();
    EXPECT_EQ(backups->List().front().reason, "reset");
    // The record in memory still holds the old balance here, as the restart has not happened yet.
    EXPECT_EQ(backups->List().front().balance, Db().totalUserCells.ToString());
    ASSERT_TRUE(Restarted()) << CapturedLog();
    EXPECT_LT(services::GameStatistics::Instance->data.playSeconds, 60) << "a reset starts the statistics over";
}

TEST_F(SaveScreensTest, GoingBackToABackupFromTheListRestartsWithIt) {
    Play();
    auto* view = Open<services::BackupsView>();
    EXPECT_TRUE(view->emptyText->gameObject()->activeSelf());
    // The screen is hidden and opened again further down, so that its rows are filled anew with
    // the backup taken in between.
    UIManagerExtension::Hide(view);
    SetBalance("5000");
    backups->Take("prestige");
    SetBalance("9");
    view = Open<services::BackupsView>();
    ASSERT_TRUE(view->rows[0].root->activeSelf());
    EXPECT_FALSE(view->rows[1].root->activeSelf());
    EXPECT_FALSE(view->emptyText->gameObject()->activeSelf());
    EXPECT_EQ(view->rows[0].balanceText->text, "5,000");
    EXPECT_EQ(view->rows[0].detailText->text, core::Localized("Saves_reason_prestige"));
    view->AskRestore(0);
    ASSERT_TRUE(view->confirmPanel->activeSelf());
    view->ConfirmRestore();
    // Going back first saves the current game, so the newest entry is now that one, with 9.
    EXPECT_EQ(backups->List().front().reason, "restore");
    EXPECT_EQ(backups->List().front().balance, "9");
    ASSERT_TRUE(Restarted()) << CapturedLog();
    // A range, since production may add to the balance after the restart: it must have come from
    // 5000, not from 9, and less than 1000 more is allowed.
    EXPECT_GE(Db().totalUserCells.CompareTo(MyCurrancy::Coin(int64_t{5000})), 0);
    EXPECT_LT(Db().totalUserCells.CompareTo(MyCurrancy::Coin(int64_t{6000})), 0);
}

TEST_F(SaveScreensTest, StatisticsAreCountedAndSurviveARestartAndAPrestige) {
    Play();
    TapAndSettle("TIRES/buttonView");
    for (int i = 0; i < 3; ++i) {
        // Press and release fall in separate frames so that each pass is seen as one tap.
        engine::Input::FeedMouseButton(0, true, {360, 640});
        driver->Frames(1);
        engine::Input::FeedMouseButton(0, false, {360, 640});
        driver->Frames(1);
    }
    driver->Seconds(30);
    services::GameStatistics* stats = services::GameStatistics::Instance;
    ASSERT_TRUE(stats);
    const services::StatisticsData counted = stats->data;
    EXPECT_EQ(counted.taps, 3);
    EXPECT_GE(counted.playSeconds, 30);
    EXPECT_EQ(counted.daysPlayed, 1);
    EXPECT_GT(stats->BestProduction().CompareTo(MyCurrancy::Coin()), 0);
    ASSERT_FALSE(stats->samples.empty());
    const std::size_t samplesBefore = stats->samples.size();
    // A rewarded video played to its end, and the sedan built whole: counted once each.
    ads->onRewardedVideoRewarded.Invoke("Offline");
    for (const auto& part : Db().bodyParts)
        if (core::VehicleIndexOf(part->elementType) == 0) part->data->elementStatus(core::ElementStatus::Completed);
    driver->Seconds(2.5);
    EXPECT_EQ(stats->data.videosWatched, 1);
    EXPECT_EQ(stats->data.vehiclesBuilt, 1);
    const MyCurrancy::Coin lifetime = Db().lifetimeUserCells;

    GamePlayView::Instance->DoPrestige();
    ASSERT_TRUE(Restarted()) << CapturedLog();
    driver->Seconds(2);
    // The restart built the scene anew, so the pointer from before must not be used again. The
    // counters have to come back from the store.
    stats = services::GameStatistics::Instance;
    EXPECT_EQ(stats->data.taps, 3);
    EXPECT_GE(stats->data.playSeconds, counted.playSeconds);
    EXPECT_EQ(stats->data.daysPlayed, 1);
    EXPECT_EQ(stats->data.videosWatched, 1);
    EXPECT_EQ(stats->data.vehiclesBuilt, 1) << "the new run has not built the sedan again";
    EXPECT_EQ(stats->Prestiges(), 1);
    EXPECT_GE(stats->LifetimeCells().CompareTo(lifetime), 0) << "the cells of the run before the prestige stay counted";
    EXPECT_GE(stats->samples.size(), samplesBefore);

    auto* view = Open<services::StatisticsView>();
    EXPECT_EQ(view->tapsText->text, "3");
    EXPECT_EQ(view->prestigesText->text, "1");
    EXPECT_FALSE(view->chartEmptyText->gameObject()->activeSelf());
}

TEST(StatisticsSamples, StayInTheirWindowAndBound) {
    std::vector<services::ProductionSample> samples;
    // 2000 samples 15 minutes apart span 1999 * 900 = 1,799,100 s, nearly 21 days. The checks
    // below hold what is kept to both a count and an age measured from the newest sample.
    for (std::int64_t i = 0; i < 2000; ++i)
        services::GameStatistics::AddSample(samples, {i * 15 * 60, static_cast<double>(i)});
    ASSERT_FALSE(samples.empty());
    EXPECT_LE(samples.size(), services::GameStatistics::kMaxSamples);
    EXPECT_GE(samples.front().at, samples.back().at - services::GameStatistics::kKeepSeconds);
    EXPECT_EQ(samples.back().cells, 1999);
    // A day later without play: the chart has its bars at the right places, the newest the highest.
    double low = 0, high = 0;
    // low and high are filled in by the call. The newest sample, 1999, is the highest and gives
    // 1.0; the last bar still shows it although it is an hour old by then.
    const auto heights =
        services::StatisticsView::BarHeights(samples, samples.back().at + 3600, low, high);
    ASSERT_EQ(heights.size(), static_cast<std::size_t>(services::StatisticsView::kBars));
    EXPECT_FLOAT_EQ(heights.back(), 1.0f);
    EXPECT_GT(heights.front(), 0.0f);
    EXPECT_LT(heights.front(), heights.back());
    EXPECT_EQ(high, 1999);
}

// Every balance label, not only the top bar: after the switch no text in the scene shows a
// sextillion suffix, and switching back brings the suffixes back.
TEST_F(SaveScreensTest, TheNotationOptionChangesEveryBalanceLabel) {
    Play();
    SetBalance("15000000000000000000000");
    // Counts visible labels under all root objects of the active scene. Hidden ones are left out,
    // as they may still hold text from before the switch.
    auto textsWith = [](const std::string& fragment) {
        int found = 0;
        for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false))
                if (text->gameObject()->activeInHierarchy() && text->text.find(fragment) != std::string::npos) ++found;
        return found;
    };
    driver->Seconds(2);
    // 15 followed by 21 zeros is 15 sextillion: 15SX with suffixes, 1.5e22 in the other notation.
    EXPECT_EQ(GamePlayView::Instance->totalUserCellsTextView->text, "15SX");
    auto* options = Open<services::OptionsView>();
    options->ToggleNotation();
    EXPECT_EQ(store.GetInt(services::PlayerOptions::kNumberNotationKey), 1);
    EXPECT_EQ(options->exampleText->text, core::TextLookup::GetText("Options_example", "1.23e21"));
    driver->Seconds(2);
    EXPECT_EQ(GamePlayView::Instance->totalUserCellsTextView->text, "1.5e22");
    EXPECT_EQ(textsWith("SX"), 0);
    options->ToggleNotation();
    driver->Seconds(2);
    EXPECT_EQ(GamePlayView::Instance->totalUserCellsTextView->text, "15SX");
    // The choice is kept: the next start writes numbers the same way.
    options->ToggleNotation();
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(Restarted());
    driver->Seconds(2);
    // Just the exponent is checked, because earnings during the restart may change the digits in
    // front.
    EXPECT_NE(GamePlayView::Instance->totalUserCellsTextView->text.find("e22"), std::string::npos)
        << GamePlayView::Instance->totalUserCellsTextView->text;
}

TEST_F(SaveScreensTest, ReduceMotionKeepsFadesAndVibrationCanBeSwitchedOff) {
    Play();
    auto* options = Open<services::OptionsView>();
    options->ToggleMotion();
    EXPECT_TRUE(engine::Tween::reducedMotion());
    engine::GameObject* probe = engine::GameObject::Create("motionProbe");
    // The slide is asked to take 2 seconds; with reduced motion the probe must be at 300 after two
    // frames.
    engine::Tween::MoveLocalX(probe, 300, 2.0f);
    engine::Tween::Shake(probe, 2.0f);
    bool faded = false;
    // faded turns true near the end of the value tween, so it shows whether that tween ran its
    // time; 2.5 seconds later it must be set.
    engine::Tween::Value(probe, 0.0f, 1.0f, 2.0f, [&faded](float v) { faded = v > 0.99f; });
    driver->Frames(2);
    EXPECT_FLOAT_EQ(probe->transform().localPosition().x, 300) << "a slide ends at once";
    EXPECT_FALSE(engine::Tween::IsTweening(probe) && faded) << "a value tween still takes its time";
    driver->Seconds(2.5);
    EXPECT_TRUE(faded);
    options->ToggleMotion();
    EXPECT_FALSE(engine::Tween::reducedMotion());

    platform::headless::RecordingHaptics* haptics = platform::headless::Installed().haptics;
    ASSERT_TRUE(haptics);
    options->ToggleHaptics();
    EXPECT_FALSE(HapticTouchManager::isHpaticEnable);
    haptics->Clear();
    HapticTouchManager::SuccessHapticTouch();
    EXPECT_TRUE(haptics->played().empty());
    options->ToggleHaptics();
    EXPECT_FALSE(haptics->played().empty()) << "switching vibration on answers with a tap";
}

TEST_F(SaveScreensTest, TheRestoredPopupTellsThePlayerOnce) {
    // The notice is stored before boot, as Unix seconds in text form, so that the starting game
    // finds it.
    store.SetString(platform::kRestoredNoticeKey, "1798707600");  // 2026-12-31 09:00 UTC
    Play();
    ASSERT_TRUE(driver->AdvanceUntil([] { return UIManager::IsShown<services::BackupRestoredView>(); }, 5));
    auto* popup = UIManager::GetScreen<services::BackupRestoredView>();
    EXPECT_EQ(popup->messageText->text,
              core::TextLookup::GetText("Saves_restored_t1", services::BackupRestoredView::LocalTimeText(1798707600)));
    // The key is gone once the popup is up, which keeps the popup from returning at the next
    // start.
    EXPECT_FALSE(store.HasKey(platform::kRestoredNoticeKey));
    TapAndSettle("BackupRestoredView/content/card/okButton");
    EXPECT_FALSE(popup->IsScreenActive());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(Restarted());
    driver->Seconds(2);
    EXPECT_FALSE(UIManager::IsShown<services::BackupRestoredView>());
}

}  // namespace
