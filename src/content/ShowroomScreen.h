#pragma once
// The showroom's objects: the round eye button on the gameplay screen, the showroom overlay
// (a title pill at the top; at the bottom, in the thumb's reach, the rotation speed slider with
// its caption, the back and share buttons, and the note a desktop shows after a share), and the
// full-screen tint that covers everything while the cameras change.
//
//   content::BuildShowroomScreen(view, gameplayScreen, overlays);  // before the other overlays
//   ...
//   content::WireShowroomCameras(view, stage);                     // once the stage exists
namespace engine {
class GameObject;
}
class GamePlayView;
class LandscapeView;

namespace content {

struct VehicleStage;

// Fills the view's landscapeButtonView, landscapeBackButtonView, landscapeUI, gamePlayObject
// (the gameplay screen's content) and orientationTintImage. The overlay starts hidden and the
// tint opaque (the gameplay screen fades it out when it comes up).
LandscapeView* BuildShowroomScreen(GamePlayView* view, engine::GameObject* gameplayScreen,
                                   engine::GameObject* overlays);
// The view's mainCamera and landScapeCamera from the stage.
void WireShowroomCameras(GamePlayView* view, const VehicleStage& stage);

}  // namespace content
