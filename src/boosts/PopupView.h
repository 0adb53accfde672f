#pragma once
// The shared popup of the game scene. Three panels: a general message with OK, or Yes and No, or
// no button at all; a diamond-shortage panel and a cell-shortage panel, each offering the way to
// the store. The Yes button also answers the two questions that need a confirmation: resetting
// the progress (SettingView::resetProgress) and leaving the game (GamePlayView::exitFromGame).
// Every other answer clears both flags.
#include <functional>
#include <string>

#include "app/BaseScreen.h"
#include "core/Coin.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupView : public UIScreenManager::BaseScreen {
public:
    // Sections of the store a shortage panel opens.
    static constexpr int kStoreDiamondSection = 0;
    static constexpr int kStoreCellSection = 1;

    // ---------------------------------------------------------------- scene references
    engine::Text* detailText = nullptr;  // the message of the general panel
    engine::GameObject* generalPopup = nullptr;
    engine::GameObject* diamondPopup = nullptr;
    engine::GameObject* unitsPopup = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* diamondStoreButton = nullptr;
    engine::Button* diamondStoreCloseButton = nullptr;
    engine::Button* unitsStoreButton = nullptr;
    engine::Button* unitsStoreCloseButton = nullptr;
    // The line under a shortage panel's message that says how much is missing (and, for cells,
    // about how long the current production takes to earn it); hidden when the caller gave no price.
    engine::Text* diamondShortageText = nullptr;
    engine::Text* unitsShortageText = nullptr;

    // Where the shown shortage panel was opened from ("offline", "nitro", ...), for the store.
    std::string store_view_location;

    // Opens the store: the panel to deactivate, the section (kStoreDiamondSection or
    // kStoreCellSection) and the location. While it is empty the shortage panels offer no way to
    // the store, only their close button.
    std::function<void(engine::GameObject* fromPanel, int section, const std::string& location)> openStore;

    // ---------------------------------------------------------------- showing
    // The general panel with `content`; only OK when isSingleButton, otherwise Yes and No. The
    // title is not shown.
    void DisplayPopup(const std::string& title, const std::string& content, bool isSingleButton);
    // The general panel with `content` and no button; the back key cannot close it.
    void DisplayInfoPopup(const std::string& title, const std::string& content);
    void DisplayDiamondPopup(const std::string& location);
    void DisplayUnitsPopup(const std::string& location);
    // The same panels for a price the player cannot pay: they also say what is missing.
    void DisplayDiamondPopup(const std::string& location, int diamondsNeeded);
    void DisplayUnitsPopup(const std::string& location, const MyCurrancy::Coin& cellsNeeded);
    // "under a minute", "about 5 min", "about 2 h 5 min", "about 3 d 4 h" in the game's language.
    static std::string AboutDuration(double seconds);
    void HidePopup();

    // ---------------------------------------------------------------- buttons
    void OnOkButtonClicked();
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void OnDiamondStoreButtonClicked();
    void OnDiamondStoreCloseButtonClicked();
    void OnUnitsStoreButtonClicked();
    void OnUnitsStoreCloseButtonClicked();
    // The confirmed reset and/or exit.
    void YesButtonOnAnimationComplete();
    // Clears the reset and exit flags.
    void SetDefault();
    // The device back key, while the popup is shown.
    void BackButtonAndroid();

    // ---------------------------------------------------------------- screen
    void PrepareForInAnimation(const UIScreenManager::DataBundle* bundle) override;
    void PrepareForOutAnimation(const UIScreenManager::DataBundle* bundle) override;
    void Update() override { BackButtonAndroid(); }

private:
    void ShowPanels(bool general, bool diamond, bool units);
    void ShowGeneralButtons(bool ok, bool yesNo);
    // The store buttons are offered only when there is a store to open.
    void ShowStoreButtons();
    // Shows `text` on a shortage line, or hides the line when it is empty.
    void ShowShortageLine(engine::Text* line, const std::string& text);
    void OpenStoreSection(engine::GameObject* fromPanel, int section);
    void BindButtons();
    void UnbindButtons();
    // The frame the popup was last prepared in: a back key that went down in that frame belongs
    // to whatever opened the popup (the gameplay screen's exit question), not to the popup.
    long shownInFrame_ = -1;
};
