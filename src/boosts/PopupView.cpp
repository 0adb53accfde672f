/*
 * Drives one popup screen with three panels: a general message or question, a shortage of diamonds
 * and a shortage of cells. A Display method opens the screen, then chooses the panel, its buttons
 * and its text. Button handlers play a press effect, act when it ends and then hide the popup.
 * What "yes" means is not held here: it depends on SettingView::resetProgress and
 * GamePlayView::exitFromGame, which must be set before the answer, and the other buttons clear
 * both.
 */
#include "boosts/PopupView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "core/DataManager.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Time.h"
#include "platform/storage/StoreBackups.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SettingView.h"
#include "services/SoundController.h"

using core::DataManager;
namespace keys = core::StorageKeys;

using engine::IsShown;
using engine::SetShown;

namespace {

constexpr float kPressSeconds = 0.2f;

// Passes a null button on as a null object, so callers need not test for buttons the scene left
// out.
engine::GameObject* ObjectOf(engine::Button* button) {
    return button ? button->gameObject() : nullptr;
}
// Used for the two close buttons, whose press effect plays on the parent object.
engine::GameObject* ParentOf(engine::Button* button) {
    return button ? button->gameObject()->parent() : nullptr;
}

// The click sound and the press effect on `target`; `action` runs when the effect ends.
void Press(engine::GameObject* target, std::function<void()> action) {
    // The sound starts at once, while the action waits for the effect; state that the action reads
    // may have changed since the tap.
    SoundController::PlaySound(SoundController::ButtonClick);
    EffectsUtil::PressThen(target, std::move(action), kPressSeconds);
}

// Removing the same handler first means that a button holds it once however often the popup is
// shown. Only this popup's handler is removed, so listeners added by others stay.
void Bind(engine::Button* button, PopupView* popup, void (PopupView::*handler)()) {
    if (!button) return;
    button->onClick.RemoveListener(popup, handler);
    button->onClick.AddListener(popup, handler);
}
void Unbind(engine::Button* button, PopupView* popup, void (PopupView::*handler)()) {
    if (button) button->onClick.RemoveListener(popup, handler);
}

// Wipes the stored progress; the player's consent answers survive, and the game starts over
// from the loading scene.
void ResetProgress() {
    // The backup must come before the first deletion, while there is still progress to copy.
    platform::StoreBackups::TakeBefore("reset");
    // The three answers are read into locals now because DeleteAllData takes them away with the
    // rest.
    const int analyticsOn = DataManager::GetInt(keys::GDPR_ANALYTICS_ON);
    const int advertOn = DataManager::GetInt(keys::GDPR_ADVERT_ON);
    const int hasConsented = DataManager::GetInt(keys::GDPR_HAS_USER_CONSENTED);
    DataManager::DeleteAllData();
    core::GameManager* manager = core::GameManager::Instance;
    if (manager && manager->gameDatabase) {
        // The game data held in memory has to be cleared too, or a later save could write the old
        // progress back.
        manager->ClearGameDataForPrestige();
    } else {
        engine::Debug::LogError("PopupView: no game manager; only the store is cleared");
    }
    // These keys are deleted after the call above, so anything it may have stored under them does
    // not last.
    for (const char* key :
         {keys::OFFLINE_GAME_TIME, keys::GAME_DATA, keys::USER_TOTAL_CELL, keys::USER_LIFETIME_CELL}) {
        DataManager::DeleteKey(key);
    }
    // Written back only after all the deletions, which would otherwise remove them again.
    DataManager::SetInt(keys::GDPR_ANALYTICS_ON, analyticsOn);
    DataManager::SetInt(keys::GDPR_ADVERT_ON, advertOn);
    DataManager::SetInt(keys::GDPR_HAS_USER_CONSENTED, hasConsented);
    engine::SceneManager::LoadScene(0);
}

}  // namespace

// ---------------------------------------------------------------- showing

void PopupView::DisplayPopup(const std::string&, const std::string& content, bool isSingleButton) {
    // The first string is ignored: only content reaches the screen. With isSingleButton the OK
    // button stands alone; otherwise yes and no appear together.
    UIScreenManager::UIManagerExtension::Display(this);
    ShowPanels(true, false, false);
    ShowGeneralButtons(isSingleButton, !isSingleButton);
    if (detailText) detailText->text = content;
}

void PopupView::DisplayInfoPopup(const std::string&, const std::string& content) {
    UIScreenManager::UIManagerExtension::Display(this);
    ShowPanels(true, false, false);
    // With no button on show, the player cannot close this popup; code has to call HidePopup.
    ShowGeneralButtons(false, false);
    if (detailText) detailText->text = content;
}

void PopupView::DisplayDiamondPopup(const std::string& location) {
    UIScreenManager::UIManagerExtension::Display(this);
    ShowPanels(false, true, false);
    ShowStoreButtons();
    // Kept until a store button is pressed, when OpenStoreSection passes it on.
    store_view_location = location;
    // The empty text hides a shortage line left over from an earlier showing; the overload that
    // knows the amount fills it afterwards.
    ShowShortageLine(diamondShortageText, "");
}

void PopupView::DisplayUnitsPopup(const std::string& location) {
    UIScreenManager::UIManagerExtension::Display(this);
    ShowPanels(false, false, true);
    ShowStoreButtons();
    store_view_location = location;
    ShowShortageLine(unitsShortageText, "");
}

void PopupView::DisplayDiamondPopup(const std::string& location, int diamondsNeeded) {
    // The popup opens before the amount is known, so it still appears, without the shortage line,
    // when there is no game manager or database.
    DisplayDiamondPopup(location);
    core::GameManager* manager = core::GameManager::Instance;
    if (!manager || !manager->gameDatabase) return;
    // Needing 50 with 30 in hand gives 20 missing. At zero or below the line stays hidden.
    const int missing = diamondsNeeded - manager->gameDatabase->gameData.userDiamonds;
    if (missing > 0)
        ShowShortageLine(diamondShortageText, core::TextLookup::GetText("Popup_diamonds_short", std::to_string(missing)));
}

void PopupView::DisplayUnitsPopup(const std::string& location, const MyCurrancy::Coin& cellsNeeded) {
    DisplayUnitsPopup(location);
    core::GameManager* manager = core::GameManager::Instance;
    if (!manager || !manager->gameDatabase) return;
    const core::GameDatabase& db = *manager->gameDatabase;
    const MyCurrancy::Coin missing = cellsNeeded - db.totalUserCells;
    // Enough cells are there already, so the line stays hidden as the call above left it.
    if (missing <= MyCurrancy::Coin(0)) return;
    // What the production pays each second, with the factor of prestige and double speed.
    double perSecond = db.cellPerSecond.Value().ToDouble();
    // With 6000 cells missing, 10 per second and a factor of 2, the rate is 20 and the wait 300
    // seconds, shown as 5 minutes. Without a game view the plain rate is used.
    if (GamePlayView::Instance) perSecond *= static_cast<double>(GamePlayView::Instance->TIME_SCALE_FOR_COIN);
    const std::string amount = missing.ToStringInCurrancy();
    // The rate is tested before the division, so at zero production the text names the amount and
    // gives no time.
    ShowShortageLine(unitsShortageText,
                     perSecond > 0 ? core::TextLookup::GetText("Popup_cells_short", amount,
                                                               AboutDuration(missing.Value().ToDouble() / perSecond))
                                   : core::TextLookup::GetText("Popup_cells_short_no_eta", amount));
}

std::string PopupView::AboutDuration(double seconds) {
    constexpr double kMinute = 60, kHour = 3600, kDay = 86400;
    constexpr double kLongest = 9999 * kDay;  // past that, the figure means nothing more
    // A negative wait becomes 0 and falls under "less than a minute"; the upper limit also keeps
    // the conversions to whole numbers below in range.
    seconds = std::min(std::max(seconds, 0.0), kLongest);
    if (seconds < kMinute) return core::Localized("Time_under_minute");
    // Rounded up: the player is never told less than it takes.
    const auto minutes = static_cast<long long>(std::ceil(seconds / kMinute));
    // The branch is chosen by the unrounded seconds: 61 seconds round up to 2 minutes.
    if (seconds < kHour) return core::TextLookup::GetText("Time_about_minutes", std::to_string(std::max(1LL, minutes)));
    // The rounded minutes are split: 3700 seconds become 62 minutes, shown as 1 hour and 2
    // minutes.
    if (seconds < kDay)
        return core::TextLookup::GetText("Time_about_hours", std::to_string(minutes / 60), std::to_string(minutes % 60));
    // From a day on, rounding is to whole hours: 100000 seconds are 27.8 hours, so 28, shown as 1
    // day and 4 hours.
    const auto hours = static_cast<long long>(std::ceil(seconds / kHour));
    return core::TextLookup::GetText("Time_about_days", std::to_string(hours / 24), std::to_string(hours % 24));
}

void PopupView::ShowShortageLine(engine::Text* line, const std::string& text) {
    if (!line) return;
    line->text = text;
    // An empty text hides the whole line object instead of leaving a blank line visible.
    SetShown(line->gameObject(), !text.empty());
}

void PopupView::HidePopup() {
    UIScreenManager::UIManagerExtension::Hide(this);
    ShowGeneralButtons(false, false);
    GamePlayView* gamePlay = GamePlayView::Instance;
    // The flag works once: it is cleared before the panel switch button is set, so hiding the next
    // popup does not repeat this.
    if (gamePlay && gamePlay->isClose) {
        gamePlay->isClose = false;
        gamePlay->SetSedanPanelSwitchButton();
    }
}

// ---------------------------------------------------------------- buttons

void PopupView::OnOkButtonClicked() {
    Press(ObjectOf(okButton), [this] {
        // The pending question is dropped before closing; a flag left set would make a later "yes"
        // in another popup act on it.
        SetDefault();
        HidePopup();
    });
}

void PopupView::OnNoButtonClicked() {
    Press(ObjectOf(noButton), [this] {
        SetDefault();
        HidePopup();
    });
}

void PopupView::OnYesButtonClicked() {
    Press(ObjectOf(yesButton), [this] {
        // This handler does not call SetDefault first, because the flags are what tells it which
        // action was confirmed.
        YesButtonOnAnimationComplete();
        HidePopup();
    });
}

void PopupView::OnDiamondStoreButtonClicked() {
    Press(ObjectOf(diamondStoreButton), [this] {
        SetDefault();
        // The store is opened before the popup hides, since it is handed the panel the player came
        // from.
        OpenStoreSection(diamondPopup, kStoreDiamondSection);
        HidePopup();
    });
}

void PopupView::OnDiamondStoreCloseButtonClicked() {
    // The effect plays on the parent object, unlike that of the store button.
    Press(ParentOf(diamondStoreCloseButton), [this] {
        SetDefault();
        HidePopup();
    });
}

void PopupView::OnUnitsStoreButtonClicked() {
    Press(ObjectOf(unitsStoreButton), [this] {
        SetDefault();
        // Same order as for diamonds, with the cell section and the panel for missing cells.
        OpenStoreSection(unitsPopup, kStoreCellSection);
        HidePopup();
    });
}

void PopupView::OnUnitsStoreCloseButtonClicked() {
    Press(ParentOf(unitsStoreCloseButton), [this] {
        SetDefault();
        HidePopup();
    });
}

void PopupView::YesButtonOnAnimationComplete() {
    // The reset flag stays set: the boot sequence clears it and deletes the game keys once more,
    // after the game scene has saved its last state on the way out.
    if (SettingView::resetProgress) ResetProgress();
    // The two flags are tested separately, so with both set the reset runs first and the game then
    // quits.
    if (GamePlayView::exitFromGame) engine::Application::Quit();
}

void PopupView::SetDefault() {
    SettingView::resetProgress = false;
    GamePlayView::exitFromGame = false;
}

void PopupView::BackButtonAndroid() {
    if (!IsScreenActive() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The key press that opened the popup is still reported as down in the same frame and must not
    // close it at once.
    if (engine::Time::frameCount() == shownInFrame_) return;
    // The back key goes through the handler of the visible button, so the press effect and the
    // clearing of flags are the same as for a tap. It never stands for "yes": a question is
    // answered with no.
    if (IsShown(generalPopup)) {
        // An info popup has no button, and the back key does not close it either.
        if (IsShown(ObjectOf(okButton))) {
            OnOkButtonClicked();
        } else if (IsShown(ObjectOf(noButton))) {
            OnNoButtonClicked();
        }
    } else if (IsShown(unitsPopup)) {
        OnUnitsStoreCloseButtonClicked();
    } else if (IsShown(diamondPopup)) {
        OnDiamondStoreCloseButtonClicked();
    }
}

// ---------------------------------------------------------------- screen

void PopupView::PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForInAnimation(bundle);
    shownInFrame_ = engine::Time::frameCount();
    // Binding happens at every showing and is undone in PrepareForOutAnimation, so a popup that is
    // closing takes no further taps.
    BindButtons();
}

void PopupView::PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) {
    BaseScreen::PrepareForOutAnimation(bundle);
    UnbindButtons();
    // Also resets the panels, so that none is left marked as shown for the back key test.
    ShowPanels(false, false, false);
}

void PopupView::ShowPanels(bool general, bool diamond, bool units) {
    // All three are set on each call, so choosing one panel also hides the one shown before. The
    // Display methods pass a single true.
    SetShown(generalPopup, general);
    SetShown(diamondPopup, diamond);
    SetShown(unitsPopup, units);
}

void PopupView::ShowGeneralButtons(bool ok, bool yesNo) {
    SetShown(ObjectOf(okButton), ok);
    SetShown(ObjectOf(yesButton), yesNo);
    SetShown(ObjectOf(noButton), yesNo);
}

void PopupView::ShowStoreButtons() {
    // openStore converts to false while no function is set. Both store buttons are then hidden,
    // and the close buttons are left as they are.
    const bool hasStore = static_cast<bool>(openStore);
    SetShown(ObjectOf(diamondStoreButton), hasStore);
    SetShown(ObjectOf(unitsStoreButton), hasStore);
}

void PopupView::OpenStoreSection(engine::GameObject* fromPanel, int section) {
    // Covers a press that arrives with no store set; the caller goes on to hide the popup all the
    // same.
    if (!openStore) {
        engine::Debug::LogError("PopupView: there is no store to open");
        return;
    }
    openStore(fromPanel, section, store_view_location);
}

// All seven buttons are bound whichever panel is showing. A button added here needs its
// counterpart in UnbindButtons, or its handler stays attached after the popup closes.
void PopupView::BindButtons() {
    Bind(okButton, this, &PopupView::OnOkButtonClicked);
    Bind(yesButton, this, &PopupView::OnYesButtonClicked);
    Bind(noButton, this, &PopupView::OnNoButtonClicked);
    Bind(diamondStoreButton, this, &PopupView::OnDiamondStoreButtonClicked);
    Bind(diamondStoreCloseButton, this, &PopupView::OnDiamondStoreCloseButtonClicked);
    Bind(unitsStoreButton, this, &PopupView::OnUnitsStoreButtonClicked);
    Bind(unitsStoreCloseButton, this, &PopupView::OnUnitsStoreCloseButtonClicked);
}

void PopupView::UnbindButtons() {
    Unbind(okButton, this, &PopupView::OnOkButtonClicked);
    Unbind(yesButton, this, &PopupView::OnYesButtonClicked);
    Unbind(noButton, this, &PopupView::OnNoButtonClicked);
    Unbind(diamondStoreButton, this, &PopupView::OnDiamondStoreButtonClicked);
    Unbind(diamondStoreCloseButton, this, &PopupView::OnDiamondStoreCloseButtonClicked);
    Unbind(unitsStoreButton, this, &PopupView::OnUnitsStoreButtonClicked);
    Unbind(unitsStoreCloseButton, this, &PopupView::OnUnitsStoreCloseButtonClicked);
}
