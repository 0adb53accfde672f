#pragma once
// The game's fixed set of named sound sources: one music loop and fourteen effects, each an
// audio source on a child of the SoundController object. The fields are static so that every
// screen plays them without holding the controller; they are filled when the controller is
// created and emptied when it goes away. A source missing from the scene stays empty, and the
// operations ignore empty sources.
#include <array>

#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
}

class SoundController : public engine::Component {
public:
    static inline engine::AudioSource* BgPlay = nullptr;  // music; its volume is the music volume
    static inline engine::AudioSource* ButtonClick = nullptr;
    static inline engine::AudioSource* CarChangeButton = nullptr;
    static inline engine::AudioSource* CarPartButton = nullptr;
    static inline engine::AudioSource* SparkPlugButton = nullptr;
    static inline engine::AudioSource* UpgradeButton = nullptr;
    static inline engine::AudioSource* PopupCloseButton = nullptr;
    static inline engine::AudioSource* Speed_Start = nullptr;
    static inline engine::AudioSource* Speed_Activated = nullptr;
    static inline engine::AudioSource* SpinWheel = nullptr;
    static inline engine::AudioSource* SpinWin = nullptr;
    static inline engine::AudioSource* TimeTravel = nullptr;
    static inline engine::AudioSource* DoorClose_01 = nullptr;
    static inline engine::AudioSource* DoorClose_02 = nullptr;
    static inline engine::AudioSource* OfflineCollection = nullptr;

    // Which child carries which field's source.
    struct Slot {
        const char* childName;  // "BGSound", "ButtonClick", "CarChange", ...
        engine::AudioSource** field;
    };
    static constexpr int kSourceCount = 15;
    // Music first, then the fourteen effects.
    static const std::array<Slot, kSourceCount>& Slots();

    // Plays from the start (a sound already playing starts over).
    static void PlaySound(engine::AudioSource* source);
    static void StopSound(engine::AudioSource* source);
    static bool isplaying(engine::AudioSource* source);
    // 0 to 1.
    static void SetBGVolume(float volume);
    // The same volume on all fourteen effects; the music keeps its own.
    static void SetSFXVolume(float volume);
    // Mutes or unmutes all fifteen sources, music included (while an advertisement plays).
    static void SoundOnVideo(bool isMute);
    // Mute or unmute the music only.
    static void MuteSound();
    static void ResumeSound();

    void Awake() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    static void ClearFields();
    static inline const SoundController* s_filledBy = nullptr;
};
