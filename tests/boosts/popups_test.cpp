/*
 * Runs the popup, the vehicle unlock screen and the loading screen in a small scene built by hand,
 * over a key-value store in memory. The fixture registers two scenes and loads the second, whose
 * builder fills `screens`; the tests reach the views through it. A typical test displays a panel,
 * sends a tap or the back key through the driver, lets the press effect run out and then checks
 * the panel. Two static flags, resetProgress and exitFromGame, tell what a Yes means, and every
 * other answer clears them. These flags and the screen lists outlive a test, so the fixture resets
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UIManager.h"
#include "boosts/LoadingView.h"
#include "boosts/PopupView.h"
#include "boosts/UnlockVehicleView.h"
#include "content/PopupScreens.h"
#include "content/Widgets.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/harness/Driver.h"
#include "platform/harness/Runtime.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SettingView.h"

using engine::GameObject;
using harness::Driver;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

namespace {

constexpr double kPressSeconds = 0.3;  // the press effect (0.2 s) and a little more

// Stands in for the gameplay screen: its back key asks the exit question while nothing is shown.
class ExitQuestion : public engine::Component {
public:
    void Update() override {
        if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
        auto* popup = UIManager::GetScreen<PopupView>();
        // While the popup is shown the key belongs to it. Without this return the question would
        // be asked again over the panel that the same key should answer.
        if (popup->IsScreenActive()) return;
        // The flag must be up by the time the question is answered, because the popup's Yes looks
        // at it to know that it should quit.
        GamePlayView::exitFromGame = true;
        popup->DisplayPopup("Extra_t33", "Leave the game?", false);
    }
};

// Set up and tear down mirror each other: what is static or installed globally is put back, so
// that no test sees the flags, scenes or screens of another.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
        SettingView::resetProgress = false;
        GamePlayView::exitFromGame = false;
        // The scene builders are kept in a static registry and the second one captures this
        // fixture, so entries from an earlier test must not remain.
        engine::SceneManager::ClearRegistry();
        // The runtime is given the address of the store and the driver is given the runtime, so
        // they are made in this order and released in the reverse one.
        runtime = std::make_unique<harness::Runtime>(harness::Runtime::Options{&store, nullptr, 1.0 / 30});
        driver = std::make_unique<Driver>(*runtime);
        engine::SceneManager::RegisterScene(0, "Boot",
                                            [](engine::Scene&) { GameObject::Create("BootRoot"); });
        engine::SceneManager::RegisterScene(1, "Game", [this](engine::Scene&) { BuildGameScene(); });
        // The scene is built before this call returns, so `screens` is filled when the next line
        // reads it.
        engine::SceneManager::LoadSceneNow(1);
        // Noted before the loading screen is hidden, since a test body runs too late to see how it
        // started.
        loadingShownAtStart = screens.loading->IsScreenActive();
        UIManagerExtension::Hide(screens.loading);  // as the boot sequence does
    }

    void TearDown() override {
        // These static lists refer to screens of the scene, so they are emptied before the runtime
        // goes.
        UIManager::m_baseScreens.clear();
        UIManager::m_screenMapping.clear();
        driver.reset();
        runtime.reset();
        // The store is a member of the fixture and is about to be destroyed, so the global
        // preferences must no longer be tied to it.
        platform::PlayerPrefs::Install(nullptr);
        engine::SceneManager::ClearRegistry();
        SettingView::resetProgress = false;
        GamePlayView::exitFromGame = false;
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }

    void BuildGameScene() {
        GameObject* logic = GameObject::Create("GameLogic");
        logic->AddComponent<ExitQuestion>();  // updates before the popup, like the gameplay screen
        auto* manager = logic->AddComponent<core::GameManager>();
        // The shortage test reaches this database through GameManager::Instance and sets the
        // diamonds, cells and production there.
        manager->gameDatabase = logic->AddComponent<core::GameDatabase>();
        GameObject* canvas = content::MakeCanvas("PopupCanvas", 10);
        canvas->AddComponent<UIManager>();
        GameObject* layer = content::UIObject("screens", canvas, {});
        content::Stretch(layer);
        // The views belong to the scene and `screens` only points to them. Once another scene has
        // replaced this one, they must not be used any more.
        screens = content::BuildPopupScreens(layer);
    }

    PopupView& popup() { return *screens.popup; }
    UnlockVehicleView& unlock() { return *screens.unlockVehicle; }
    // A null object counts as not shown, and so does an active one below an inactive parent. A
    // check that Shown is false therefore does not tell which of these is the reason.
    static bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && Shown(c->gameObject()); }
    // ASSERT leaves only this helper and not the test that called it. After a failed tap the test
    // goes on, and its later checks may fail as a consequence.
    void Press(const std::string& path) {
        harness::TapResult tap = driver->Tap(path);
        ASSERT_TRUE(tap) << tap.why;
        driver->Seconds(kPressSeconds);
    }

    // Declared before the runtime and the driver, so it is destroyed after them even if TearDown
    // has not released them.
    platform::MemoryKeyValueStore store;
    std::unique_ptr<harness::Runtime> runtime;
    std::unique_ptr<Driver> driver;
    content::PopupScreens screens;
    bool loadingShownAtStart = false;
};

TEST_F(PopupsTest, ScreensAreFoundAndOnlyTheLoadingScreenStartsShown) {
    EXPECT_EQ(UIManager::GetScreen<PopupView>(), screens.popup);
    EXPECT_EQ(UIManager::GetScreen<UnlockVehicleView>(), screens.unlockVehicle);
    EXPECT_EQ(UIManager::GetScreen<LoadingView>(), screens.loading);
    EXPECT_TRUE(loadingShownAtStart);
    EXPECT_FALSE(popup().IsScreenActive());
    EXPECT_FALSE(unlock().IsScreenActive());
}

TEST_F(PopupsTest, EachDisplayShowsItsPanelAndButtons) {
    // The general panel's detail text is not touched by the two shortage panels, so they still
    // expect "Wait" from the info case before them. The cases therefore depend on their order. The
    // location is empty for the three general displays.
    struct Case {
        const char* what;
        std::function<void(PopupView&)> display;
        bool general, diamond, units;
        bool ok, yesNo;  // checked only when the general panel is shown
        std::string detail, location;
    };
    // One after the other without hiding: each display replaces the one shown.
    const std::vector<Case> cases = {
        {"single", [](PopupView& p) { p.DisplayPopup("Extra_t33", "Saved", true); }, true, false, false, true,
         false, "Saved", ""},
        {"question", [](PopupView& p) { p.DisplayPopup("Extra_t33", "Quit?", false); }, true, false, false,
         false, true, "Quit?", ""},
        {"info", [](PopupView& p) { p.DisplayInfoPopup("Extra_t33", "Wait"); }, true, false, false, false,
         false, "Wait", ""},
        {"diamonds", [](PopupView& p) { p.DisplayDiamondPopup("offline"); }, false, true, false, false, false,
         "Wait", "offline"},
        {"cells", [](PopupView& p) { p.DisplayUnitsPopup("unlocking_vehicle"); }, false, false, true, false,
         false, "Wait", "unlocking_vehicle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.display(popup());
        EXPECT_TRUE(popup().IsScreenActive());
        EXPECT_EQ(Shown(popup().generalPopup), c.general);
        EXPECT_EQ(Shown(popup().diamondPopup), c.diamond);
        EXPECT_EQ(Shown(popup().unitsPopup), c.units);
        if (c.general) {
            EXPECT_EQ(Shown(popup().okButton), c.ok);
            EXPECT_EQ(Shown(popup().yesButton), c.yesNo);
            EXPECT_EQ(Shown(popup().noButton), c.yesNo);
        }
        EXPECT_EQ(popup().detailText->text, c.detail);
        EXPECT_EQ(popup().store_view_location, c.location);
    }
    popup().HidePopup();
    EXPECT_FALSE(popup().IsScreenActive());
    // Checks the own flag of each object. Below a hidden screen everything is inactive in the
    // hierarchy, so Shown would be false even for a panel that was left switched on and would come
    // back with the next display.
    for (const GameObject* hidden :
         {popup().generalPopup, popup().diamondPopup, popup().unitsPopup, popup().okButton->gameObject(),
          popup().yesButton->gameObject(), popup().noButton->gameObject()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
}

TEST_F(PopupsTest, BackKeyAnswersEachPanelButAnInfoPopup) {
    struct Case {
        const char* what;
        std::function<void(PopupView&)> display;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"single: OK", [](PopupView& p) { p.DisplayPopup("Extra_t33", "Saved", true); }, true},
        {"question: No", [](PopupView& p) { p.DisplayPopup("Extra_t33", "Quit?", false); }, true},
        {"info: ignored", [](PopupView& p) { p.DisplayInfoPopup("Extra_t33", "Wait"); }, false},
        {"diamonds: close", [](PopupView& p) { p.DisplayDiamondPopup("nitro"); }, true},
        {"cells: close", [](PopupView& p) { p.DisplayUnitsPopup("unlocking_vehicle"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags start raised, whatever the panel, so that an answer can be seen to clear them
        // and an ignored key to leave them alone.
        SettingView::resetProgress = GamePlayView::exitFromGame = true;
        c.display(popup());
        driver->PressEscape();
        driver->Seconds(kPressSeconds);
        EXPECT_EQ(popup().IsScreenActive(), !c.closes);
        // Every answer but Yes clears both questions; an ignored key answers nothing.
        EXPECT_EQ(SettingView::resetProgress, !c.closes);
        EXPECT_EQ(GamePlayView::exitFromGame, !c.closes);
        EXPECT_FALSE(engine::Application::quitRequested());
        // The info popup is still open at this point, and each case should start from a hidden
        // one.
        popup().HidePopup();
    }
}

TEST_F(PopupsTest, TheBackKeyThatAsksTheExitQuestionDoesNotAnswerIt) {
    // ExitQuestion and the popup both look at the key in the same frame, and ExitQuestion runs
    // first. The popup is therefore already open when its own turn comes, and it must not take the
    // key that opened it as a No.
    driver->PressEscape();
    driver->Seconds(kPressSeconds);
    ASSERT_TRUE(popup().IsScreenActive());
    EXPECT_TRUE(Shown(popup().yesButton));
    EXPECT_TRUE(GamePlayView::exitFromGame);
    driver->PressEscape();  // now it answers No
    driver->Seconds(kPressSeconds);
    EXPECT_FALSE(popup().IsScreenActive());
    EXPECT_FALSE(GamePlayView::exitFromGame);
}

TEST_F(PopupsTest, NoKeepsTheGameRunningAndYesQuits) {
    GamePlayView::exitFromGame = true;
    popup().DisplayPopup("Extra_t33", "Leave the game?", false);
    Press("noButton");
    EXPECT_FALSE(popup().IsScreenActive());
    EXPECT_FALSE(GamePlayView::exitFromGame);

    popup().DisplayPopup("Extra_t33", "Saved", true);
    Press("okButton");
    EXPECT_FALSE(popup().IsScreenActive());
    EXPECT_FALSE(engine::Application::quitRequested());

    // The No above cleared the flag, so it is raised again. It is what makes this Yes quit the
    // game.
    GamePlayView::exitFromGame = true;
    popup().DisplayPopup("Extra_t33", "Leave the game?", false);
    Press("yesButton");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(popup().IsScreenActive());
}

TEST_F(PopupsTest, YesToTheResetKeepsOnlyTheConsentAndRestartsFromTheFirstScene) {
    // The consent values include a 0, and the reads below use -1 as the default, so a key that was
    // kept with 0 can be told from one that was deleted.
    store.SetInt("GDPR_AnalyticsOn", 1);
    store.SetInt("GDPR_AdvertOn", 0);
    store.SetInt("GDPR_HasUserConsented", 1);
    store.SetString("gameData", "{}");
    store.SetString("user_total_cell", "1234.5");
    store.SetString("offline_game_time", "03/05/2026 14:07:09");
    store.SetFloat("Sound", 90);
    store.SetInt("TIRES_cells", 7);

    // This flag turns the Yes into a reset instead of a quit. The exit flag stays down, and no
    // quit may be requested at the end.
    SettingView::resetProgress = true;
    popup().DisplayPopup("Extra_t33", "Reset everything?", false);
    Press("yesButton");

    // The popup and its scene are gone by now, so the objects are looked up by name and not
    // through `screens`.
    EXPECT_NE(Driver::Find("BootRoot"), nullptr) << "scene 0 was loaded";
    EXPECT_EQ(Driver::Find("PopupCanvas", true), nullptr) << "the game scene is gone";
    // Eight entries were written and only the three for consent may remain, so the count also
    // catches a key that the reads below do not name.
    EXPECT_EQ(store.Entries().size(), 3u);
    EXPECT_EQ(store.GetInt("GDPR_AnalyticsOn", -1), 1);
    EXPECT_EQ(store.GetInt("GDPR_AdvertOn", -1), 0);
    EXPECT_EQ(store.GetInt("GDPR_HasUserConsented", -1), 1);
    EXPECT_TRUE(SettingView::resetProgress) << "left for the boot sequence";
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(PopupsTest, ShortagePanelsOfferTheStoreOnlyWhenThereIsOne) {
    // The panel is a pointer to member because the table describes both panels alike; it is
    // applied to the popup of this fixture when the callback's argument is compared.
    struct Case {
        const char* what;
        std::function<void(PopupView&)> display;
        const char* storeButton;
        const char* closeButton;
        int section;
        std::string location;
        GameObject* PopupView::*panel;
    };
    const std::vector<Case> cases = {
        {"diamonds", [](PopupView& p) { p.DisplayDiamondPopup("nitro"); }, "diamondStoreButton",
         "diamondStoreCloseButton", PopupView::kStoreDiamondSection, "nitro", &PopupView::diamondPopup},
        {"cells", [](PopupView& p) { p.DisplayUnitsPopup("unlocking_vehicle"); }, "unitsStoreButton",
         "unitsStoreCloseButton", PopupView::kStoreCellSection, "unlocking_vehicle", &PopupView::unitsPopup},
    };
    struct Opened {
        GameObject* panel;
        int section;
        std::string location;
    };
    // Declared outside the loop because the callback holds a reference to it and stays set in the
    // popup after the round that installed it.
    std::vector<Opened> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the callback of the previous round, so that each panel is first tried without a
        // store. The store button must then be hidden while the close button still works.
        popup().openStore = nullptr;
        c.display(popup());
        EXPECT_FALSE(Shown(Driver::Find(c.storeButton, true)));
        Press(c.closeButton);
        EXPECT_FALSE(popup().IsScreenActive());

        popup().openStore = [&](GameObject* panel, int section, const std::string& location) {
            opened.push_back({panel, section, location});
        };
        // Going to the store counts as an answer other than Yes, so the raised flag must be down
        // again afterwards.
        SettingView::resetProgress = true;
        c.display(popup());
        Press(c.storeButton);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].panel, popup().*c.panel);
        EXPECT_EQ(opened[0].section, c.section);
        EXPECT_EQ(opened[0].location, c.location);
        EXPECT_FALSE(popup().IsScreenActive());
        EXPECT_FALSE(SettingView::resetProgress);
        // Emptied so that the next round can again expect exactly one call and find it at index 0.
        opened.clear();
    }
}

// The texts the shortage lines are made of, as the English table writes them.
class ShortageTexts final : public core::ITextLookup {
public:
    std::string GetText(const std::string& key) override {
        static const std::map<std::string, std::string> texts = {
            {"Popup_diamonds_short", "Diamonds missing: <value>."},
            {"Popup_cells_short", "Cells missing: <value>. Your current production earns them in <value2>."},
            {"Popup_cells_short_no_eta", "Cells missing: <value>."},
            {"Time_under_minute", "under a minute"},
            {"Time_about_minutes", "about <value> min"},
            {"Time_about_hours", "about <value> h <value2> min"},
            {"Time_about_days", "about <value> d <value2> h"}};
        auto found = texts.find(key);
        // An unknown key comes back as its own text, so a wrong key shows up by name in the failed
        // comparison.
        return found == texts.end() ? key : found->second;
    }
    std::string GetLocalizeElementName(const std::string& name) override { return name; }
    int currentLanguageID() override { return 0; }
};

// A shortage with a known price says what is missing and, for cells, how long the production
// takes to earn it (rounded up); without a price, or with nothing missing, the line stays hidden.
TEST_F(PopupsTest, ShortagePanelsSayWhatIsMissingAndHowLongTheProductionTakes) {
    // The lookup is a local object and only its address is installed, so it has to be taken out
    // before the test ends. The checks in between are EXPECT and not ASSERT, so a failing one
    // still lets the test reach that line.
    ShortageTexts texts;
    core::TextLookup::Install(&texts);
    core::GameDatabase& db = *core::GameManager::Instance->gameDatabase;
    // With 20 diamonds and a price of 50 the line must name the missing 30, not the price. The
    // second display gives no price, and the line from the first must disappear.
    db.gameData.userDiamonds = 20;
    popup().DisplayDiamondPopup("nitro", 50);
    EXPECT_TRUE(Shown(popup().diamondShortageText));
    EXPECT_EQ(popup().diamondShortageText->text, "Diamonds missing: 30.");
    popup().DisplayDiamondPopup("nitro");
    EXPECT_FALSE(Shown(popup().diamondShortageText));

    // The price of 4000 less the 1000 in hand leaves 3000 cells, and at 10 a second these take 300
    // seconds, which is 5 minutes.
    db.totalUserCells = MyCurrancy::Coin(1000);
    db.cellPerSecond = MyCurrancy::Coin(10);
    popup().DisplayUnitsPopup("unlocking_vehicle", MyCurrancy::Coin(4000));
    EXPECT_TRUE(Shown(popup().unitsShortageText));
    EXPECT_EQ(popup().unitsShortageText->text, "Cells missing: 3,000. Your current production earns them in about 5 min.");
    // Without production there is no time to name, so the shorter sentence is used and nothing is
    // divided by zero.
    db.cellPerSecond = MyCurrancy::Coin(0);
    popup().DisplayUnitsPopup("unlocking_vehicle", MyCurrancy::Coin(4000));
    EXPECT_EQ(popup().unitsShortageText->text, "Cells missing: 3,000.");
    // The price equals the balance, so the difference is 0. That counts as nothing missing, and
    // the line is hidden instead of naming a zero.
    popup().DisplayUnitsPopup("unlocking_vehicle", MyCurrancy::Coin(1000));
    EXPECT_FALSE(Shown(popup().unitsShortageText)) << "nothing is missing";

    struct Case {
        double seconds;
        const char* text;
    };
    // The unit is chosen from the seconds before rounding: 3599 is still below an hour, so it
    // reads 60 min and not 1 h. The smaller unit is rounded up, so 61 seconds become 2 min, and a
    // day with 3601 seconds becomes 1 d 2 h. The huge value is held at 9999 days, so it cannot
    // overflow the number shown.
    const Case durations[] = {{0, "under a minute"},          {59.5, "under a minute"},
                              {60, "about 1 min"},            {61, "about 2 min"},
                              {3599, "about 60 min"},         {3600, "about 1 h 0 min"},
                              {5 * 3600 + 59, "about 5 h 1 min"}, {86400 + 3601, "about 1 d 2 h"},
                              {1e30, "about 9999 d 0 h"}};
    for (const Case& c : durations) EXPECT_EQ(PopupView::AboutDuration(c.seconds), c.text) << c.seconds;
    core::TextLookup::Install(nullptr);
}

TEST_F(PopupsTest, UnlockScreenPlacesEachVehicleByItsPicture) {
    // The number is the expected vertical position of the picture. The last row uses a sprite that
    // is none of the five vehicles and follows the yacht, so its -130 is the height already in
    // place.
    const std::pair<engine::SpritePtr, float> cases[] = {
        {unlock().sportsCarSprite, -175},
        {unlock().motorcycleSprite, -101},
        {unlock().autonomousCarSprite, -155},
        {unlock().helicopterSprite, -130},
        {unlock().yachtSprite, -130},
        {theme::IconSprite("star", 200), -130},  // any other picture keeps the height it has
    };
    for (const auto& [sprite, height] : cases) {
        // The name is "Yacht" for every picture, so the position can only come from the sprite.
        // The null banner lets the last check see that the strip built with the screen is kept.
        unlock().SetVehicleData("Yacht", nullptr, sprite);
        EXPECT_EQ(unlock().vehicleImage->sprite, sprite);
        EXPECT_FLOAT_EQ(unlock().vehicleImage->rectTransform()->anchoredPosition.y, height);
        EXPECT_EQ(unlock().vehicleImage->rectTransform()->sizeDelta.x, sprite->size.x) << "native size";
    }
    EXPECT_EQ(unlock().vehicleName, "Yacht");
    EXPECT_EQ(unlock().vehicleNameText->text, "Yacht Unlocked");
    EXPECT_NE(unlock().vehicleBarImage->sprite, nullptr) << "no banner given: the built strip stays";
}

TEST_F(PopupsTest, UnlockScreenClosesByTapOnlyAfterHalfASecondButByBackKeyAtOnce) {
    unlock().SetVehicleData("Motorcycle", nullptr, unlock().motorcycleSprite);
    UIManagerExtension::Display(&unlock());
    EXPECT_FALSE(Shown(unlock().continueText));
    // Refused at once, so a tap meant for the screen before cannot close this one unseen.
    EXPECT_FALSE(driver->Tap("UnlockVehicleView/closeButton"));
    driver->Seconds(0.4);
    EXPECT_FALSE(driver->Tap("UnlockVehicleView/closeButton"));
    // Together with the 0.4 seconds before, this makes 0.6, just past the half second, and the two
    // checks enclose the limit from both sides.
    driver->Seconds(0.2);
    EXPECT_TRUE(Shown(unlock().continueText));
    // Gives the text time to finish its change of size, so that its scale has settled at 1 when it
    // is read.
    driver->Seconds(0.5);
    EXPECT_FLOAT_EQ(unlock().continueText->gameObject()->transform().localScale().x, 1.0f);
    harness::TapResult tap = driver->Tap("UnlockVehicleView/closeButton");
    EXPECT_TRUE(tap) << tap.why;
    // Checked straight after the tap with no wait, unlike the popup's buttons, which need the
    // press effect to run out first.
    EXPECT_FALSE(unlock().IsScreenActive());

    unlock().SetVehicleData("Helicopter", nullptr, unlock().helicopterSprite);
    UIManagerExtension::Display(&unlock());
    // The first showing had enabled the button. Displaying the screen again must disable it, or
    // the second vehicle could be tapped away without the wait.
    EXPECT_FALSE(unlock().closeButton->interactable);
    // No time has passed since the display, so the back key closes the screen while the button is
    // still disabled.
    driver->PressEscape();
    EXPECT_FALSE(unlock().IsScreenActive());
}

}  // namespace
