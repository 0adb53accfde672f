/*
 * Applies the game's rules to one shared GameDatabase: it works out the production rate, spends
 * the balance, unlocks and completes parts, applies upgrades, clears stored progress and moves the
 * camera. The methods keep their results in the database or its parts, so a change to cells or
 * boosts reaches the shown rate only when the rate is worked out again. Part lookups throw for a
 * type without a definition, so the database must have been built first. Pausing, quitting and
 * destruction save the balances, the record and the time of leaving; resuming compares that time
 * with now and may open the offline earnings screen. The lifecycle saves and offers wait until the
 * game is marked as initialised.
 */
#include "core/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/BaseUpgrade.h"
#include "core/Constants.h"
#include "core/CurrancyConvertor.h"
#include "core/DataManager.h"
#include "core/Decimal.h"
#include "core/GameDatabase.h"
#include "core/ProductionRules.h"
#include "core/RepeatableUpgradeData.h"
#include "core/StorageKeys.h"
#include "core/TextLookup.h"
#include "core/UpgradeData.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/world/Camera.h"

namespace core {
namespace {

using MyCurrancy::Coin;

// Shared by all the tweens of one camera move, so that they end together.
constexpr float kCameraMoveSeconds = 0.8f;
constexpr std::string_view kUnmetColor = "<color=#3E4142>";
constexpr std::string_view kMetColor = "<color=green>";

bool IsLetter(char c) {
    // The cast matters: isalpha is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The part name without its vehicle suffix, tested in the vehicles' order; sedan names have none.
std::string WithoutVehicleSuffix(std::string name) {
    for (const std::string* suffix :
         {&Constants::SPORTS_ENUM, &Constants::MOTORCYCLE_ENUM, &Constants::AUTONOMOUS_ENUM,
          &Constants::HELICOPTER_ENUM, &Constants::YACHT_ENUM}) {
        // At most one suffix is removed. The first one found in this order ends the search,
        // wherever it stands in the name.
        const std::size_t at = name.find(*suffix);
        if (at != std::string::npos) {
            name.erase(at, suffix->size());
            break;
        }
    }
    return name;
}

std::string UnderscoresToSpaces(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// The keys that reset every play-through: the game record, the two balances and the time of leaving.
void DeleteGameKeys() {
    // The prestige key has to stay out of this list, because a prestige reset uses it and the
    // prestige record must outlast that reset.
    for (const char* key : {StorageKeys::OFFLINE_GAME_TIME, StorageKeys::GAME_DATA,
                            StorageKeys::USER_TOTAL_CELL, StorageKeys::USER_LIFETIME_CELL}) {
        DataManager::DeleteKey(key);
    }
}

}  // namespace

// An apostrophe keeps a word open, while a space, digit or other sign closes it: "driver's seat"
// becomes "Driver's Seat" and "v8engine" becomes "V8Engine".
std::string TextInfo::ToTitleCase(const std::string& text) const {
    std::string result = text;
    bool inWord = false;
    for (char& c : result) {
        if (IsLetter(c)) {
            c = static_cast<char>(inWord ? std::tolower(static_cast<unsigned char>(c))
                                         : std::toupper(static_cast<unsigned char>(c)));
            inWord = true;
        } else if (c != '\'') {
            inWord = false;
        }
    }
    return result;
}

// --- production ---

void GameManager::CalCulateCellGenerationPerSecond() {
    Coin perSecond;
    try {
        perSecond = ProductionPerSecond();
        // Rearms the log, so a later overflow is reported again after the rate has fitted once.
        productionOverflowLogged_ = false;
    } catch (const engine::OverflowException& error) {
        // A damaged stored value (or a rate beyond the decimal) must never stop the caller: the rate
        // clamps to the decimal maximum, logged once until the rate fits again.
        perSecond = Coin(Decimal::MaxValue());
        if (!productionOverflowLogged_) {
            engine::Debug::LogError(
                fmt::format("GameManager: the production per second overflows ({}); it is held at {}",
                            error.what(), perSecond.Value().ToString()));
            productionOverflowLogged_ = true;
        }
    }
    // The number and its text are set together, also after an overflow, so a screen showing the
    // text agrees with the number used for earnings.
    gameDatabase->cellPerSecond = perSecond;
    gameDatabase->cellPerSecondInText = perSecond.ToStringInCurrancy();
}

Coin GameManager::ProductionPerSecond() const {
    Decimal sum;
    // Each part adds its active cells times its boost. Parts with 3 cells at boost 2 and 5 cells
    // at boost 4 give 6 + 20 = 26.
    for (const auto& bodyPart : gameDatabase->bodyParts) {
        const BaseValidation& part = *bodyPart->data;
        if (part.currentTotalActiveCells != 0)
            sum += Decimal(part.currentTotalActiveCells) * part.cellsBoostPerUpgrade;
    }
    // The base rate joins the sum before the earning multiplier is applied, so it is multiplied as
    // well, and a game without cells still produces.
    sum += Decimal(Constants::DEFAULT_UNIT_GENERAION_PER_SECOND);
    Coin perSecond(sum);
    perSecond.Multiplay(Constants::InstalledGameUpdateData().EARNING_MULTIPLIER);
    return perSecond;
}

Coin GameManager::GetUnitsVaue(float seconds) {
    // Works out the rate afresh, so asking for an amount also refreshes the stored rate and its
    // text. The multiplication below works on a copy and leaves the stored rate per second alone.
    CalCulateCellGenerationPerSecond();
    Coin units = gameDatabase->cellPerSecond;
    units.Multiplay(seconds);
    return units;
}

// --- balance ---

void GameManager::SubtractFromTotalUserCoin(const Coin& coin) {
    // A price above the balance changes nothing and is not reported to the caller; a price equal
    // to it is taken and leaves zero.
    if (gameDatabase->totalUserCells >= coin) gameDatabase->totalUserCells.Subtract(coin);
}

bool GameManager::IsHigherThenTotalCells(const Coin& coin) const {
    // An amount equal to the balance also answers true.
    return coin >= gameDatabase->totalUserCells;
}

bool GameManager::IsEnoughCellsAvailableToActivate(const BodyPart& bodyPart) const {
    return gameDatabase->totalUserCells >= Coin(bodyPart.data->activatePrice());
}

// --- parts ---

void GameManager::AddCell(BodyPart& bodyPart) {
    // Checks neither the limit nor the balance; the caller does that first. The count rises before
    // the cost is worked out, so the calculation runs on the part's new state.
    bodyPart.data->currentTotalActiveCells += 1;
    bodyPart.data->CalculateNextCost();
}

float GameManager::CheckAverage(const BodyPart& bodyPart) const {
    // Both counts are cast before dividing, so 5 cells of 20 give 0.25 and not a whole number.
    return static_cast<float>(bodyPart.data->currentTotalActiveCells) /
           static_cast<float>(bodyPart.data->cellmaxLimit());
}

bool GameManager::CheckIsCompleted(const BodyPart& bodyPart) const {
    return bodyPart.data->currentTotalActiveCells == bodyPart.data->cellmaxLimit();
}

void GameManager::MaskAsCompleted(BodyPart& bodyPart) {
    bodyPart.data->elementStatus(ElementStatus::Completed);
    bodyPart.data->SaveData();
}

bool GameManager::CheckElementUnlocked(const BodyPart& bodyPart) const {
    // All prerequisites must be met, and a part without prerequisites counts as unlocked. A
    // prerequisite type that has no definition makes the lookup throw.
    for (const RequiredElements& required : bodyPart.data->GetRequiredElementsToUnlock()) {
        if (gameDatabase->GetBodyPart(required.elementType).data->currentTotalActiveCells <
            required.requiredValue)
            return false;
    }
    return true;
}

void GameManager::LockElementsIfNotValidate() {
    for (const auto& bodyPart : gameDatabase->bodyParts) {
        BaseValidation& part = *bodyPart->data;
        // A completed part whose count no longer equals its limit, say 20 cells against a limit of
        // 25, goes back to Unlocked.
        if (part.elementStatus() == ElementStatus::Completed &&
            part.currentTotalActiveCells != part.cellmaxLimit())
            part.elementStatus(ElementStatus::Unlocked);
        // Runs last so that a missing prerequisite wins over the step above. This method only
        // takes status away; a Locked part whose prerequisites are now met stays Locked here.
        if (!CheckElementUnlocked(*bodyPart)) part.elementStatus(ElementStatus::Locked);
    }
}

bool GameManager::CheckElementPaintElement(const BodyPart& part, ElementType elementType) const {
    // The type is compared first, so the lookup, which throws for an unknown type, runs only on a
    // match.
    return part.elementType == elementType &&
           gameDatabase->GetBodyPart(elementType).data->currentTotalActiveCells >= 1;
}

void GameManager::UpdateCellMultiplier(int mul) {
    for (const auto& bodyPart : gameDatabase->bodyParts) {
        const BaseValidation& part = *bodyPart->data;
        switch (part.elementStatus()) {
            case ElementStatus::LockedAndNeedToActivate:
                bodyPart->cellAddMultiplier = 1;
                break;
            case ElementStatus::Completed:
                // A completed part has nothing left to add, so it carries its whole limit instead
                // of a remainder.
                bodyPart->cellAddMultiplier = static_cast<int>(part.cellmaxLimit());
                break;
            default:
                // Keeps one purchase from going past the part's end: a setting of 10 with 4 cells
                // remaining becomes 4. Locked parts take this branch too.
                bodyPart->cellAddMultiplier = std::min(mul, bodyPart->GetRemainingMeshCells());
                break;
        }
    }
}

void GameManager::GenerateRequiredText() {
    for (const auto& bodyPart : gameDatabase->bodyParts)
        bodyPart->requiredText = GenerateRequiredText(*bodyPart);
}

std::string GameManager::GenerateRequiredText(const BodyPart& bodyPart) const {
    ITextLookup& texts = TextLookup::Current();
    // Paint parts get one fixed sentence; their prerequisites are not listed.
    if (IsPaintPart(bodyPart.elementType)) return texts.GetText("Unlocks_at_all_max_title");

    std::string line = texts.GetText("Unlocks_at_title") + " ";
    const auto& required = bodyPart.data->GetRequiredElementsToUnlock();
    for (std::size_t i = 0; i < required.size(); ++i) {
        const RequiredElements& prerequisite = required[i];
        // The same comparison as in CheckElementUnlocked, turned round. Change both together, or
        // the colours will disagree with the actual lock.
        const bool met = gameDatabase->GetBodyPart(prerequisite.elementType).data->currentTotalActiveCells >=
                         prerequisite.requiredValue;
        line += met ? kMetColor : kUnmetColor;
        line += std::to_string(prerequisite.requiredValue) + " ";
        const std::string name =
            UnderscoresToSpaces(WithoutVehicleSuffix(ToString(prerequisite.elementType)));
        // Language 0 shows the enum name itself in title case, so FRONT_DOOR would read "Front
        // Door". Other languages look the name up with spaces for underscores and its case
        // unchanged, so their table must be keyed that way.
        line += texts.currentLanguageID() == 0 ? ToTitleCase(name) : texts.GetLocalizeElementName(name);
        line += "</color>";
        if (i + 1 < required.size()) line += " | ";
    }
    return line;
}

std::string GameManager::GetUPPERElementNameFromType(ElementType elementType) const {
    // The suffix is removed first, while the name still has the underscores of the enum spelling
    // in which the suffixes are searched.
    std::string name = UnderscoresToSpaces(WithoutVehicleSuffix(ToString(elementType)));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string GameManager::ToTitleCase(const std::string& title) const {
    std::string lower = title;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return textInfo.ToTitleCase(lower);
}

// --- upgrades ---

void GameManager::ReflectUpgradeIntoGame(const UpgradeData& upgradeData) {
    BaseValidation& part = *gameDatabase->GetBodyPart(upgradeData.elementType).data;
    // The upgrade value is a gain on top of the present boost, so upgrades compound: two of 0.5
    // take a boost of 4 to 6 and then to 9.
    const float factor = upgradeData.upgradeValue + 1.0f;
    part.cellsBoostPerUpgrade = part.cellsBoostPerUpgrade * Decimal::FromFloat(factor);
    part.SaveData();
}

void GameManager::ReflectUpgradeIntoGame(const RepeatableUpgradeData& upgradeData) {
    switch (upgradeData.repeatableUpgradeTypes) {
        case RepeatableUpgradeTypes::UPGRADE_ID_CELL_PRODUCTION_ON_TAP:
            ApplySparkPlugUpgrade();
            break;
        case RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION_TIME:
            ApplyOfflineTimeUpgrade(upgradeData.upgradeValue);
            break;
        case RepeatableUpgradeTypes::UPGRADE_ID_OFFLINE_CELL_PRODUCTION:
            ApplyOfflineShareUpgrade(upgradeData.upgradeValue);
            break;
    }
    // Saved before the row is touched, so the upgrade is stored even when there is no row or no
    // text hook.
    gameDatabase->SaveGameData();

    if (!upgradeData.upgradeScrollViewElementUsingCell) return;
    // Shows the cost as it stands in the data passed in; a caller that raises the price must do so
    // before this call.
    const std::string price = upgradeData.cost.ToStringInCurrancy();
    if (setUpgradeRowCostText) {
        setUpgradeRowCostText(upgradeData.upgradeScrollViewElementUsingCell, price);
    } else {
        engine::Debug::LogWarning(
            "GameManager: no upgrade row text hook is set; the row keeps its old price");
    }
}

// From the third spark-plug upgrade on, the offer alternates between its cell price and its video.
void GameManager::ApplySparkPlugUpgrade() {
    GameData& gameData = gameDatabase->gameData;
    // The step comes from the installed tuning, not from the upgrade's own value. Share and count
    // must move together, since loading checks the share against the count.
    gameData.cellProductionOnTapPercent += Constants::InstalledGameUpdateData().SPARK_PLUG_UPDATE_INCREMENT;
    gameData.sparkPlugUpateMax += 1;
    if (gameData.sparkPlugUpateMax >= Constants::DEFAULT_CELL_UPDATE_MAX)
        gameData.isSingleSparkPlug = !gameData.isSingleSparkPlug;
}

void GameManager::ApplyOfflineTimeUpgrade(float upgradeValue) {
    GameData& gameData = gameDatabase->gameData;
    // Grows from the current cap, not the first one: with a value of 0.5, 3600 seconds become 5400
    // and then 8100, until the limit holds it.
    gameData.maxOfflineAllowedTimeInSecond += gameData.maxOfflineAllowedTimeInSecond * upgradeValue;
    if (gameData.maxOfflineAllowedTimeInSecond >= Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT)
        gameData.maxOfflineAllowedTimeInSecond = Constants::DEFAULT_MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT;
}

void GameManager::ApplyOfflineShareUpgrade(float upgradeValue) {
    GameData& gameData = gameDatabase->gameData;
    const float share = gameData.maxOfflineEnergyUserCanGet();
    // Compounds like the time cap: a share of 0.1 with a value of 0.5 becomes 0.15. The setter
    // clamps to 0..1 first, and the tighter game limit is applied to what it stored.
    gameData.maxOfflineEnergyUserCanGet(share + share * upgradeValue);
    if (gameData.maxOfflineEnergyUserCanGet() >=
        Constants::DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT)
        gameData.maxOfflineEnergyUserCanGet(Constants::DEFAULT_MAX_OFFLINE_UNIT_PERCENT_USER_CAN_GET_LIMIT);
}

// --- offline time ---

bool GameManager::ShouldINeedToDisplayOfflineCellGeneration() const {
    // Whole seconds, as the offline screen counts them, so that whenever this says yes the screen
    // has at least the minimum to pay for.
    const double away = (platform::Clock::LocalNow() - gameDatabase->GetGameOfflineTime()).TotalSeconds();
    // Without a stored time of leaving the database answers now, so the absence is about zero and
    // no screen is offered for a positive minimum.
    return static_cast<double>(ProductionRules::ElapsedWholeSeconds(away)) >=
           static_cast<double>(Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND);
}

bool GameManager::IsOfflineCellGenerationUnlocked() const {
    return gameDatabase->GetBodyPart(ElementType::TIRES).data->currentTotalActiveCells >= 1;
}

// --- reset ---

void GameManager::ClearGameDataForPrestige() {
    // Clears what is stored for the record and balances; the copies held in the database object
    // keep their values until they are loaded or set again.
    DeleteGameKeys();
    for (const auto& part : gameDatabase->baseValidations) part->ClearAllData();
    // The upgrade database is optional, as in GameDatabase::Init, and so is its repeatable list.
    if (UpgradeDatabase* upgrades = gameDatabase->upgradeDatabase) {
        for (const auto& chain : upgrades->upgradeData) chain->ClearAllData();
        if (upgrades->repeatableUpgradeData) upgrades->repeatableUpgradeData->ClearAllData();
    }
    DataManager::Save();
}

void GameManager::ClearGameData() {
    // The full reset is the prestige reset plus the prestige record, so a key added to the shared
    // list is cleared by both.
    ClearGameDataForPrestige();
    DataManager::DeleteKey(StorageKeys::PRESTIGE);
}

// --- camera ---

void GameManager::SetDefaultCameraAngle(const CameraAngleDataContainter& cameraAngleDataContainter) {
    // Calling back() on an empty vector is undefined, so this test must come first. The last angle
    // in the list serves as the default.
    if (cameraAngleDataContainter.cameraAngles.empty()) {
        engine::Debug::LogWarning("GameManager: the camera angle list is empty; the camera stays");
        return;
    }
    ChangeCameraAngle(cameraAngleDataContainter.cameraAngles.back());
}

void GameManager::ChangeCameraAngle(const CameraAngleUpdate& angle) {
    // Covers both a hook that was never set and one that answers null.
    engine::Camera* camera = pinchZoomMainCamera ? pinchZoomMainCamera() : nullptr;
    if (!camera) {
        engine::Debug::LogWarning(
            "GameManager: no pinch-zoom camera is wired; the camera angle is not changed");
        return;
    }
    // The tweens start from the camera's values at this moment. Their callbacks hold the bare
    // camera pointer, which must stay valid for as long as they run.
    engine::GameObject* rig = camera->gameObject();
    // Each tween writes its exact target on its last step.
    engine::Tween::Value(rig, camera->rect.y, 0.0f, kCameraMoveSeconds, [camera](float y) {
        // Only y glides to 0; x, width and height take their full-view values at the first step.
        camera->rect = engine::Rect{0.0f, y, 1.0f, 1.0f};
    });
    engine::Tween::RotateLocal(rig, {angle.cameraRotation_x, angle.cameraRotation_y, angle.cameraRotation_z},
                               kCameraMoveSeconds);
    engine::Tween::MoveLocal(rig, {angle.cameraPosition_x, angle.cameraPosition_y, angle.cameraPosition_z},
                             kCameraMoveSeconds);
    engine::Tween::Value(rig, camera->fieldOfView, angle.fieldofView, kCameraMoveSeconds,
                         [camera](float fov) { camera->fieldOfView = fov; });
    engine::Tween::Value(rig, camera->nearClipPlane, angle.nearClip, kCameraMoveSeconds,
                         [camera](float nearClip) { camera->nearClipPlane = nearClip; });
    engine::Tween::Value(rig, camera->farClipPlane, angle.farClip, kCameraMoveSeconds,
                         [camera](float farClip) { camera->farClipPlane = farClip; });
}

void GameManager::DDNA_DiamondTransactionEvent(const std::string&, const std::string&, const std::string&,
                                               int) {}

// --- lifecycle ---

void GameManager::Awake() {
    Instance = this;
}

void GameManager::OnApplicationPause(bool paused) {
    // Before initialisation the database may not hold the loaded values yet, and saving then could
    // write defaults over the stored game.
    if (!isGameInitialized) return;
    if (paused) {
        SaveForLeaving();
    } else {
        OfferOfflineEarnings();
    }
}

void GameManager::OnApplicationQuit() {
    if (isGameInitialized) SaveForLeaving();
}

void GameManager::OnDestroy() {
    // After a normal quit this saves a second time, which just writes the current values again
    // with a later time of leaving.
    if (isGameInitialized) SaveForLeaving();
    // Another manager may have put itself here in its own Awake; clearing without the test would
    // take that one away.
    if (Instance == this) Instance = nullptr;
}

void GameManager::SaveForLeaving() {
    if (!gameDatabase) {
        engine::Debug::LogError("GameManager: no game database; nothing could be saved");
        return;
    }
    gameDatabase->SaveUserTotalCells();
    gameDatabase->SaveUserLifeTimeCells();
    gameDatabase->SaveGameData();
    // The next resume measures the absence from this stamp.
    gameDatabase->SetGameOfflineTime();
}

void GameManager::OfferOfflineEarnings() {
    // The order matters: the two later tests use the database without checking it, and the absence
    // is tested before the TIRES lookup.
    if (!gameDatabase || !ShouldINeedToDisplayOfflineCellGeneration() || !IsOfflineCellGenerationUnlocked())
        return;
    if (displayOfflineEnergyView) {
        // Nothing is added to the balance here; paying for the absence is left to the screen.
        displayOfflineEnergyView();
    } else {
        engine::Debug::LogWarning(
            "GameManager: no offline earnings screen is wired; the absence is not paid");
    }
}

}  // namespace core
