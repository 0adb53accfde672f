/*
 * Routes play, stop, volume and mute requests to audio sources held in static fields. Slots pairs
 * each child's name with the address of its field, so filling, clearing and the group operations
 * walk one table. Awake fills the fields from the children, and OnDestroy empties them again.
 */
#include "services/SoundController.h"

#include "platform/engine/GameObject.h"
#include "platform/world/AudioSource.h"

const std::array<SoundController::Slot, SoundController::kSourceCount>& SoundController::Slots() {
    static const std::array<Slot, kSourceCount> slots{{
        {"BGSound", &BgPlay},
        {"ButtonClick", &ButtonClick},
        {"CarChange", &CarChangeButton},
        {"CarParts", &CarPartButton},
        {"SparkPlugButton", &SparkPlugButton},
        {"UpgradeButton", &UpgradeButton},
        {"PopupCloseButton", &PopupCloseButton},
        {"Speed_Start", &Speed_Start},
        {"Speed_Activated", &Speed_Activated},
        {"SpinWheel", &SpinWheel},
        {"SpinWin", &SpinWin},
        {"TimeTravel", &TimeTravel},
        {"DoorClose_01", &DoorClose_01},
        {"DoorClose_02", &DoorClose_02},
        {"OfflineCollection", &OfflineCollection},
    }};
    return slots;
}

void SoundController::Awake() {
    for (const Slot& slot : Slots()) {
        // A missing child or source writes null, which also clears a pointer left by an earlier
        // controller.
        engine::GameObject* child = gameObject()->FindChild(slot.childName);
        *slot.field = child ? child->GetComponent<engine::AudioSource>() : nullptr;
    }
    // Remembers the latest controller to fill the fields. If a new one wakes before the old one is
    // destroyed, the old one's OnDestroy then leaves the new pointers alone.
    s_filledBy = this;
}

void SoundController::OnDestroy() {
    // The sources go with this object; later calls must find empty fields, not freed ones.
    if (s_filledBy == this) ClearFields();
}

void SoundController::ClearFields() {
    for (const Slot& slot : Slots()) *slot.field = nullptr;
    s_filledBy = nullptr;
}

void SoundController::PlaySound(engine::AudioSource* source) {
    if (source) source->Play();
}

void SoundController::StopSound(engine::AudioSource* source) {
    if (source) source->Stop();
}

bool SoundController::isplaying(engine::AudioSource* source) {
    return source && source->isPlaying();
}

void SoundController::SetBGVolume(float volume) {
    if (BgPlay) BgPlay->SetVolume(volume);
}

void SoundController::SetSFXVolume(float volume) {
    for (const Slot& slot : Slots())
        if (slot.field != &BgPlay && *slot.field) (*slot.field)->SetVolume(volume);
}

void SoundController::SoundOnVideo(bool isMute) {
    for (const Slot& slot : Slots())
        if (*slot.field) (*slot.field)->SetMute(isMute);
}

void SoundController::MuteSound() {
    if (BgPlay) BgPlay->SetMute(true);
}

void SoundController::ResumeSound() {
    if (BgPlay) BgPlay->SetMute(false);
}
