// The game in another language: a stored language shows from the start, and a switch restarts the
// game from the loading scene, with the same manager and its table, in the new language.
#include <gtest/gtest.h>

#include "boosts/LoadingView.h"
#include "localization/LanguageView.h"
#include "localization/LocalizationManager.h"
#include "platform/ui/Image.h"
#include "support/BootedGameScene.h"

namespace {

// Adds only a suite name to the booted-game fixture. LanguageScreenTest derives from it, so both
// suites boot the game in the same way.
class LanguageSwitchTest : public testsupport::BootedGameScene {};

TEST_F(LanguageSwitchTest, AStoredLanguageShowsFromTheStart) {
    // This has to come before the boot: the manager takes its language from the store as it wakes,
    // and without a stored id the device language would decide.
    store.SetInt(LocalizationManager::kCurrentLanguageKey, LocalizationManager::Japanese);
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "タイヤ");
}

TEST_F(LanguageSwitchTest, ASwitchRestartsFromTheLoadingSceneInTheNewLanguage) {
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 30));
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "TIRES");
    // The pointer is kept so that the last checks can compare it with Instance after the restart.
    LocalizationManager* manager = LocalizationManager::Instance;
    ASSERT_NE(manager, nullptr);

    // Relies on the game having booted in English, which the label above has just shown.
    manager->SetLanguage(LocalizationManager::English);
    EXPECT_FALSE(engine::SceneManager::loadPending()) << "the current language restarts nothing";
    EXPECT_FALSE(UIScreenManager::UIManager::GetScreen<LoadingView>()->IsScreenActive());

    // The switch shows the loading screen and asks for the scene load at once, but the load itself
    // waits for a frame. Both checks therefore stand before Frames(1).
    manager->SetLanguage(LocalizationManager::Japanese);
    EXPECT_TRUE(UIScreenManager::UIManager::GetScreen<LoadingView>()->IsScreenActive());
    EXPECT_TRUE(engine::SceneManager::loadPending());
    driver->Frames(1);
    EXPECT_NE(harness::Driver::Find("LoadingCanvas"), nullptr) << "the game starts over from the loading scene";
    ASSERT_TRUE(driver->AdvanceUntil([] { return Started(); }, 30)) << CapturedLog();
    EXPECT_EQ(LocalizationManager::Instance, manager) << "the manager and its table outlive the restart";
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "タイヤ");
}

// The language screen, opened from the settings as a player does.
class LanguageScreenTest : public LanguageSwitchTest {
protected:
    // Needs a playable game, because it reaches the screen by tapping two buttons in turn. The
    // view is returned whether or not it opened, so the caller checks IsScreenActive.
    LanguageView* Open() {
        TapAndSettle("settingButtonView");
        TapAndSettle("languageButton");
        return UIScreenManager::UIManager::GetScreen<LanguageView>();
    }
    // Both signs must agree: the check mark is active and the button wears the selected image. The
    // language id is the index into both lists and is not range-checked here.
    static bool Marked(LanguageView* view, int id) {
        return view->checkMarkedImageView[id]->gameObject()->activeSelf() &&
               view->buttonImageView[id]->sprite == view->selectedButtonImage;
    }
    // Counts check marks only, not button images. Together with Marked, a count of 1 shows that no
    // other language is still marked.
    static int MarkCount(LanguageView* view) {
        int marked = 0;
        for (engine::Image* check : view->checkMarkedImageView) marked += check->gameObject()->activeSelf() ? 1 : 0;
        return marked;
    }
};

TEST_F(LanguageScreenTest, TheCurrentLanguageCarriesTheOnlyMark) {
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 30));
    LanguageView* view = Open();
    ASSERT_TRUE(view->IsScreenActive());
    // One button for each language. An assertion, so that a shorter list ends the test before
    // Marked indexes into it.
    ASSERT_EQ(view->buttonImageView.size(), 9u);
    EXPECT_TRUE(Marked(view, LocalizationManager::English));
    EXPECT_EQ(MarkCount(view), 1);

    TapAndSettle("englishButton");
    EXPECT_TRUE(engine::Debug::CapturedContains("English Button Clicked"));
    EXPECT_FALSE(UIScreenManager::UIManager::GetScreen<LoadingView>()->IsScreenActive())
        << "the current language neither reloads nor shows the loading screen";
    EXPECT_TRUE(view->IsScreenActive());

    driver->PressEscape();
    // Gives the screen half a second to close before the check.
    driver->Seconds(0.5);
    EXPECT_FALSE(view->IsScreenActive()) << "the back key closes the screen";
}

TEST_F(LanguageScreenTest, AnotherLanguageMovesTheMarkAtOnceThenRestartsInIt) {
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 30));
    LanguageView* view = Open();
    // The handler the Japanese button calls, without the frame that would end in the restart.
    view->OnJapaneseBtnClicked();
    // The mark is checked before any frame runs, because the next frame begins the restart; the
    // view is not used after that.
    EXPECT_TRUE(Marked(view, LocalizationManager::Japanese));
    EXPECT_EQ(MarkCount(view), 1);
    EXPECT_TRUE(engine::Debug::CapturedContains("Japanese Button Clicked"));
    EXPECT_TRUE(UIScreenManager::UIManager::GetScreen<LoadingView>()->IsScreenActive());
    driver->Frames(1);
    ASSERT_TRUE(driver->AdvanceUntil([] { return Started(); }, 30)) << CapturedLog();
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "タイヤ");
}

}  // namespace
