// The upgrade list: building its rows, buying an upgrade with cells or by video, the row texts,
// the caps of the offline upgrades, and the affordability badge.
#include <algorithm>
#include <string>

#include "app/EffectsUtil.h"
#include "app/GameUtility.h"
#include "core/BaseUpgrade.h"
#include "core/BaseUpgradeMode.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/RepeatableUpgradeData.h"
#include "core/RepeatableUpgradeDataContainer.h"
#include "core/TextLookup.h"
#include "core/UpgradeData.h"
#include "core/UpgradeDatabase.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/UpgradeScrollViewElementUsingADs.h"
#include "gameplay/UpgradeScrollViewElementUsingCell.h"
#include "gameplay/UpgradesScrollView.h"
#include "platform/clock/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/HapticTouchManager.h"
#include "services/SoundController.h"

using core::Localized;

namespace {

using core::BaseUpgradeMode;
using core::RepeatableUpgradeData;
using core::RepeatableUpgradeTypes;
using core::UpgradeData;
using engine::GameObject;

// Seconds a purchase's spark burst stays before it is removed.
constexpr float kSparksLifetime = 1.5f;

// The mode is tested before the cast, so an upgrade counts as repeatable only if it is marked
// REPEAT and its object really has that type. Null gives null, which lets callers use the result
// both as the test and as the pointer.
RepeatableUpgradeData* AsRepeatable(UpgradeData* upgrade) {
    if (!upgrade || upgrade->baseUpgradeMode != BaseUpgradeMode::REPEAT) return nullptr;
    return dynamic_cast<RepeatableUpgradeData*>(upgrade);
}

// A share such as 0.1 as whole percent ("10"), rounded half to even as the tap texts show it.
std::string WholePercent(float share) {
    // A share of 0.125 becomes 12.5 and rounds to "12", while 0.375 becomes 37.5 and rounds to
    // "38": a half goes to the even neighbour.
    return core::DoubleToString(core::RoundToEven(static_cast<double>(share * 100.0f), 0));
}

// A copy of a row template under the list content, shown, at scale 1.
template <class Row>
Row* MakeRow(GameObject* rowTemplate, engine::RectTransform* content) {
    // Null means that no row was made, and the callers skip that upgrade instead of stopping the
    // whole build.
    if (!rowTemplate || !content) return nullptr;
    GameObject* object = GameObject::Instantiate(*rowTemplate, content->gameObject());
    object->transform().SetLocalScale({1, 1, 1});
    object->SetActive(true);
    Row* row = object->GetComponent<Row>();
    // The copy already hangs under the list content at this point, so it has to be destroyed here
    // or an unusable row would stay in the list. The function then returns the null pointer.
    if (!row) {
        engine::Debug::LogError("GamePlayView: an upgrade row template has no row component");
        GameObject::Destroy(object);
    }
    return row;
}

// Repeatable upgrades show only their price on the button: no cell marks.
void HideCellMarks(UpgradeScrollViewElementView* row) {
    for (const char* name : {"Image-Yellow", "Image-Cell"})
        if (GameObject* mark = row->gameObject()->FindDescendant(name)) mark->SetActive(false);
}

// Takes the row out of the list at once (it leaves the stack this frame) and destroys it.
template <class Row>
void RemoveRow(std::vector<Row*>& rows, Row* row) {
    // The list drops its pointer first, because the refresh that follows a purchase walks this
    // vector and would otherwise touch a row that is being destroyed.
    std::erase(rows, row);
    // The click handlers hold the raw row pointer, so they must not outlive the row.
    if (row->buttonView) row->buttonView->onClick.RemoveAllListeners();
    if (row->upgradeData) {
        // A link is cleared only if it still points at this row. One upgrade can have a cell row
        // and a video row at once, as the spark plug does, and removing one must leave the link to
        // the other intact. Comparing as void pointers lets the template serve both row types.
        if (row->upgradeData->upgradeScrollViewElementUsingCell == static_cast<void*>(row))
            row->upgradeData->upgradeScrollViewElementUsingCell = nullptr;
        if (row->upgradeData->upgradeScrollViewElementUsingADs == static_cast<void*>(row))
            row->upgradeData->upgradeScrollViewElementUsingADs = nullptr;
    }
    row->gameObject()->SetActive(false);
    GameObject::Destroy(row->gameObject());
}

// The buy button is hidden as well as disabled. CheckUpgradeAvailability asks for a visible,
// interactable button, so a row at its limit does not light the badge even when the player could
// pay its price.
void ShowMaxed(UpgradeScrollViewElementView* row) {
    if (row->buttonView) {
        row->buttonView->interactable = false;
        row->buttonView->gameObject()->SetActive(false);
    }
    if (row->upgradeMaxedButton) row->upgradeMaxedButton->gameObject()->SetActive(true);
}

// The video rows wait for a rewarded-video service; until one is attached they stay out of sight.
void HideVideoRowsWithoutService(UpgradesScrollView& list) {
    // With a service attached this does nothing; in particular it does not show rows that were
    // hidden before. It has to run after any step that may have made a video row visible, which is
    // why the build, the refresh and the availability check each call it near their end.
    if (list.VideoUpgradesOffered()) return;
    for (UpgradeScrollViewElementUsingADs* row : list.listItemViewsForAds)
        row->gameObject()->SetActive(false);
}

// Forgets the rows of an earlier build, so no upgrade points at a row that is going away.
void UnlinkRows(core::UpgradeDatabase& upgrades) {
    auto unlink = [](UpgradeData& upgrade) {
        upgrade.upgradeScrollViewElementUsingCell = nullptr;
        upgrade.upgradeScrollViewElementUsingADs = nullptr;
    };
    // Every level is visited, not just the current one, because a cell row moves along its chain
    // and a video row sits on the last level, so the old links can be spread over several levels.
    for (const auto& chain : upgrades.upgradeData)
        for (const auto& level : chain->upgradeData) unlink(*level);
    if (upgrades.repeatableUpgradeData)
        for (const auto& upgrade : upgrades.repeatableUpgradeData->repeatableUpgrades) unlink(*upgrade);
}

}  // namespace

// Rows are made in display order: the repeatable upgrades first, with the spark plug's video row
// right after its cell row, then up to two rows for each chain. A repeated call starts from
// nothing, since links, vectors and spark-plug objects are cleared before the old children are
// deleted. If the list or the database is missing, an error is logged and the list is left
// untouched. gameManager must already be set.
void GamePlayView::UpgradePanelInitialize() {
    UpgradesScrollView* list = upgradesScrollView;
    if (!list || !list->contentTransform || !gameDatabase || !gameDatabase->upgradeDatabase) {
        engine::Debug::LogError("GamePlayView: the upgrade list or the upgrade database is missing");
        return;
    }
    // A repeatable purchase writes its next price into its cell row through this hook.
    gameManager->setUpgradeRowCostText = [](UpgradeScrollViewElementUsingCell* row,
                                            const std::string& price) {
        // The hook captures nothing and works only on the row it is handed, so a null row or a row
        // without a price text is simply ignored.
        if (row && row->buttionSmallTextView) row->buttionSmallTextView->text = price;
    };

    core::UpgradeDatabase& upgrades = *gameDatabase->upgradeDatabase;
    UnlinkRows(upgrades);
    list->listItemViewsForCell.clear();
    list->listItemViewsForAds.clear();
    list->costSparkPlugObject = nullptr;
    list->adSparkPlugObject = nullptr;
    // The old children are switched off before deletion, so they are out of sight even if their
    // removal completes later in the frame.
    for (const auto& child : list->contentTransform->gameObject()->children()) child->SetActive(false);
    GameUtility::DeleteAllChild(list->contentTransform->gameObject());

    auto addCellRow = [&](UpgradeData* upgrade) -> UpgradeScrollViewElementUsingCell* {
        auto* row = MakeRow<UpgradeScrollViewElementUsingCell>(list->cellRowTemplate, list->contentTransform);
        if (!row) return nullptr;
        row->upgradeData = upgrade;
        upgrade->upgradeScrollViewElementUsingCell = row;
        // The listener outlives this function, so it copies the pointers, while the surrounding
        // lambda may use references because it is called only during the build. The listener stays
        // tied to this one upgrade and has to be replaced when the row moves on to another.
        row->buttonView->onClick.AddListener([this, row, upgrade] { OnUpgradeButtonClicked(row, upgrade); });
        list->listItemViewsForCell.push_back(row);
        return row;
    };
    auto addVideoRow = [&](UpgradeData* upgrade) -> UpgradeScrollViewElementUsingADs* {
        auto* row = MakeRow<UpgradeScrollViewElementUsingADs>(list->adRowTemplate, list->contentTransform);
        if (!row) return nullptr;
        row->upgradeData = upgrade;
        upgrade->upgradeScrollViewElementUsingADs = row;
        // The row's type picks the other OnUpgradeButtonClicked overload, which starts a video
        // instead of charging cells.
        row->buttonView->onClick.AddListener([this, row, upgrade] { OnUpgradeButtonClicked(row, upgrade); });
        list->listItemViewsForAds.push_back(row);
        return row;
    };

    if (upgrades.repeatableUpgradeData) {
        for (const auto& upgrade : upgrades.repeatableUpgradeData->repeatableUpgrades) {
            UpgradeScrollViewElementUsingCell* row = addCellRow(upgrade.get());
            if (!row) continue;
            row->DisplayAsUpgradeElement(upgrade.get());
            HideCellMarks(row);
            if (upgrade->repeatableUpgradeTypes ==
                RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP) {
                // The spark plug is the one repeatable upgrade with two rows. Both objects are
                // remembered so that RefreshUpgradeScrollViewUI can show one form and hide the
                // other.
                list->costSparkPlugObject = row->gameObject();
                if (UpgradeScrollViewElementUsingADs* videoRow = addVideoRow(upgrade.get())) {
                    videoRow->DisplayAsUpgradeElement(upgrade.get());
                    HideCellMarks(videoRow);
                    list->adSparkPlugObject = videoRow->gameObject();
                }
            }
            RefreshUpgradeItem(row);
        }
    }

    for (const auto& chain : upgrades.upgradeData) {
        // The calls to front() and back() below need at least one level.
        if (chain->upgradeData.empty()) continue;
        // The first level's elementType decides the part for the whole chain. If that part is
        // unknown, only this chain is left out.
        auto found = gameDatabase->mapping.find(chain->upgradeData.front()->elementType);
        if (found == gameDatabase->mapping.end()) {
            engine::Debug::LogError("GamePlayView: an upgrade chain names a part the game does not have: " +
                                    core::ToString(chain->upgradeData.front()->elementType));
            continue;
        }
        core::BodyPart* part = found->second.get();
        // This ties a new row to its chain and part. bodyPart is set before RefreshUpgradeItem,
        // which then reads the production from it without a lookup, and baseUpgrade lets the
        // purchase handler find the next level later.
        auto carry = [&](UpgradeScrollViewElementView* row) {
            row->baseUpgrade = chain.get();
            row->bodyPart = part;
            row->upgradeData->baseData = part->data;
            row->DisplayAsUpgradeElement(row->upgradeData);
            RefreshUpgradeItem(row);
        };
        if (!chain->IsAllCompleted())
            if (auto* row = addCellRow(chain->GetNextUpgrade().get())) carry(row);
        // The video offer belongs to the last level however many levels are bought, and ends once
        // isUsedUsingAd is set. A chain of three with one level bought gets a cell row for its
        // next level and a video row for the third; a chain bought out with cells can still have
        // its video row. The value is set before the row is drawn, so the row is displayed from
        // it.
        UpgradeData& lastLevel = *chain->upgradeData.back();
        if (!lastLevel.isUsedUsingAd) {
            lastLevel.upgradeValue = core::Constants::UPGRADE_PERCENTAGE_FOR_VIDEO_UPGRADE;
            if (auto* row = addVideoRow(&lastLevel)) carry(row);
        }
    }
    // Hiding comes before stacking, so the rows are laid out with their final visibility.
    HideVideoRowsWithoutService(*list);
    list->StackRows();
}

// This buys with cells. Both modes charge, save and then apply the upgrade to the game. If the
// balance is too small nothing is charged or saved, yet the click sound, the button effect, the
// sparks and the closing refresh still run.
void GamePlayView::OnUpgradeButtonClicked(UpgradeScrollViewElementUsingCell* upgradeScrollViewElementView,
                                          core::UpgradeData* upgradeData) {
    UpgradeScrollViewElementUsingCell* row = upgradeScrollViewElementView;
    if (!row || !upgradeData || !upgradesScrollView) return;
    SoundController::PlaySound(SoundController::CarPartButton);
    if (row->buttonView) {
        GameObject* button = row->buttonView->gameObject();
        EffectsUtil::ButtonClickEffect(button);
        if (sparkParticles) {
            // A button without an "Image-Unit" child gets its sparks on the button itself. Each
            // tap makes its own burst, so quick taps overlap until each burst's time is up.
            GameObject* anchor = button->FindDescendant("Image-Unit");
            GameObject* burst = GameObject::Instantiate(*sparkParticles, anchor ? anchor : button);
            burst->SetActive(true);
            engine::Tween::DelayedCall(burst, kSparksLifetime, [burst] { GameObject::Destroy(burst); });
        }
    }

    if (RepeatableUpgradeData* repeatable = AsRepeatable(upgradeData)) {
        // The price is worked out again right before the comparison, so the amount tested is
        // current. A balance equal to the price is enough: 500 cells buy an upgrade costing 500
        // and leave 0.
        repeatable->CalculateCost();
        if (gameDatabase->totalUserCells >= repeatable->cost) {
            repeatable->isUsed = false;
            // The charge comes before CalculateNextCost, so the player pays the price just
            // compared with the balance and not the following one. Saving comes after it, so the
            // stored state includes the step.
            gameManager->SubtractFromTotalUserCoin(repeatable->cost);
            repeatable->CalculateNextCost();
            repeatable->SaveData();
            gameManager->ReflectUpgradeIntoGame(*repeatable);
            RefreshUpgradeItem(row);
        }
    } else if (upgradeData->baseUpgradeMode == BaseUpgradeMode::ONE_TIME &&
               gameDatabase->totalUserCells >= upgradeData->cost) {
        upgradeData->isUsed = true;
        gameManager->SubtractFromTotalUserCoin(upgradeData->cost);
        upgradeData->SaveData();
        gameManager->ReflectUpgradeIntoGame(*upgradeData);
        // The old listener is bound to the level just bought. If it stayed, one tap on the reused
        // row would run it together with the listener for the next level.
        if (row->buttonView) row->buttonView->onClick.RemoveAllListeners();
        // The row's own chain is preferred, with the upgrade's link as a fallback. Without either
        // there is no next level to offer, so the row is removed just as for a completed chain.
        core::BaseUpgrade* chain = row->baseUpgrade ? row->baseUpgrade : upgradeData->baseUpgrade;
        if (!chain || chain->IsAllCompleted()) {
            HapticTouchManager::HeavyHapticTouch();
            RemoveRow(upgradesScrollView->listItemViewsForCell, row);
        } else {
            // The same row goes on with the chain's next level.
            if (upgradeData->upgradeScrollViewElementUsingCell == row)
                upgradeData->upgradeScrollViewElementUsingCell = nullptr;
            UpgradeData* next = chain->GetNextUpgrade().get();
            row->upgradeData = next;
            next->upgradeScrollViewElementUsingCell = row;
            // The next level takes over the part's data before the row is drawn, as happens when
            // the list is first built.
            if (row->bodyPart) next->baseData = row->bodyPart->data;
            row->DisplayAsUpgradeElement(next);
            row->buttonView->onClick.AddListener([this, row, next] { OnUpgradeButtonClicked(row, next); });
        }
    }
    // The production total is worked out first, so the rows are refreshed after the purchase has
    // been counted.
    gameManager->CalCulateCellGenerationPerSecond();
    RefreshUpgradeScrollViewUI();
}

// This only starts the video. The upgrade is granted in the callback through
// OnUpgradeADButtonClicked, so until then nothing is saved or changed.
void GamePlayView::OnUpgradeButtonClicked(UpgradeScrollViewElementUsingADs* upgradeScrollViewElementView,
                                          core::UpgradeData* upgradeData) {
    if (!upgradeScrollViewElementView || !upgradeData || !upgradesScrollView) return;
    // The row may be gone by the time the video closes (the scene was left): then nothing is granted
    // here, and the row's own upgrade is checked so a reused slot cannot take it.
    const auto rowId = upgradeScrollViewElementView->gameObject()->instanceId();
    upgradesScrollView->ShowUpgradeVideo([this, rowId, upgradeData] {
        GameObject* object = GameObject::FromInstanceId(rowId);
        if (!GameObject::IsAlive(object) || object->destroyed()) return;
        auto* row = object->GetComponent<UpgradeScrollViewElementUsingADs>();
        if (row && row->upgradeData == upgradeData) OnUpgradeADButtonClicked(row, upgradeData);
    });
}

// The video is the payment, so there is no balance test and no charge. A repeatable upgrade keeps
// its row and moves on to its next price, as it does when bought with cells. A one-time upgrade
// sets isUsedUsingAd and leaves isUsed alone, so the same level can still be bought with cells
// after its video row is gone.
void GamePlayView::OnUpgradeADButtonClicked(UpgradeScrollViewElementUsingADs* upgradeScrollViewElementView,
                                            core::UpgradeData* upgradeData) {
    UpgradeScrollViewElementUsingADs* row = upgradeScrollViewElementView;
    if (!row || !upgradeData || !upgradesScrollView) return;
    SoundController::PlaySound(SoundController::CarPartButton);
    if (row->buttonView) EffectsUtil::ButtonClickEffect(row->buttonView->gameObject());

    if (RepeatableUpgradeData* repeatable = AsRepeatable(upgradeData)) {
        repeatable->isUsed = false;
        repeatable->CalculateNextCost();
        repeatable->SaveData();
        gameManager->ReflectUpgradeIntoGame(*repeatable);
    } else {
        upgradeData->isUsedUsingAd = true;
        upgradeData->SaveData();
        gameManager->ReflectUpgradeIntoGame(*upgradeData);
        RemoveRow(upgradesScrollView->listItemViewsForAds, row);
    }
    gameManager->CalCulateCellGenerationPerSecond();
    RefreshUpgradeScrollViewUI();
}

// The texts are refreshed first, then the spark plug's form is chosen, then the offline limits are
// applied, and the video rows are hidden last because the spark-plug step may have switched one
// on. Without a list only the final Loop10PerSecond call runs.
void GamePlayView::RefreshUpgradeScrollViewUI() {
    if (UpgradesScrollView* list = upgradesScrollView) {
        for (UpgradeScrollViewElementUsingCell* row : list->listItemViewsForCell) RefreshUpgradeItem(row);
        for (UpgradeScrollViewElementUsingADs* row : list->listItemViewsForAds) RefreshUpgradeItem(row);
        // From its third purchase on the spark plug alternates between its cell and video forms; with no
        // video service to take it by, it stays on offer for cells.
        const bool sparkPlugForCells = gameData->isSingleSparkPlug || !list->VideoUpgradesOffered();
        // A true isSingleSparkPlug shows the cell row. False shows the video row if a service is
        // attached, and otherwise still the cell row, so one of the two is on offer either way.
        if (list->costSparkPlugObject) list->costSparkPlugObject->SetActive(sparkPlugForCells);
        if (list->adSparkPlugObject) list->adSparkPlugObject->SetActive(!sparkPlugForCells);

        using core::Constants;
        for (UpgradeScrollViewElementUsingCell* row : list->listItemViewsForCell) {
            RepeatableUpgradeData* repeatable = AsRepeatable(row->upgradeData);
            if (!repeatable) continue;
            if (repeatable->repeatableUpgradeTypes ==
                    RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME &&
                gameData->maxOfflineAllowedTimeInSecond >=
                    Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT) {
                // The value is cut back as well as locked, since a purchase can step over the
                // limit. If the limit were 7200 seconds and a purchase led to 7500, the value
                // would return to 7200 and the buy button would disappear.
                gameData->maxOfflineAllowedTimeInSecond =
                    Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT;
                ShowMaxed(row);
            }
            if (repeatable->repeatableUpgradeTypes ==
                    RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION &&
                gameData->maxOfflineEnergyUserCanGet() >=
                    Constants::DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT) {
                // Called with an argument, this function stores the share; without one, it reads
                // it. The share is a fraction, which RefreshUpgradeItem multiplies by 100 for
                // display.
                gameData->maxOfflineEnergyUserCanGet(
                    Constants::DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT);
                ShowMaxed(row);
            }
        }
        HideVideoRowsWithoutService(*list);
    }
    Loop10PerSecond();
}

void GamePlayView::RefreshUpgradeItem(UpgradeScrollViewElementView* item) {
    if (!item || !item->upgradeData) return;
    UpgradeData& upgrade = *item->upgradeData;
    if (RepeatableUpgradeData* repeatable = AsRepeatable(&upgrade)) {
        // upgradeValue is a fraction, so 0.25 is shown as 25 percent. The text is prepared before
        // the switch because both offline cases use it.
        const std::string offlineGrowth =
            core::FloatToString(upgrade.upgradeValue * 100.0f) + "% " + Localized("Boosts_t3");
        switch (repeatable->repeatableUpgradeTypes) {
            case RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION:
                item->DisplayText(Localized("Boosts_t16") + " " +
                                  GameUtility::ToPercentage(gameData->maxOfflineEnergyUserCanGet() * 100.0f));
                item->ProgressText(offlineGrowth);
                // The two offline rows each say what they grow: the share, then the time.
                item->TitleText(Localized("Boosts_offline_rate"));
                break;
            case RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME:
                // The backslashes make the colons literal characters in the format, so 5400
                // seconds read as "01:30:00". The hh field counts the hours within a day.
                item->DisplayText(Localized("Boosts_t17") + " " +
                                  platform::TimeSpan::FromSeconds(gameData->maxOfflineAllowedTimeInSecond)
                                      .ToString("hh\\:mm\\:ss"));
                item->ProgressText(offlineGrowth);
                item->TitleText(Localized("Boosts_offline_time"));
                break;
            case RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP:
                item->DisplayText(Localized("Boosts_t20") + " " +
                                  WholePercent(gameData->cellProductionOnTapPercent) + "%");
                // The spark plug's growth comes from the game constants and not from upgradeValue,
                // which the two offline rows use.
                item->ProgressText(
                    WholePercent(core::Constants::InstalledGameUpdateData().SPARK_PLUG_UPDATE_INCREMENT) +
                    "% " + Localized("Boosts_t3"));
                item->TitleText(Localized("Boosts_t18"));
                break;
        }
    } else {
        core::BodyPart* part = item->bodyPart;
        // Chain rows made by UpgradePanelInitialize already carry their part; a row without one
        // finds it by elementType. If that fails too, the production text keeps its previous
        // content.
        if (!part) {
            auto found = gameDatabase->mapping.find(upgrade.elementType);
            if (found != gameDatabase->mapping.end()) part = found->second.get();
        }
        if (part) {
            // The amount is the part's active cells times the boost per upgrade, so 12 cells with
            // a boost of 5 give 60. Converting the count first makes the multiplication run in
            // Decimal.
            const MyCurrancy::Coin production(core::Decimal(part->data->currentTotalActiveCells) *
                                              part->data->cellsBoostPerUpgrade);
            item->DisplayText(Localized("Boosts_t14") + " " + production.ToStringInCurrancy());
        }
    }
    item->DisplayAsUpgradeElement(&upgrade);
}

// The badge is hidden at the start of each pass and shown again if at least one row qualifies, so
// it also goes out after the balance drops. The loop does not stop at the first match, because
// GetStatusOfUpgradeAvailable updates the button of every cell row along the way.
void GamePlayView::CheckUpgradeAvailability() {
    if (upgradeExclamationImage) upgradeExclamationImage->gameObject()->SetActive(false);
    UpgradesScrollView* list = upgradesScrollView;
    if (!list) return;
    for (UpgradeScrollViewElementUsingCell* row : list->listItemViewsForCell) {
        const bool affordable = GetStatusOfUpgradeAvailable(row);
        // Being affordable is not enough: the spark plug's cell row may be switched off in favour
        // of its video form, and a row at its limit has its buy button hidden.
        const bool canBePressed = row->gameObject()->activeSelf() && row->buttonView &&
                                  row->buttonView->gameObject()->activeSelf() &&
                                  row->buttonView->interactable;
        if (affordable && canBePressed && upgradeExclamationImage)
            upgradeExclamationImage->gameObject()->SetActive(true);
    }
    // Video rows cost no cells, so their buttons are active whatever the balance is.
    for (UpgradeScrollViewElementUsingADs* row : list->listItemViewsForAds) row->DisplayButtonAsActive(true);
    HideVideoRowsWithoutService(*list);
}

// Besides answering, this sets the row's button to match the answer. It compares with the stored
// cost and does not recalculate it. With no row, upgrade or database it returns false and leaves
// the button as it was.
bool GamePlayView::GetStatusOfUpgradeAvailable(UpgradeScrollViewElementView* upgradeScrollViewElementView) {
    if (!upgradeScrollViewElementView || !upgradeScrollViewElementView->upgradeData || !gameDatabase)
        return false;
    const bool affordable = gameDatabase->totalUserCells >= upgradeScrollViewElementView->upgradeData->cost;
    upgradeScrollViewElementView->DisplayButtonAsActive(affordable);
    return affordable;
}

// This is for callers that want only the effect on the button and drop the answer. It works both
// ways: a sufficient balance makes the button active again.
void GamePlayView::DisableButtonIfUserDontHaveEnoughCoins(
    UpgradeScrollViewElementView* upgradeScrollViewElementView) {
    GetStatusOfUpgradeAvailable(upgradeScrollViewElementView);
}
