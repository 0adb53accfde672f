/*
 * Builds five overlay screens in code, with sizes and places as plain numbers measured from the
 * parent's centre. Four of them share one card layout, while the restored popup has a smaller card
 * of its own. The builders create widgets and store pointers to the ones the view needs in the
 * view's fields, then switch the screen's content off. BuildSaveScreens has to run before
 * AddSaveScreenButtons, because the buttons there keep the screen pointers that it returns.
 * Sibling order matters throughout, since what is made later draws above what was made before.
 */
#include "content/SaveScreens.h"

#include <string>

#include "app/UIManager.h"
#include "content/Widgets.h"
#include "core/TextLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/BackupRestoredView.h"
#include "services/BackupScheduler.h"
#include "services/BackupsView.h"
#include "services/GameStatistics.h"
#include "services/OptionsView.h"
#include "services/PlayerOptions.h"
#include "services/SaveTransferView.h"
#include "services/StatisticsView.h"

namespace content {
namespace {

using core::Localized;
using engine::GameObject;
using namespace theme;

// The widest children are 600 units, which leaves a margin of 20 on either side.
constexpr float kCardWidth = 640;

// The card every one of these screens sits on, with its title; returns the card.
GameObject* MakeCard(UIScreenManager::BaseScreen* screen, float height, const char* titleKey) {
    // The scrim goes in before the card, so the card draws above it. Callers pass the same height
    // here and to MakeCloseAtFoot, as the title and the close button are both placed from it.
    GameObject* content = screen->contextObject;
    MakeScrim(content);
    GameObject* card = MakePanel("card", content, {{0, 0}, {kCardWidth, height}})->gameObject();
    // The title's centre lies 60 below the card's top edge: a height of 1120 puts it at 560 - 60 =
    // 500.
    MakeLabel("titleText", card, {{0, height / 2 - 60}, {560, 60}}, Localized(titleKey), type::title);
    return card;
}

// The button's centre is 70 above the bottom edge. With a height of 900 that is y = -380, so the
// button covers -422 to -338 and rows above it have to end before -338.
engine::Button* MakeCloseAtFoot(GameObject* card, float height) {
    return MakeButton("closeButton", card, {{0, -height / 2 + 70}, {300, 84}}, Localized("Saves_close"),
                      ButtonStyle::Secondary);
}

// The box is still given by its centre; just the text inside it is pushed left. To line up a left
// edge, subtract half the width: a box at x = -130 that is 320 wide starts its text at -290.
engine::Text* MakeLeftLabel(const std::string& name, GameObject* parent, Box box, const std::string& text,
                            int size = type::body, engine::Color color = palette::text) {
    return MakeLabel(name, parent, box, text, size, color, engine::TextAnchor::MiddleLeft);
}

// ---------------------------------------------------------------- the restored popup

services::BackupRestoredView* BuildRestored(GameObject* overlays) {
    // Does not go through MakeCard, because this card is narrower and carries a badge, whose place
    // depends on the card's height. The message is left empty here for the view to write.
    auto* view = MakeScreen<services::BackupRestoredView>("BackupRestoredView", overlays);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    const engine::Vector2 size{600, 440};
    GameObject* card = MakePanel("card", content, {{0, 0}, size})->gameObject();
    MakeBadge(card, size.y, "check", palette::success, palette::secondaryDark, palette::background);
    MakeLabel("titleText", card, {{0, 100}, {520, 60}}, Localized("Saves_restored_title"), type::title);
    view->messageText = MakeLabel("messageText", card, {{0, 0}, {520, 130}}, "", type::body, palette::textMuted);
    view->okButton = MakeButton("okButton", card, {{0, -140}, {320, 90}}, Localized("Saves_ok"));
    // Hidden after the children are in place; showing the screen again is left to the code that
    // displays it.
    content->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the backups

// A small question card over the screen, with its own scrim: text, a yes button and a no button.
GameObject* MakeConfirm(GameObject* content, const char* yesName, const std::string& yesText,
                        engine::Text*& question, engine::Button*& yes, engine::Button*& no) {
    // The panel hangs on the screen's content and not on the card, and is stretched over it, so
    // its scrim covers the card with its rows and close button. For that it has to be made after
    // the card. The three reference parameters are outputs, filled with the widgets made here.
    GameObject* panel = UIObject("confirmPanel", content, {});
    Stretch(panel);
    MakeScrim(panel);
    GameObject* card = MakePanel("confirmCard", panel, {{0, 0}, {580, 380}})->gameObject();
    question = MakeLabel("confirmText", card, {{0, 60}, {520, 180}}, "", type::body);
    no = MakeButton("cancelButton", card, {{-135, -120}, {240, 88}}, Localized("Saves_cancel"), ButtonStyle::Quiet);
    yes = MakeButton(yesName, card, {{135, -120}, {240, 88}}, yesText);
    // The question is switched off on its own, apart from the screen, so opening the screen does
    // not bring it up.
    panel->SetActive(false);
    return panel;
}

// The number of rows is fixed when the screen is built. The rows are empty shells whose texts the
// view fills in.
services::BackupsView* BuildBackups(GameObject* overlays) {
    auto* view = MakeScreen<services::BackupsView>("BackupsView", overlays);
    constexpr float height = 1120;
    GameObject* card = MakeCard(view, height, "Saves_backups_title");
    MakeLabel("introText", card, {{0, 430}, {580, 70}}, Localized("Saves_backups_t1"), type::caption,
              palette::textMuted);
    constexpr int kRows = 8;
    for (int i = 0; i < kRows; ++i) {
        // Rows are 88 high and 100 apart, so 12 units separate them. The eighth is centred at 340
        // - 700 = -360 and ends at -404, above the close button's top edge at -448. A ninth would
        // be centred at -460 and run into the button, so a larger kRows needs a taller card or a
        // smaller step.
        const float y = 340.0f - 100.0f * static_cast<float>(i);
        services::BackupsView::Row row;
        engine::Image* back = MakeImage("backupRow" + std::to_string(i), card, {{0, y}, {600, 88}}, Rounded(),
                                        palette::surfaceRaised);
        Decoration(back);
        row.root = back->gameObject();
        // Children are placed from the row's own centre. Both left labels start at -110 - 170 =
        // -280, which is 20 inside the row's left edge, with the time above the middle and the
        // detail below it.
        row.timeText = MakeLeftLabel("timeText", row.root, {{-110, 16}, {340, 40}}, "", type::body);
        row.detailText = MakeLeftLabel("detailText", row.root, {{-110, -20}, {340, 32}}, "", type::caption,
                                       palette::textMuted);
        MakeIcon("cellIcon", row.root, {{60, 0}, {30, 30}}, "bolt", palette::cell);
        row.balanceText = MakeLeftLabel("balanceText", row.root, {{138, 0}, {116, 44}}, "", type::body, palette::cell);
        row.restoreButton = MakeButton("restoreButton", row.root, {{235, 0}, {100, 64}},
                                       Localized("Saves_backups_restore"), ButtonStyle::Secondary);
        // The order in the vector is the order on screen, so index 0 is the top row. The copy
        // holds plain pointers; the objects themselves belong to the scene.
        view->rows.push_back(row);
    }
    // This text lies over the third and fourth rows (y = 140 and 40), so it reads properly while
    // those rows are hidden.
    view->emptyText = MakeLabel("emptyText", card, {{0, 100}, {540, 120}}, Localized("Saves_backups_empty"),
                                type::body, palette::textMuted);
    view->closeButton = MakeCloseAtFoot(card, height);
    // Comes after the rows and the close button so that the question's scrim lies over them. The
    // yes button repeats the caption of the row buttons.
    view->confirmPanel = MakeConfirm(view->contextObject, "confirmButton", Localized("Saves_backups_restore"),
                                     view->confirmText, view->confirmButton, view->cancelButton);
    view->contextObject->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the save code

services::SaveTransferView* BuildTransfer(GameObject* overlays) {
    auto* view = MakeScreen<services::SaveTransferView>("SaveTransferView", overlays);
    constexpr float height = 900;
    GameObject* card = MakeCard(view, height, "Saves_transfer_title");
    MakeLabel("introText", card, {{0, 300}, {560, 90}}, Localized("Saves_transfer_t1"), type::body, palette::textMuted);
    view->pathText = MakeLabel("pathText", card, {{0, 220}, {580, 50}}, "", type::caption, palette::textMuted);
    view->exportButton = MakeButton("exportButton", card, {{0, 120}, {460, 96}}, Localized("Saves_export"));
    view->importButton =
        MakeButton("importButton", card, {{0, 5}, {460, 96}}, Localized("Saves_import"), ButtonStyle::Secondary);
    view->statusText = MakeLabel("statusText", card, {{0, -125}, {560, 140}}, "", type::body, palette::textMuted);
    // The question here is a strip inside the card and has no scrim of its own. It covers y from
    // -300 to -210, between the status text, which ends at -195, and the close button, which
    // starts at -338.
    GameObject* confirm = UIObject("confirmPanel", card, {{0, -255}, {560, 90}});
    view->cancelButton =
        MakeButton("cancelButton", confirm, {{-140, 0}, {250, 84}}, Localized("Saves_cancel"), ButtonStyle::Quiet);
    view->confirmButton = MakeButton("confirmButton", confirm, {{140, 0}, {250, 84}}, Localized("Saves_replace"));
    confirm->SetActive(false);
    view->confirmPanel = confirm;
    view->closeButton = MakeCloseAtFoot(card, height);
    view->contextObject->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the statistics

services::StatisticsView* BuildStatistics(GameObject* overlays) {
    auto* view = MakeScreen<services::StatisticsView>("StatisticsView", overlays);
    constexpr float height = 1180;
    GameObject* card = MakeCard(view, height, "Stats_title");
    // The pointer to member lets one loop both create a value label and store it in the right
    // field of the view. A new statistic takes one table entry and a field in StatisticsView.
    struct Line {
        const char* name;
        const char* key;
        engine::Text* services::StatisticsView::*field;
    };
    const Line lines[] = {
        {"playTimeText", "Stats_play_time", &services::StatisticsView::playTimeText},
        {"tapsText", "Stats_taps", &services::StatisticsView::tapsText},
        {"lifetimeText", "Stats_lifetime", &services::StatisticsView::lifetimeText},
        {"bestProductionText", "Stats_best", &services::StatisticsView::bestProductionText},
        {"prestigesText", "Stats_prestiges", &services::StatisticsView::prestigesText},
        {"multiplierText", "Stats_multiplier", &services::StatisticsView::multiplierText},
        {"vehiclesText", "Stats_vehicles", &services::StatisticsView::vehiclesText},
        {"videosText", "Stats_videos", &services::StatisticsView::videosText},
        {"daysText", "Stats_days", &services::StatisticsView::daysText},
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        // Lines are 54 apart: the first is at 440, the ninth at 440 - 432 = 8. The ninth ends near
        // -18 and the chart's title starts at -38, so a tenth line would overlap the title.
        const float y = 440.0f - 54.0f * static_cast<float>(i);
        // Even lines get a backdrop, starting with the first. It is made before the labels of its
        // line so that they draw on top of it.
        if (i % 2 == 0)
            Decoration(MakeImage("stripe", card, {{0, y}, {600, 52}}, Rounded(12), palette::surfaceRaised));
        MakeLeftLabel(std::string(lines[i].name) + "Label", card, {{-130, y}, {320, 44}}, Localized(lines[i].key));
        // The label goes into the field that this table entry names, right-aligned to end at 150 +
        // 140 = 290, which mirrors the caption's start at -290.
        view->*lines[i].field =
            MakeLabel(lines[i].name, card, {{150, y}, {280, 44}}, "", type::body, palette::cell,
                      engine::TextAnchor::MiddleRight);
    }

    MakeLabel("chartTitle", card, {{0, -60}, {580, 44}}, Localized("Stats_chart_title"), type::body);
    // With its centre at -245 the chart box spans -390 to -100, just below its title. The captions
    // under it and the close button take the rest of the card.
    constexpr float chartWidth = 600, chartBoxHeight = 290;
    constexpr float chartY = -245;
    GameObject* chart =
        Decoration(MakeImage("chart", card, {{0, chartY}, {chartWidth, chartBoxHeight}}, Rounded(), palette::background))
            ->gameObject();
    // A bar 200 high standing on barBottom (-125) reaches 75, which stays clear of the caption at
    // the top of the chart, whose box starts at 110.
    view->chartHeight = 200;
    const float barBottom = -chartBoxHeight / 2 + 20;
    // The bars share the box's width less 20 units at either side, 560 in all, whatever kBars is.
    const float pitch = (chartWidth - 40) / services::StatisticsView::kBars;
    for (int i = 0; i < services::StatisticsView::kBars; ++i) {
        // The added half puts x at the middle of the bar's slot; without it the first bar would be
        // centred on the left margin instead of starting there.
        const float x = -chartWidth / 2 + 20 + pitch * (static_cast<float>(i) + 0.5f);
        // Bars start with no height, and are 4 narrower than their slot so that neighbours stay
        // apart.
        engine::Image* bar = Decoration(MakeImage("bar" + std::to_string(i), chart, {{x, barBottom}, {pitch - 4, 0}},
                                                  RoundedGradient(palette::primary, palette::secondary, 4)));
        // With the pivot at the bottom edge, a later change of height grows the bar upwards from
        // barBottom. A centred pivot would make it spread both ways.
        bar->rectTransform()->pivot = {0.5f, 0.0f};
        // Bars stay hidden until the view shows them. Their order in chartBars runs from left to
        // right.
        bar->gameObject()->SetActive(false);
        view->chartBars.push_back(bar);
    }
    // Midnight lines would need the local day; six thin guides mark the days instead.
    for (int day = 1; day < 7; ++day) {
        // A day is taken as six bars, so the guides fall on slot borders. They split the plot into
        // seven equal parts if kBars is 42: the pitch is then 560 / 42 and the guides are 80
        // apart. Changing kBars means revisiting both the 6 and the 7.
        const float x = -chartWidth / 2 + 20 + pitch * 6.0f * static_cast<float>(day);
        Decoration(MakeImage("dayGuide", chart, {{x, 0}, {2, chartBoxHeight - 30}}, nullptr, palette::outline));
    }
    view->chartTopText = MakeLeftLabel("chartTopText", chart, {{-chartWidth / 2 + 190, chartBoxHeight / 2 - 20},
                                                                {360, 30}}, "", type::caption, palette::textMuted);
    // Made after the bars and guides so that it draws above them. It is left active here, so
    // hiding it once there is data is up to the view.
    view->chartEmptyText =
        MakeLabel("chartEmptyText", chart, {{0, 0}, {520, 60}}, Localized("Stats_chart_empty"), type::body,
                  palette::textMuted);
    // This caption and the next are 300 wide and centred at -150 and 150. Together they span the
    // chart's width, with their texts starting and ending at its edges.
    MakeLeftLabel("chartStartText", card, {{-150, chartY - chartBoxHeight / 2 - 25}, {300, 32}},
                  Localized("Stats_days_ago"), type::caption, palette::textMuted);
    MakeLabel("chartEndText", card, {{150, chartY - chartBoxHeight / 2 - 25}, {300, 32}}, Localized("Stats_now"),
              type::caption, palette::textMuted, engine::TextAnchor::MiddleRight);
    view->closeButton = MakeCloseAtFoot(card, height);
    view->contextObject->SetActive(false);
    return view;
}

// ---------------------------------------------------------------- the options

services::OptionsView* BuildOptions(GameObject* overlays) {
    auto* view = MakeScreen<services::OptionsView>("OptionsView", overlays);
    constexpr float height = 840;
    GameObject* card = MakeCard(view, height, "Options_title");
    // A row joins its texts to the button field it fills, again by pointer to member. The button's
    // name also serves as the stem for the names of its label and hint.
    struct Row {
        const char* labelKey;
        const char* hintKey;
        const char* buttonName;
        engine::Button* services::OptionsView::*field;
    };
    const Row rows[] = {
        {"Options_numbers", nullptr, "notationButton", &services::OptionsView::notationButton},
        {"Options_motion", "Options_motion_t1", "motionButton", &services::OptionsView::motionButton},
        {"Options_haptics", "Options_haptics_t1", "hapticsButton", &services::OptionsView::hapticsButton},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Rows sit at 240, 50 and -140. The backdrop is centred 30 lower to take in the hint, and
        // at 170 high with a step of 190 it leaves 20 units between rows.
        const float y = 240.0f - 190.0f * static_cast<float>(i);
        Decoration(MakeImage("optionRow", card, {{0, y - 30}, {600, 170}}, Rounded(), palette::surfaceRaised));
        MakeLeftLabel(std::string(rows[i].buttonName) + "Label", card, {{-130, y}, {320, 50}},
                      Localized(rows[i].labelKey));
        // The button's caption is left empty here, since it depends on the current setting.
        view->*rows[i].field = MakeButton(rows[i].buttonName, card, {{160, y}, {250, 76}}, "", ButtonStyle::Quiet);
        // A null key means that the row has no fixed hint. The number row uses this, as its place
        // is taken by the example text.
        if (rows[i].hintKey)
            MakeLeftLabel(std::string(rows[i].buttonName) + "Hint", card, {{0, y - 70}, {560, 56}},
                          Localized(rows[i].hintKey), type::caption, palette::textMuted);
    }
    // y = 170 is the hint position of the first row, 240 - 70. The number row therefore has to
    // stay first in the table, or this line has to move with it.
    view->exampleText = MakeLeftLabel("exampleText", card, {{0, 170}, {560, 40}}, "", type::caption, palette::textMuted);
    view->closeButton = MakeCloseAtFoot(card, height);
    view->contextObject->SetActive(false);
    return view;
}

}  // namespace

SaveScreens BuildSaveScreens(GameObject* game, GameObject* overlays) {
    // Runs before the components and screens are created, so the stored options are already in
    // force while those are being built.
    services::PlayerOptions::Apply();
    // The two components live on the game object rather than on one of the screens, whose contents
    // are switched off after building.
    game->AddComponent<services::BackupScheduler>();
    game->AddComponent<services::GameStatistics>();
    SaveScreens screens;
    screens.backups = BuildBackups(overlays);
    screens.transfer = BuildTransfer(overlays);
    screens.statistics = BuildStatistics(overlays);
    screens.options = BuildOptions(overlays);
    // Last, so that it draws above the rest.
    screens.restored = BuildRestored(overlays);
    // The list type is spelled out because the five pointers have different types and share just
    // the base class. A screen added to SaveScreens has to be listed here too, or its content is
    // missing from what the input manager gets.
    for (UIScreenManager::BaseScreen* s : std::initializer_list<UIScreenManager::BaseScreen*>{
             screens.backups, screens.transfer, screens.statistics, screens.options, screens.restored})
        screens.contents.push_back(s->contextObject);
    return screens;
}

// Needs screens that are already built, because the pointers are copied into the buttons here and
// later changes to the struct do not reach them.
void AddSaveScreenButtons(GameObject* parent, const SaveScreens& screens, Box row) {
    struct Entry {
        const char* name;
        const char* key;
        UIScreenManager::BaseScreen* screen;
    };
    const Entry entries[] = {
        {"backupsButton", "Saves_backups_button", screens.backups},
        {"saveCodeButton", "Saves_transfer_button", screens.transfer},
        {"statisticsButton", "Saves_statistics_button", screens.statistics},
        {"optionsButton", "Saves_options_button", screens.options},
    };
    constexpr float kGap = 8;
    // The gaps are taken off first and the rest is split evenly. A row 600 wide gives (600 - 24) /
    // 4 = 144 for a button.
    const float width = (row.size.x - kGap * (std::size(entries) - 1)) / std::size(entries);
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // Starts half a button in from the row's left edge. For that row of 600 centred at 0 the
        // buttons land at -228, -76, 76 and 228, and the last one ends at 300.
        const float x = row.position.x - row.size.x / 2 + width / 2 + (width + kGap) * static_cast<float>(i);
        // The listener captures this pointer by value, since the table it comes from is gone when
        // the function returns.
        UIScreenManager::BaseScreen* screen = entries[i].screen;
        MakeButton(entries[i].name, parent, {{x, row.position.y}, {width, row.size.y}}, TextKey{entries[i].key},
                   ButtonStyle::Quiet)
            ->onClick.AddListener([screen] { UIScreenManager::UIManagerExtension::Display(screen); });
    }
}

}  // namespace content
