#pragma once
// Builds the sound controller of a scene: the object "SoundController" with one child per
// sound, each carrying an audio source with its synthesised clip. Both scenes call it.
namespace engine {
class GameObject;
}
class SoundController;

namespace services {

// Base volumes until the dials apply the stored ones: those of the first-run dial angles
// (music 170 degrees, effects 90 degrees), so a first start sounds the same before and after.
constexpr float kInitialMusicVolume = 0.2f;
constexpr float kInitialEffectsVolume = 0.52f;

// The controller object below `parent` (a root object of the scene being built when null). The
// music loops and starts when the object becomes active; the sources reach the audio service
// (with their clips, when it plays real samples) as the objects wake up.
SoundController* BuildSoundController(engine::GameObject* parent = nullptr);

}  // namespace services
