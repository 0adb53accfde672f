// The gameplay screen's vehicles: creating, showing and swapping the 3D models, unlocking the
// five lockable vehicles for cells or diamonds, their badges, next and previous, the vehicle
// drop-down, the camera angle of a tapped part, the doors and rotors, and turning the model with
// a finger.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/EffectsUtil.h"
#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "boosts/UnlockVehicleView.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameDatabase.h"
#include "core/GameManager.h"
#include "gameplay/BodyPartMeshView.h"
#include "gameplay/ConstantRotation.h"
#include "gameplay/DragAndDrop3D.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "gameplay/VehicleManager.h"
#include "gameplay/VehicleModelScripts.h"
#include "gameplay/VehicleSelectionPanel.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "services/SoundController.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;
using MyCurrancy::Coin;

namespace {

// Both shortage popups get this one location name, whichever vehicle the player was trying to
// unlock.
constexpr const char* kShortageLocation = "unlocking_vehicle";
// A new model waits, then rises from below in this time; the outgoing one flies up as long.
constexpr float kSwapDelay = 0.3f;
// With the delay a swap lasts 0.3 + 0.7 = 1.0 second. An arrow press that starts a swap leaves
// both arrows disabled for that long, since CarSelection enables them when the rise ends.
constexpr float kSwapSeconds = 0.7f;
// Must stay below 0: CarSelection takes a model whose local y is 0 or more as already up and does
// not raise it.
constexpr float kRiseFromHeight = -15.0f;
constexpr float kFlyAwayHeight = 15.0f;
// The unlock routines wait this much longer than the seconds they are given.
constexpr float kUnlockExtraWait = 0.3f;
constexpr float kButtonPulseSeconds = 0.2f;

// Hinged and sliding doors share this time, so the helicopter's front and rear doors finish
// closing together.
constexpr float kDoorSeconds = 0.3f;
constexpr float kRotorSpinUpSeconds = 1.5f;
// In degrees per second, like the drag spin, which drives the same component: 720 is two full
// turns a second.
constexpr float kTopRotorSpeed = 720.0f;
constexpr float kTailRotorSpeed = 600.0f;
// The front doors rest at this x angle while their z angle closes, so it is passed to CloseHinge
// as `holdX` and written again at each step.
constexpr float kHelicopterDoorTilt = -124.0f;
const Vector3 kRearLeftDoorClosed{-0.4f, 0.53f, 0.875f};
const Vector3 kRearRightDoorClosed{0.4f, 0.53f, 0.875f};
const Vector3 kRearLeftDoorOpen{-0.419f, 0.512f, 0.44f};
const Vector3 kRearRightDoorOpen{0.419f, 0.512f, 0.44f};

// Drag to turn: a whole screen width turns the model once; a release spins it at 5 to 500
// degrees per second by how far the finger went.
constexpr float kDegreesPerScreenWidth = 360.0f;
// The base of the release speed: a touch that did not move at all still leaves the model turning
// at 5.
constexpr float kSlowestSpin = 5.0f;
// Added on top of the base, so half a screen width gives 5 + 495 * 0.5 = 252.5 and a full width
// gives 500.
constexpr float kSpinPerScreenWidth = 495.0f;

// What unlocking one vehicle takes and gives.
struct UnlockTerms {
    // Besides the prices, RunUnlock uses this to pick the flag, the two pictures, the panel and
    // the tab.
    VehicleType vehicle;
    const char* displayName;
    // A balance equal to the price is enough, both in RunUnlock and for the badge.
    Coin cellPrice;
    int diamondPrice;           // 0: cells only
    bool checkCellsBeforeWait;  // the sports car looks at the balance before the wait
};

// Prices come from Constants, so the badge and the unlock routine work from the same numbers.
// Callers pass one of the five lockable vehicles; the sedan has no terms of its own and would get
// the yacht's.
UnlockTerms TermsOf(VehicleType vehicle) {
    using core::Constants;
    switch (vehicle) {
        case VehicleType::SportsCar:
            // The diamond price of 0 makes CanPay ignore diamonds for this car, and UnlockCar
            // passes false for `isDiamond`, so the 0 is not used as a price.
            return {vehicle, "Sports Car", Coin(static_cast<int64_t>(Constants::SPORTS_CAR_UNLOCK_COST)), 0,
                    true};
        case VehicleType::Motorcycle:
            return {vehicle, "Motorcycle", Coin(static_cast<int64_t>(Constants::MOTORCYCLE_UNLOCK_COST)),
                    Constants::MOTORCYCLE_UNLOCK_DIAMONDS, false};
        case VehicleType::RoboCar:
            return {vehicle, "Robo Car", Coin(static_cast<int64_t>(Constants::AUTO_CAR_UNLOCK_COST)),
                    Constants::AUTO_CAR_UNLOCK_DIAMONDS, false};
        case VehicleType::Helicoper:
            return {vehicle, "Helicopter", Coin(Constants::HELICOPTER_UNLOCK_COST),
                    Constants::HELICOPTER_UNLOCK_DIAMONDS, false};
        // Both cases leave the switch for the return below it, which holds the yacht's terms and
        // gives each path a result.
        case VehicleType::Yatch:
        case VehicleType::SedanCar:
            break;
    }
    return {VehicleType::Yatch, "Yacht", Coin(Constants::YACHT_UNLOCK_COST), Constants::YACHT_UNLOCK_DIAMONDS,
            false};
}

// Returns a pointer into the game data so that the caller can read the flag and set it through the
// same address. The value 1 means unlocked. The pointer is good only as long as `data` lives.
int* UnlockFlagField(core::GameData& data, VehicleType vehicle) {
    switch (vehicle) {
        case VehicleType::SportsCar:
            return &data.unlockedSportsCar;
        case VehicleType::Motorcycle:
            return &data.unlockedMotorCycle;
        case VehicleType::RoboCar:
            return &data.unlockedAutonomousCar;
        case VehicleType::Helicoper:
            return &data.unlockedHelicopter;
        case VehicleType::Yatch:
            return &data.unlockedYacht;
        // The sedan has no lock and so no flag: callers get null and must test for it.
        case VehicleType::SedanCar:
            break;
    }
    return nullptr;
}

// The banner sprites belong to the gameplay view, while the larger choice in PictureOf comes from
// the celebration screen. RunUnlock hands one of each to SetVehicleData. The sedan's sprite is the
// fallback.
engine::SpritePtr BannerSpriteOf(const GamePlayView& view, VehicleType vehicle) {
    switch (vehicle) {
        case VehicleType::SportsCar:
            return view.unlcokedElementSpriteSports;
        case VehicleType::Motorcycle:
            return view.unlcokedElementSpriteMotorCycle;
        case VehicleType::RoboCar:
            return view.unlcokedElementSpriteAutonomous;
        case VehicleType::Helicoper:
            return view.unlcokedElementSpriteHelicopter;
        case VehicleType::Yatch:
            return view.unlcokedElementSpriteYacht;
        case VehicleType::SedanCar:
            break;
    }
    return view.unlcokedElementSpriteSedan;
}

// Reads the sprite from the celebration screen itself, so that screen must have been found first.
// The sedan, which is not unlocked through this flow, gives null.
engine::SpritePtr PictureOf(const UnlockVehicleView& screen, VehicleType vehicle) {
    switch (vehicle) {
        case VehicleType::SportsCar:
            return screen.sportsCarSprite;
        case VehicleType::Motorcycle:
            return screen.motorcycleSprite;
        case VehicleType::RoboCar:
            return screen.autonomousCarSprite;
        case VehicleType::Helicoper:
            return screen.helicopterSprite;
        case VehicleType::Yatch:
            return screen.yachtSprite;
        case VehicleType::SedanCar:
            break;
    }
    return nullptr;
}

// The screen of a type, or null (logged) when the scene has none.
template <class T>
T* ScreenOrNull(const char* what) {
    // Only a missing screen is turned into null; another kind of exception goes on to the caller.
    // Callers test the pointer, so without the screen the message or celebration is skipped and
    // the rest of the flow still runs.
    try {
        return UIScreenManager::UIManager::GetScreen<T>();
    } catch (const engine::KeyNotFoundException&) {
        engine::Debug::LogError(std::string("GamePlayView: the scene has no ") + what);
        return nullptr;
    }
}

void ShowUnitsShortage(const Coin& price) {
    if (auto* popup = ScreenOrNull<PopupView>("popup screen")) popup->DisplayUnitsPopup(kShortageLocation, price);
}

void ShowDiamondShortage(int price) {
    if (auto* popup = ScreenOrNull<PopupView>("popup screen")) popup->DisplayDiamondPopup(kShortageLocation, price);
}

// A burst of the screen's spark effect on the button's cell icon.
void SparksOn(GameObject* sparkTemplate, engine::Button* button) {
    if (!sparkTemplate || !button) return;
    // Sparks are centred on the icon when the button has a child of this name, otherwise on the
    // button itself.
    GameObject* anchor = button->gameObject()->FindDescendant("Image-Units");
    if (!anchor) anchor = button->gameObject();
    GameObject* burst = GameObject::Instantiate(*sparkTemplate, anchor);
    burst->transform().SetLocalPosition({});
    // Switched on explicitly, so a template that is kept inactive in the scene still gives a
    // visible burst.
    burst->SetActive(true);
    float lifetime = 1.0f;
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
        // A particle emitted at the very end of the duration still has its whole life ahead, so
        // the two times are added. Without a particle system the copy is removed after 1 second.
        lifetime = particles->duration + particles->startLifetime;
    }
    Tween::DelayedCall(burst, lifetime, [burst] { GameObject::Destroy(burst); });
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// Looks at the object's own active flag and not at its parents. A null object counts as hidden,
// which lets callers pass panels that the scene may lack.
bool Shown(const GameObject* o) {
    return o && o->activeSelf();
}

// One axis of a door's local rotation tweens from `from` to 0; `holdX` keeps the x angle there.
enum class Axis { X, Y, Z };
// The door's present angle is not read: it starts at `from`, whatever it was, and swings to 0.
// Without a door there is no tween and `onClosed` is not called, so a sound hung on that door is
// not heard either.
void CloseHinge(engine::Transform* door, Axis axis, float from, std::function<void()> onClosed = nullptr,
                std::optional<float> holdX = std::nullopt) {
    if (!door) return;
    Tween::Value(door->gameObject(), from, 0.0f, kDoorSeconds, [door, axis, holdX](float angle) {
        // The angles are read again at each step so that the two other axes keep whatever they
        // hold at that moment.
        Vector3 e = door->localEulerAngles();
        if (axis == Axis::X) e.x = angle;
        if (axis == Axis::Y) e.y = angle;
        if (axis == Axis::Z) e.z = angle;
        // Written after the chosen axis, so a held x angle wins even if the hinge itself turns
        // about x.
        if (holdX) e.x = *holdX;
        door->SetLocalEulerAngles(e);
    }).setOnComplete(std::move(onClosed));
}

void SpinUp(engine::Transform* rotor, Vector3 axis, float speed) {
    if (!rotor) return;
    // An existing spinner is reused, so closing the doors a second time does not put two of them
    // on one rotor.
    auto* spin = rotor->gameObject()->GetComponent<ConstantRotation>();
    if (!spin) spin = rotor->gameObject()->AddComponent<ConstantRotation>();
    spin->axis = axis;
    spin->slowDown = 0;
    // The tween drives the speed and not the angle. When it ends, the last rate stays in the
    // component, so the rotor keeps its full speed. A repeated call starts again from a
    // standstill.
    Tween::Value(rotor->gameObject(), 0.0f, speed, kRotorSpinUpSeconds,
                 [spin](float rate) { spin->rate = rate; });
}

// Starts from wherever the door stands, unlike CloseHinge, so a door already at `to` does not
// visibly move.
void Slide(engine::Transform* door, Vector3 to) {
    if (door) Tween::MoveLocal(door->gameObject(), to, kDoorSeconds);
}

// Labels the script does not carry stay as the screen has them.
void CopyProgressReferences(const VehicleModelScript& script, engine::Text*& text1, engine::Text*& text2,
                            std::shared_ptr<engine::Material>& material) {
    // The parameters are references to the view's own fields, so an assignment here redirects the
    // view to the new model's labels and material.
    if (script.completionText1) text1 = script.completionText1;
    if (script.completionText2) text2 = script.completionText2;
    if (script.progressMaterial) material = script.progressMaterial;
}

// Turns a canvas coordinate into a fraction of the reference width. The drag code subtracts two of
// these: a move across half the width gives 0.5, which is half a turn.
float ScreenShare(float canvasX) {
    return canvasX / engine::Canvas::kReferenceWidth;
}

// The unlock flow shared by the five vehicles: the wait, the price check (cells or diamonds),
// the charge, then the flag, the celebration, the vehicle's panel and the save.
engine::Routine RunUnlock(GamePlayView* view, UnlockTerms terms, float seconds, bool isDiamond) {
    // Compares with the balance at the time of the call, so the same test can be used before and
    // after the wait. `terms` is taken by value by this coroutine and lives in its frame, so the
    // captured reference stays valid across the wait.
    auto cellsShort = [view, &terms] { return !(view->gameDatabase->totalUserCells >= terms.cellPrice); };
    // With this set, a player who is short of cells sees the popup at once; for the other vehicles
    // the answer comes after the wait.
    if (terms.checkCellsBeforeWait && cellsShort()) {
        ShowUnitsShortage(terms.cellPrice);
        co_return;
    }
    co_await engine::WaitForSeconds{seconds + kUnlockExtraWait};
    // A second press during the wait finds the vehicle unlocked by the first: nothing more to pay.
    int* flag = UnlockFlagField(*view->gameData, terms.vehicle);
    if (flag && *flag == 1) co_return;
    if (isDiamond) {
        // The check and the charge have no wait between them, so the balance cannot change in
        // between and a successful payment leaves at least 0. On a shortage nothing has been
        // charged and the flag is untouched.
        if (view->gameData->userDiamonds < terms.diamondPrice) {
            ShowDiamondShortage(terms.diamondPrice);
            co_return;
        }
        view->gameData->userDiamonds -= terms.diamondPrice;
    } else {
        // Checked again after the wait even where it was checked before: a purchase during the
        // wait may have spent the cells, and the vehicle is never given for less than its price.
        if (cellsShort()) {
            ShowUnitsShortage(terms.cellPrice);
            co_return;
        }
        // Cells are taken through the game manager, while diamonds are subtracted directly in the
        // game data.
        view->gameManager->SubtractFromTotalUserCoin(terms.cellPrice);
    }
    // There is no suspension between the flag test after the wait and this line, so an overlapping
    // routine cannot slip in and pay a second time; when it resumes it finds the 1.
    if (flag) *flag = 1;
    if (auto* celebration = ScreenOrNull<UnlockVehicleView>("vehicle-unlocked screen")) {
        celebration->SetVehicleData(terms.displayName, BannerSpriteOf(*view, terms.vehicle),
                                    PictureOf(*celebration, terms.vehicle));
        UIScreenManager::UIManagerExtension::Display(celebration);
    }
    // Outside the celebration's condition, so a paid vehicle gets its panel even when the scene
    // has no celebration screen.
    view->OnPanelSwitchButtonClicked(GamePlayView::PanelOf(terms.vehicle), view->TabOf(terms.vehicle));
    // Saving comes last so that the charge and the flag go into the same save. The early exits
    // above have changed nothing and skip it.
    view->gameDatabase->SaveGameData();
}

}  // namespace

// ---------------------------------------------------------------- models

VehicleInfo* GamePlayView::GenerateVehicle(VehicleType vehicleType) {
    if (!vehicleManager) {
        engine::Debug::LogError("GamePlayView: no vehicle manager; no model is made");
        return nullptr;
    }
    // Updating of the current model is stopped before a new one is made. The order matters below
    // too: the entry is fetched after GenerateModel, so that it names the new instance.
    vehicleManager->StopUpdatingCurrentCar();
    vehicleManager->GenerateModel(vehicleType);
    VehicleInfo* info = vehicleManager->Info(vehicleType);
    // A null entry is accepted here and simply leaves the view's fields as they were; the caller
    // then receives that null and has to handle it.
    SetVehicleData(vehicleType, info);
    return info;
}

// Points the view at the parts of a newly made model. The switch reads the vehicle's own script
// and also chooses the paint type and the closing routine, which the end of the method uses. If
// the script is missing, the fields keep their values but the paint check still takes place.
void GamePlayView::SetVehicleData(VehicleType vehicleType, VehicleInfo* vehicleInfo) {
    if (!vehicleInfo || !GameObject::IsAlive(vehicleInfo->vehilcleInstance)) return;
    GameObject* model = vehicleInfo->vehilcleInstance;
    core::ElementType paint{};
    // Stays null for the motorcycle and the yacht, which have no doors to close; the method then
    // ends before the paint check. Wherever it is set, `paint` is set as well.
    void (GamePlayView::*closeDoors)() = nullptr;
    switch (vehicleType) {
        case VehicleType::SedanCar:
            if (auto* s = model->GetComponent<SedanCarScript>()) {
                CopyProgressReferences(*s, sedanCompletionText1, sedanCompletionText2,
                                       sedanCarProgressMaterial);
                leftDoor = s->leftDoor;
                rightDoor = s->rightDoor;
                bootCar = s->bootCar;
                hoodCar = s->hoodCar;
            }
            paint = core::ElementType::PAINT;
            closeDoors = &GamePlayView::LockDoors_Sedan;
            break;
        case VehicleType::SportsCar:
            if (auto* s = model->GetComponent<SportsCarScript>()) {
                CopyProgressReferences(*s, sportsCompletionText1, sportsCompletionText2,
                                       sportsCarProgressMaterial);
                sportsLeftDoor = s->sportsLeftDoor;
                sportsRightDoor = s->sportsRightDoor;
                sportsBootCar = s->sportsBootCar;
                sportsHoodCar = s->sportsHoodCar;
            }
            paint = core::ElementType::PAINT_SPORTS;
            closeDoors = &GamePlayView::LockDoors_Sports;
            break;
        case VehicleType::Motorcycle:
            if (auto* s = model->GetComponent<MotorcycleScript>())
                CopyProgressReferences(*s, motorCycleCompletionText1, motorCycleCompletionText2,
                                       motorCycleProgressMaterial);
            break;
        case VehicleType::RoboCar:
            if (auto* s = model->GetComponent<AutonomousCarScript>()) {
                CopyProgressReferences(*s, autonomousCompletionText1, autonomousCompletionText2,
                                       autonomousCarProgressMaterial);
                autonomousLeftDoor = s->autonomousLeftDoor;
                autonomousRightDoor = s->autonomousRightDoor;
            }
            paint = core::ElementType::PAINT_AUTONOMOUS;
            closeDoors = &GamePlayView::LockDoors_Autonomous;
            break;
        case VehicleType::Helicoper:
            if (auto* s = model->GetComponent<HelicopterScript>()) {
                CopyProgressReferences(*s, helicopterCompletionText1, helicopterCompletionText2,
                                       helicopterProgressMaterial);
                helicopter_Front_LeftDoor = s->helicopter_Front_LeftDoor;
                helicopter_Front_RightDoor = s->helicopter_Front_RightDoor;
                helicopter_Rear_LeftDoor = s->helicopter_Rear_LeftDoor;
                helicopter_Rear_RightDoor = s->helicopter_Rear_RightDoor;
                helicopter_topRotor = s->helicopter_topRotor;
                helicopter_tailRotor = s->helicopter_tailRotor;
            }
            paint = core::ElementType::PAINT_HELICOPTER;
            closeDoors = &GamePlayView::LockDoors_Helicopter;
            break;
        case VehicleType::Yatch:
            if (auto* s = model->GetComponent<YachtScript>())
                CopyProgressReferences(*s, yachtCompletionText1, yachtCompletionText2, yachtProgressMaterial);
            break;
    }
    if (!closeDoors || !gameManager || !gameDatabase) return;
    // Models are made with their doors open; a painted vehicle shows them closed.
    bool hasPaintPiece =
        std::any_of(vehicleInfo->bodyPartMeshView.begin(), vehicleInfo->bodyPartMeshView.end(),
                    [paint](const BodyPartMeshView* piece) { return piece->elementType == paint; });
    // The model must carry a paint piece and the game manager must confirm the paint for that body
    // part. For the helicopter the chosen routine also starts the rotors, so an unpainted one
    // stands with its rotors still.
    if (hasPaintPiece && gameManager->CheckElementPaintElement(gameDatabase->GetBodyPart(paint), paint))
        (this->*closeDoors)();
}

namespace {

// A model leaves: after the pause it flies up, then it is put back below, hidden and destroyed
// with its entry (when the entry still names it), and the screen's field forgets it.
void SendAway(GamePlayView* view, GameObject* outgoing, VehicleType outgoingType) {
    Tween::MoveLocalY(outgoing, kFlyAwayHeight, kSwapSeconds)
        .setDelay(kSwapDelay)
        .setEase(Ease::easeInOutCubic)
        .setOnComplete([view, outgoing, outgoingType] {
            outgoing->transform().SetLocalPosition({0, kRiseFromHeight, 0});
            outgoing->SetActive(false);
            // Looked up when the flight ends and not when it starts, because a new model of the
            // same type may have been made meanwhile. The entry then names the newer one, and only
            // this old object is destroyed.
            VehicleInfo* info = view->vehicleManager ? view->vehicleManager->Info(outgoingType) : nullptr;
            if (info && info->vehilcleInstance == outgoing)
                view->vehicleManager->DestroyCarClone(outgoingType);
            else
                GameObject::Destroy(outgoing);
            // The same test protects a newer model: its field and its door references stay when
            // the old one goes.
            if (view->ModelFieldOf(outgoingType) == outgoing) {
                view->ModelFieldOf(outgoingType) = nullptr;
                // The doors and rotors are parts of the destroyed model, so these references must
                // go with it.
                view->ForgetMovingParts(outgoingType);
            }
        });
}

}  // namespace

// The door and rotor helpers skip null parts, so after this a call to close or open them does
// nothing until SetVehicleData fills the fields from a new model.
void GamePlayView::ForgetMovingParts(VehicleType vehicle) {
    switch (vehicle) {
        case VehicleType::SedanCar:
            leftDoor = rightDoor = bootCar = hoodCar = nullptr;
            break;
        case VehicleType::SportsCar:
            sportsLeftDoor = sportsRightDoor = sportsBootCar = sportsHoodCar = nullptr;
            break;
        case VehicleType::RoboCar:
            autonomousLeftDoor = autonomousRightDoor = nullptr;
            break;
        case VehicleType::Helicoper:
            helicopter_Front_LeftDoor = helicopter_Front_RightDoor = nullptr;
            helicopter_Rear_LeftDoor = helicopter_Rear_RightDoor = nullptr;
            helicopter_topRotor = helicopter_tailRotor = nullptr;
            break;
        // These two have no moving parts held by the view.
        case VehicleType::Motorcycle:
        case VehicleType::Yatch:
            break;
    }
}

// Swaps the shown model. The tabs are unbound during the swap and the new model becomes the
// current one when its rise ends, in the completion callback.
void GamePlayView::CarSelection(GameObject* selectedCar, VehicleInfo* vInfo) {
    if (vInfo == currentCarVehicleInfo) return;
    if (!GameObject::IsAlive(selectedCar) || !vInfo) {
        engine::Debug::LogError("GamePlayView: no model to show");
        return;
    }
    Vector3 at = selectedCar->transform().localPosition();
    // Centres the model sideways and in depth but keeps its height, because the height decides
    // further down whether it still has to rise.
    selectedCar->transform().SetLocalPosition({0, at.y, 0});
    // From here on each way out must bind the tabs again, or they stop responding: the two early
    // returns do it directly, the normal path does it at the end of the rise.
    UnbindVehicleTabs();

    if (GameObject::IsAlive(currentCar) && currentCar == selectedCar) {
        BindVehicleTabs();
        return;
    }
    // The shown model flies away, and so does one still rising from a swap that another took
    // over (a tab then an arrow in quick succession), so that one model stays.
    if (vehicleManager)
        for (const VehicleInfo& info : vehicleManager->vehicleInfos) {
            GameObject* other = info.vehilcleInstance;
            if (!GameObject::IsAlive(other) || other == selectedCar || other->destroyed()) continue;
            if (other != currentCar && !other->activeSelf()) continue;  // made, never shown
            // The running tween is dropped first, so that a rise still in progress does not pull
            // against the flight away. A model that was already leaving starts its flight again
            // from its present height.
            Tween::Cancel(other);
            SendAway(this, other, info.vehicleType);
        }

    if (selectedCar->transform().localPosition().y >= 0) {
        // Already up: nothing rises, so the tabs come back now rather than never.
        BindVehicleTabs();
        return;
    }
    // Activated before the delay, while it still stands below. Being active is also what lets a
    // later swap recognise it as a rising model and not as one made but not yet shown.
    selectedCar->SetActive(true);
    // Delay, time and easing match SendAway, so the old and the new model move up together.
    Tween::MoveLocalY(selectedCar, 0, kSwapSeconds)
        .setDelay(kSwapDelay)
        .setEase(Ease::easeInOutCubic)
        .setOnComplete([this, selectedCar, vInfo] {
            currentCar = selectedCar;
            currentCarVehicleInfo = vInfo;
            // Two swaps in a row must not leave the tabs with two listeners each.
            UnbindVehicleTabs();
            BindVehicleTabs();
            // The sedan is the first in the row and the yacht the last, so the arrow that would
            // lead past the end stays disabled. This is also where the arrows return after
            // OnNextButtonClicked or OnPreviousButtonClicked has switched both off.
            SetInteractable(previousButtonView, vInfo->vehicleType != VehicleType::SedanCar);
            SetInteractable(nextButtonView, vInfo->vehicleType != VehicleType::Yatch);
        });
}

// ---------------------------------------------------------------- unlocking

namespace {

// An unlock button press: the click, sparks on a cells button, the pulse, then the routine.
void PressUnlock(GamePlayView* view, engine::Button* button, bool withSparks,
                 std::function<engine::Routine()> routine) {
    // Sound and sparks come before the null test, so a missing button still clicks; SparksOn makes
    // its own check.
    SoundController::PlaySound(SoundController::ButtonClick);
    if (withSparks) SparksOn(view->sparkParticles, button);
    if (!button) return;
    // `routine` is a function that makes the coroutine, not the coroutine itself, so each press
    // creates a new one when the callback runs. The button is not disabled here; RunUnlock's flag
    // test deals with repeated presses.
    EffectsUtil::ButtonClickEffect(
        button->gameObject(), [view, routine] { view->StartCoroutine(routine()); }, kButtonPulseSeconds);
}

}  // namespace

// The 0.3 given here and in the handlers below becomes a wait of 0.3 + 0.3 = 0.6 seconds in
// RunUnlock.
void GamePlayView::OnUnlockSportsCarButtonClicked() {
    PressUnlock(this, unlockSportsCarButtonview, true, [this] { return UnlockCar(0.3f); });
}

void GamePlayView::OnUnlockMotorCylceButtonClicked() {
    PressUnlock(this, unlockMotorCycleButtonview, true, [this] { return UnlockMotorCycle(0.3f, false); });
}

// Runs the same routine as the cells button; the `true` selects the diamond price and the diamond
// balance.
void GamePlayView::OnUnlockMotorCylceButtonDiamondClicked() {
    PressUnlock(this, unlockMotorCycleButtonDiamondsview, false,
                [this] { return UnlockMotorCycle(0.3f, true); });
}

void GamePlayView::OnUnlockAutonmousButtonClicked() {
    PressUnlock(this, unlockAutonomousButtonview, true, [this] { return UnlockAutonomousCar(0.3f, false); });
}

void GamePlayView::OnUnlockAutonmousButtonDiamondClicked() {
    PressUnlock(this, unlockAutonomousButtonDiamondsview, false,
                [this] { return UnlockAutonomousCar(0.3f, true); });
}

void GamePlayView::OnUnlockHelicopterButtonClicked() {
    PressUnlock(this, unlockHelicopterButtonview, true, [this] { return UnlockHelicopter(0.3f, false); });
}

void GamePlayView::OnUnlockHelicopterButtonDiamondClicked() {
    PressUnlock(this, unlockHelicopterButtonDiamondsview, false,
                [this] { return UnlockHelicopter(0.3f, true); });
}

void GamePlayView::OnUnlockYachtButtonClicked() {
    PressUnlock(this, unlockYachtButtonview, true, [this] { return UnlockYacht(0.3f, false); });
}

void GamePlayView::OnUnlockYachtButtonDiamondClicked() {
    PressUnlock(this, unlockYachtButtonDiamondsview, false, [this] { return UnlockYacht(0.3f, true); });
}

// Has no diamond parameter, as this car is sold for cells only. Like the four routines below, it
// ends when the awaited RunUnlock ends.
engine::Routine GamePlayView::UnlockCar(float seconds) {
    co_await RunUnlock(this, TermsOf(VehicleType::SportsCar), seconds, false);
}

engine::Routine GamePlayView::UnlockMotorCycle(float seconds, bool isDiamond) {
    co_await RunUnlock(this, TermsOf(VehicleType::Motorcycle), seconds, isDiamond);
}

engine::Routine GamePlayView::UnlockAutonomousCar(float seconds, bool isDiamond) {
    co_await RunUnlock(this, TermsOf(VehicleType::RoboCar), seconds, isDiamond);
}

engine::Routine GamePlayView::UnlockHelicopter(float seconds, bool isDiamond) {
    co_await RunUnlock(this, TermsOf(VehicleType::Helicoper), seconds, isDiamond);
}

engine::Routine GamePlayView::UnlockYacht(float seconds, bool isDiamond) {
    co_await RunUnlock(this, TermsOf(VehicleType::Yatch), seconds, isDiamond);
}

// Leaves an unlock panel for the sedan, the one vehicle without a lock, so there is a usable panel
// to return to.
void GamePlayView::OnUnlockVehicleCloseScreenButtonClicked(GameObject* go) {
    EffectsUtil::ButtonClickEffect(
        go,
        [this] {
            SoundController::PlaySound(SoundController::ButtonClick);
            // 0 is the left end of the strip, which brings the scroll back to its start before the
            // sedan's panel opens.
            if (vehicleScrollRect) vehicleScrollRect->SetHorizontalNormalizedPosition(0);
            OnPanelSwitchButtonClicked(ScrollPanelType::SedanCar_Panel, sedanCarScrollButton);
        },
        kButtonPulseSeconds);
}

// ---------------------------------------------------------------- badges

namespace {

// The badge shows while the vehicle is locked, its unlock panel is not open and it can be paid.
void RefreshBadge(engine::Image* badge, int flag, const GameObject* unlockPanel, bool canPay) {
    if (!badge) return;
    // Hidden first and shown again only when the conditions hold, so a badge from an earlier state
    // cannot linger.
    badge->gameObject()->SetActive(false);
    if (flag == 1) return;
    // Tests for 0 exactly: a flag with some other value leaves the badge hidden.
    if (flag == 0 && !Shown(unlockPanel) && canPay) badge->gameObject()->SetActive(true);
}

// Either currency is enough. The comparisons match those in RunUnlock, so a badge does not
// announce a vehicle that the same balance could not buy.
bool CanPay(const GamePlayView& view, VehicleType vehicle) {
    UnlockTerms terms = TermsOf(vehicle);
    if (view.gameDatabase->totalUserCells >= terms.cellPrice) return true;
    // Without the test for a price above 0, a vehicle sold for cells only would look affordable to
    // a player with 0 diamonds, since 0 >= 0.
    return terms.diamondPrice > 0 && view.gameData->userDiamonds >= terms.diamondPrice;
}

}  // namespace

// CanPay is evaluated before RefreshBadge looks at the badge, so the game data and the database
// must be set even when the scene has no badge. The same holds for the four checks below.
void GamePlayView::CheckSportsCarStatus() {
    RefreshBadge(unlockSportCarExclamationImage, UnlockFlagOf(VehicleType::SportsCar), unlockSportCarPanel,
                 CanPay(*this, VehicleType::SportsCar));
}

void GamePlayView::CheckMotorCycleStatus() {
    RefreshBadge(unlockMotorcycleExclamationImage, UnlockFlagOf(VehicleType::Motorcycle),
                 unlockMotorCyclePanel, CanPay(*this, VehicleType::Motorcycle));
}

void GamePlayView::CheckAutonomousCarStatus() {
    RefreshBadge(unlockAutonomousCarExclamationImage, UnlockFlagOf(VehicleType::RoboCar),
                 unlockAutonomousCarPanel, CanPay(*this, VehicleType::RoboCar));
}

void GamePlayView::CheckHelicopterStatus() {
    RefreshBadge(unlockHelicopterExclamationImage, UnlockFlagOf(VehicleType::Helicoper),
                 unlockHelicopterPanel, CanPay(*this, VehicleType::Helicoper));
}

void GamePlayView::CheckYachtStatus() {
    RefreshBadge(unlockYachtExclamationImage, UnlockFlagOf(VehicleType::Yatch), unlockYachtPanel,
                 CanPay(*this, VehicleType::Yatch));
}

// ---------------------------------------------------------------- next, previous, drop-down

namespace {

// The vehicle whose list or unlock panel is shown (the sedan has no unlock panel).
bool VehicleOnShow(const GamePlayView& view, VehicleType vehicle) {
    // An unlocked vehicle shows its parts list and a locked one its unlock panel. Testing both
    // lets the arrows move on from a locked vehicle too.
    const VehiclePartsScrollView* list = view.ListOf(vehicle);
    return (list && Shown(list->gameObject())) || Shown(view.UnlockPanelOf(vehicle));
}

}  // namespace

void GamePlayView::OnNextButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    // Both arrows go off until the swap ends, so quick presses do not start several swaps.
    SetInteractable(nextButtonView, false);
    SetInteractable(previousButtonView, false);
    // The numeric order of VehicleType is the order of the row. The loop stops one short of the
    // last type, which has no next: if type 2 is on show, type 3 is opened.
    for (int v = 0; v + 1 < kVehicleTypeCount; ++v) {
        if (!VehicleOnShow(*this, static_cast<VehicleType>(v))) continue;
        auto next = static_cast<VehicleType>(v + 1);
        OnPanelSwitchButtonClicked(PanelOf(next), TabOf(next));
        return;
    }
    // No vehicle to move on from (the yacht, or the upgrade list): nothing will rise, so the
    // arrows come back at once.
    SetInteractable(nextButtonView, vehicleTypeForBoosts != VehicleType::Yatch);
    SetInteractable(previousButtonView, vehicleTypeForBoosts != VehicleType::SedanCar);
}

void GamePlayView::OnPreviousButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    SetInteractable(nextButtonView, false);
    SetInteractable(previousButtonView, false);
    // Counts down and stops before 0, the first type, which has nothing before it. If type 3 is on
    // show, type 2 is opened.
    for (int v = kVehicleTypeCount - 1; v > 0; --v) {
        if (!VehicleOnShow(*this, static_cast<VehicleType>(v))) continue;
        auto previous = static_cast<VehicleType>(v - 1);
        OnPanelSwitchButtonClicked(PanelOf(previous), TabOf(previous));
        return;
    }
    // Reached when no swap was started. CarSelection will not enable the arrows in that case, so
    // it is done here, with the ends of the row still blocked.
    SetInteractable(nextButtonView, vehicleTypeForBoosts != VehicleType::Yatch);
    SetInteractable(previousButtonView, vehicleTypeForBoosts != VehicleType::SedanCar);
}

void GamePlayView::OnVehicleSelectionButtonClicked() {
    if (!vehicleSelectionButton) return;
    EffectsUtil::ButtonClickEffect(
        vehicleSelectionButton->gameObject(),
        [this] {
            // The panel is tested when the callback runs, not at the press.
            if (vehicleSelectionPanel) vehicleSelectionPanel->PanelActive();
        },
        kButtonPulseSeconds);
}

void GamePlayView::OnVehicleSelectionCloseButtonClicked() {
    if (!vehicleSelectionCloseButton) return;
    EffectsUtil::ButtonClickEffect(
        vehicleSelectionCloseButton->gameObject(),
        [this] {
            if (vehicleSelectionPanel) vehicleSelectionPanel->PanelClose();
        },
        kButtonPulseSeconds);
}

// ---------------------------------------------------------------- camera

void GamePlayView::CameraAngleSetup(ScrollViewElementItemView* elementItemView) {
    // Moves the camera to the angle stored for the tapped part. The first vehicle whose list is
    // shown decides; the search ends there, whether or not an angle is found.
    if (!elementItemView || !gameManager) return;
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        auto vehicle = static_cast<VehicleType>(v);
        VehiclePartsScrollView* list = ListOf(vehicle);
        if (!list || !Shown(list->gameObject())) continue;
        // The type of the linked body part comes first; the item's own type is used when it has no
        // body part.
        core::ElementType part =
            elementItemView->bodyPart ? elementItemView->bodyPart->elementType : elementItemView->elementType;
        int i = list->IndexOf(part);
        // Tapping the part whose angle was set last does not send the camera on its way again.
        if (i == tempIndex) return;
        // The part's position in the list is used as the index of its angle, so the angles must be
        // stored in the same order as the list's parts. Reordering one without the other gives
        // parts the wrong view.
        const auto& angles = CameraAnglesOf(vehicle).cameraAngles;
        if (i < 0 || i >= static_cast<int>(angles.size())) {
            engine::Debug::LogWarning("GamePlayView: no camera angle for " + core::ToString(part));
            return;
        }
        gameManager->ChangeCameraAngle(angles[static_cast<size_t>(i)]);
        // Remembered only after the camera was told to move; a part without an angle leaves the
        // earlier index in place.
        tempIndex = i;
        return;
    }
}

// ---------------------------------------------------------------- doors and rotors

void GamePlayView::LockDoors_Sedan() {
    // Left and right doors swing with opposite signs because they are mirrored. The sound hangs on
    // one door of the pair, so it is heard once and not doubled; boot and hood share theirs in the
    // same way.
    CloseHinge(rightDoor, Axis::Y, -45, [this] { SetDoorCloseSound(); });
    CloseHinge(leftDoor, Axis::Y, 45);
    CloseHinge(bootCar, Axis::X, 30, [this] { SetHoodBootCloseSound(); });
    CloseHinge(hoodCar, Axis::X, -30);
}

void GamePlayView::LockDoors_Sports() {
    CloseHinge(sportsRightDoor, Axis::Y, -45, [this] { SetDoorCloseSound(); });
    CloseHinge(sportsLeftDoor, Axis::Y, 45);
    CloseHinge(sportsBootCar, Axis::X, 30, [this] { SetHoodBootCloseSound(); });
    CloseHinge(sportsHoodCar, Axis::X, -30);
}

void GamePlayView::LockDoors_Autonomous() {
    // These doors turn about z through 83 degrees, where the sedan's and the sports car's turn
    // about y through 45.
    CloseHinge(autonomousRightDoor, Axis::Z, 83, [this] { SetDoorCloseSound(); });
    CloseHinge(autonomousLeftDoor, Axis::Z, -83);
}

void GamePlayView::LockDoors_Helicopter() {
    // The front doors swing about z with x held at the tilt, and the right one carries the sound
    // for the pair.
    CloseHinge(
        helicopter_Front_RightDoor, Axis::Z, -60, [this] { SetDoorCloseSound(); }, kHelicopterDoorTilt);
    CloseHinge(helicopter_Front_LeftDoor, Axis::Z, 60, nullptr, kHelicopterDoorTilt);
    // The rotors start together with the doors but need 1.5 seconds to reach full speed, long
    // after the doors have closed at 0.3.
    SpinUp(helicopter_topRotor, {0, 1, 0}, kTopRotorSpeed);
    SpinUp(helicopter_tailRotor, {1, 0, 0}, kTailRotorSpeed);
    // The rear doors slide between fixed positions and do not turn, so they use Slide;
    // OpenDoors_Helicopter is the reverse of these two lines.
    Slide(helicopter_Rear_LeftDoor, kRearLeftDoorClosed);
    Slide(helicopter_Rear_RightDoor, kRearRightDoorClosed);
}

// Moves the rear doors only; the front doors and the rotors stay as they are.
void GamePlayView::OpenDoors_Helicopter() {
    Slide(helicopter_Rear_LeftDoor, kRearLeftDoorOpen);
    Slide(helicopter_Rear_RightDoor, kRearRightDoorOpen);
}

void GamePlayView::SetDoorCloseSound() {
    SoundController::PlaySound(SoundController::DoorClose_01);
}

void GamePlayView::SetHoodBootCloseSound() {
    SoundController::PlaySound(SoundController::DoorClose_02);
}

// ---------------------------------------------------------------- drag to turn

void GamePlayView::OnTouchdownOverHumanBody(DragAndDrop3D* dragAndDrop) {
    if (!dragAndDrop) return;
    // The finger holds the model: any spin left from the last release stops.
    if (auto* spin = dragAndDrop->GetComponent<ConstantRotation>()) spin->rate = 0;
}

// Turns the model by the finger's whole distance from the press point, not by the step since the
// last call, so no rounding error builds up and going back to the start restores the first angle.
void GamePlayView::OnTouchOverHumanBody(DragAndDrop3D* dragAndDrop) {
    if (!dragAndDrop) return;
    float moved = ScreenShare(dragAndDrop->position.x) - ScreenShare(dragAndDrop->pressPosition.x);
    Vector3 e = dragAndDrop->transform()->localEulerAngles();
    // Moving right lowers the angle: pressed at 40 degrees and dragged a quarter of the width to
    // the right, the model stands at 40 - 360 * 0.25 = -50.
    e.y = dragAndDrop->pressLocalEulerAngles.y - kDegreesPerScreenWidth * moved;
    dragAndDrop->transform()->SetLocalEulerAngles(e);
}

// The spin depends on the distance between press and release, not on how fast the finger was
// moving. A finger that returns to its starting point leaves the slowest spin.
void GamePlayView::OnTouchUpOverHumanBody(DragAndDrop3D* dragAndDrop) {
    if (!dragAndDrop) return;
    float moved = ScreenShare(dragAndDrop->position.x) - ScreenShare(dragAndDrop->pressPosition.x);
    // The distance is capped at one screen width, which keeps the result between 5 and 500.
    float rate = kSlowestSpin + kSpinPerScreenWidth * std::min(std::fabs(moved), 1.0f);
    // The sign matches the drag, where moving right lowers the angle, so the model spins on in the
    // direction it was turned. Half a width to the right gives -252.5; no movement keeps the
    // positive 5.
    if (moved > 0) rate = -rate;
    // A model without the component simply stays at the angle where the drag left it.
    if (auto* spin = dragAndDrop->GetComponent<ConstantRotation>()) spin->rate = rate;
}
