// The game in another language: a stored language shows from the start, and a switch restarts the
// game from the loading scene, with the same manager and its table, in the new language.
#include <gtest/gtest.h>

#include "boosts/LoadingView.h"
#include "localization/LocalizationManager.h"
#include "support/BootedGameScene.h"

namespace {

class LanguageSwitchTest : public testsupport::BootedGameScene {};

TEST_F(LanguageSwitchTest, AStoredLanguageShowsFromTheStart) {
    store.SetInt(LocalizationManager::kCurrentLanguageKey, LocalizationManager::Japanese);
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "タイヤ");
}

TEST_F(LanguageSwitchTest, ASwitchRestartsFromTheLoadingSceneInTheNewLanguage) {
    ASSERT_TRUE(BootFromLoading()) << CapturedLog();
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 30));
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "TIRES");
    LocalizationManager* manager = LocalizationManager::Instance;
    ASSERT_NE(manager, nullptr);

    manager->SetLanguage(LocalizationManager::English);
    EXPECT_FALSE(engine::SceneManager::loadPending()) << "the current language restarts nothing";
    EXPECT_FALSE(UIScreenManager::UIManager::GetScreen<LoadingView>()->IsScreenActive());

    manager->SetLanguage(LocalizationManager::Japanese);
    EXPECT_TRUE(UIScreenManager::UIManager::GetScreen<LoadingView>()->IsScreenActive());
    EXPECT_TRUE(engine::SceneManager::loadPending());
    driver->Frames(1);
    EXPECT_NE(harness::Driver::Find("LoadingCanvas"), nullptr) << "the game starts over from the loading scene";
    ASSERT_TRUE(driver->AdvanceUntil([] { return Started(); }, 30)) << CapturedLog();
    EXPECT_EQ(LocalizationManager::Instance, manager) << "the manager and its table outlive the restart";
    EXPECT_EQ(TextOf("TIRES/titleTextView"), "タイヤ");
}

}  // namespace
