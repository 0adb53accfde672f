/*
 * Creates the controller object and its children from the controller's own slot table, so child
 * names, clips and fields match by construction.
 */
#include "services/SoundSetup.h"

#include "platform/engine/GameObject.h"
#include "platform/world/AudioSource.h"
#include "services/SoundClips.h"
#include "services/SoundController.h"

namespace services {

SoundController* BuildSoundController(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("SoundController", parent);
    // Built switched off, so that nothing wakes up half configured.
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    for (const SoundController::Slot& slot : SoundController::Slots()) {
        engine::GameObject* child = engine::GameObject::Create(slot.childName, root);
        auto* source = child->AddComponent<engine::AudioSource>();
        source->clip = SoundClips::Get(slot.childName);
        const SoundClips::Info* info = SoundClips::Find(slot.childName);
        // A name the catalogue lacks gives no info and so no loop.
        source->loop = info && info->loop;
        source->playOnAwake = source->loop;  // the music runs from the start; effects wait for a call
        source->SetVolume(slot.field == &SoundController::BgPlay ? kInitialMusicVolume
                                                                 : kInitialEffectsVolume);
    }
    auto* controller = root->AddComponent<SoundController>();
    // Only now may things wake: the children the controller looks up in Awake exist, and clips,
    // flags and volumes are set. An object that began inactive stays so.
    root->SetActive(wasActive);
    return controller;
}

}  // namespace services
