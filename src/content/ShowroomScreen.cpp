/*
 * Builds the showroom's objects and stores pointers to them in two views. GamePlayView gets the
 * eye and back buttons, the overlay's content and the tint; LandscapeView gets the speed slider,
 * the share button and the share note. BuildShowroomScreen does all the building in one call,
 * while WireShowroomCameras is a separate step because it needs a VehicleStage to read from. The
 * slider's listener is the one callback attached here; the buttons are only handed over.
 */
#include "content/ShowroomScreen.h"

#include <string>

#include "camera/FSCamera.h"
#include "content/PopupScreens.h"
#include "content/VehicleStage.h"
#include "content/Widgets.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/LandscapeView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace theme;

// Canvas positions (from the screen's centre).
constexpr engine::Vector2 kEyeButtonPosition{300, 20};
constexpr float kEyeButtonSize = 64;
constexpr float kTitleY = 560;
constexpr float kControlsY = -470;  // the card of controls, in the thumb's reach
constexpr engine::Vector2 kControlsSize{680, 300};
// The note is 92 tall, so it spans -308 to -216 and stays 12 units above the controls card, whose
// top is at -470 + 150 = -320. If one is moved or resized, the other has to follow.
constexpr float kConfirmationY = -262;
constexpr float kSliderWidth = 560;
constexpr float kKnobSize = 48;
// Above every other canvas, popups included: the tint hides the camera change whatever is shown.
constexpr int kTintOrder = 100;

// A button with an icon before its language-table label.
engine::Button* IconTextButton(const std::string& name, GameObject* parent, Box box, const char* icon,
                               const TextKey& key, ButtonStyle style) {
    engine::Button* button = MakeButton(name, parent, box, key, style);
    // Relies on MakeButton naming its text child "label".
    engine::Text* label = button->gameObject()->FindChild("label")->GetComponent<engine::Text>();
    // Makes room for the icon on the left. In a 312 by 100 box the label becomes 212 by 80 and
    // spans x -80 to 132; the icon sits at -156 + 48 = -108 and ends at -89, so 9 units stay
    // between them.
    label->rectTransform()->anchoredPosition = {26, 0};
    label->rectTransform()->sizeDelta = {box.size.x - 100, box.size.y - 20};
    const engine::Color tint = style == ButtonStyle::Primary ? palette::textOnPrimary : palette::text;
    MakeIcon("icon", button->gameObject(), {{-box.size.x / 2 + 48, 0}, {38, 38}}, icon, tint);
    return button;
}

// The round eye on the gameplay screen's vehicle view.
engine::Button* BuildEyeButton(GameObject* gameplayScreen) {
    // The Button goes on the circle's own object, so this image has to keep taking touches; it is
    // not passed through Decoration as the title pill is.
    engine::Image* background = MakeImage("landscapeButtonView", gameplayScreen,
                                          {kEyeButtonPosition, {kEyeButtonSize, kEyeButtonSize}},
                                          Circle(kEyeButtonSize), palette::surfaceRaised);
    MakeIcon("icon", background->gameObject(), {{0, 0}, {34, 34}}, "eye", palette::text);
    return background->gameObject()->AddComponent<engine::Button>();
}

void BuildTitle(GameObject* content) {
    engine::Image* pill = Decoration(
        MakePanel("showroomTitle", content, {{0, kTitleY}, {330, 72}}, palette::surface.WithAlpha(0.85f)));
    MakeIcon("icon", pill->gameObject(), {{-124, 0}, {36, 36}}, "eye", palette::primary);
    MakeLabel("titleText", pill->gameObject(), {{22, 0}, {236, 52}}, TextKey{"Showroom_t1"}, type::body);
}

// The rotation speed: caption and degrees per second above a track with its fill and knob.
void BuildSpeedSlider(LandscapeView* view, GameObject* card) {
    MakeIcon("speedIcon", card, {{-296, 108}, {30, 30}}, "refresh", palette::textMuted);
    MakeLabel("speedCaption", card, {{-92, 108}, {360, 40}}, TextKey{"Showroom_t2"}, type::body,
              palette::text, TextAnchor::MiddleLeft);
    view->speedText = MakeLabel("speedText", card, {{236, 108}, {140, 40}}, "", type::body, palette::primary,
                                TextAnchor::MiddleRight);

    // The slider's own image is the touch area, taller than the track it shows.
    engine::Image* area = MakeImage("slider", card, {{0, 46}, {kSliderWidth + kKnobSize, 64}}, nullptr,
                                    engine::Color::white().WithAlpha(0));
    // The touch area is 608 wide, 24 more than the track on either side. That is half a knob: at
    // full travel the knob's centre is at 280 and its edge at 304, still inside the area.
    GameObject* sliderObject = area->gameObject();
    // MakeProgressBar returns the fill, so the track is found again by name; the two "sliderTrack"
    // strings must match.
    engine::Image* fill =
        MakeProgressBar("sliderTrack", sliderObject, {{0, 0}, {kSliderWidth, 16}}, palette::primary);
    Decoration(fill);
    Decoration(sliderObject->FindChild("sliderTrack")->GetComponent<engine::Image>());
    // The slider is given only the handle, so the view needs this pointer to keep the fill in step
    // with the value.
    view->sliderFill = fill;

    // The knob rides on an area as wide as the track, so its centre marks the value.
    GameObject* handleArea = UIObject("handleArea", sliderObject, {{0, 0}, {kSliderWidth, 64}});
    GameObject* handle = UIObject("handle", handleArea, {{0, 0}, {kKnobSize, 0}});
    engine::Image* knob = MakeImage("knob", handle, {{0, 0}, {kKnobSize, kKnobSize}},
                                    CircleGradient(palette::text, engine::Color::Rgb(0xC9D4E0), kKnobSize));

    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = knob;
    // The range is set before the listener is added, so a value change caused by these setters
    // can't reach the view while view->slider is still unset. The lambda holds a raw pointer, so
    // the view must outlive the slider.
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->onValueChanged.AddListener([view](float value) { view->OnValueChangeSlider(value); });
    view->slider = slider;
}

// "The picture's place is on your clipboard", shown for a moment after a desktop share.
void BuildShareConfirmation(LandscapeView* view, GameObject* content) {
    engine::Image* note = Decoration(MakePanel("shareConfirmation", content, {{0, kConfirmationY}, {640, 92}},
                                               palette::surface.WithAlpha(0.94f)));
    MakeIcon("icon", note->gameObject(), {{-278, 0}, {36, 36}}, "check", palette::success);
    MakeLabel("shareConfirmationText", note->gameObject(), {{26, 0}, {540, 80}}, TextKey{"Showroom_t5"},
              type::caption, palette::text, TextAnchor::MiddleLeft);
    view->shareConfirmation = note->gameObject();
    // Hidden on its own, so showing the overlay does not bring the note up with it.
    note->gameObject()->SetActive(false);
}

LandscapeView* BuildOverlay(GamePlayView* gamePlayView, GameObject* overlays) {
    auto* view = MakeScreen<LandscapeView>("LandscapeView", overlays);
    GameObject* content = view->contextObject;
    view->gamePlayView = gamePlayView;
    BuildTitle(content);

    GameObject* card = MakePanel("showroomControls", content, {{0, kControlsY}, kControlsSize},
                                 palette::surface.WithAlpha(0.9f))
                           ->gameObject();
    BuildSpeedSlider(view, card);
    // The back button's pointer goes to GamePlayView although the button sits in the overlay. At x
    // -166 and 166 the two buttons span -322 to -10 and 10 to 322, leaving 20 units between them
    // and 18 to the card's edges.
    gamePlayView->landscapeBackButtonView =
        IconTextButton("landscapeBackButtonView", card, {{-166, -74}, {312, 100}}, "back",
                       TextKey{"Showroom_t4"}, ButtonStyle::Secondary);
    view->shareButtonView = IconTextButton("shareButtonView", card, {{166, -74}, {312, 100}}, "share",
                                           TextKey{"Showroom_t3"}, ButtonStyle::Primary);
    BuildShareConfirmation(view, content);
    content->SetActive(false);
    return view;
}

// The veil over the whole screen; it takes no touches except while the screen is switching.
engine::Image* BuildTint(GameObject* overlays) {
    engine::Image* tint = MakeImage("orientationTintImage", overlays, {}, nullptr, palette::background);
    Stretch(tint->gameObject());
    // An image takes touches even when it is fully transparent, as the slider's area does, so
    // without this the tint would go on blocking the screen after fading out.
    tint->raycastTarget = false;
    RaiseCanvas(tint->gameObject(), kRaisedLayer, kTintOrder);
    return tint;
}

}  // namespace

LandscapeView* BuildShowroomScreen(GamePlayView* view, GameObject* gameplayScreen, GameObject* overlays) {
    view->landscapeButtonView = BuildEyeButton(gameplayScreen);
    view->gamePlayObject = gameplayScreen;
    LandscapeView* overlay = BuildOverlay(view, overlays);
    // This is the object BuildOverlay switched off, so activating it is what shows the overlay.
    view->landscapeUI = overlay->contextObject;
    view->orientationTintImage = BuildTint(overlays);
    return overlay;
}

void WireShowroomCameras(GamePlayView* view, const VehicleStage& stage) {
    // These are pointer copies, so a new stage needs a new call. A stage without an fSCamera
    // leaves landScapeCamera null, and code that switches cameras has to allow for that.
    view->mainCamera = stage.mainCamera;
    view->landScapeCamera = stage.fSCamera ? stage.fSCamera->mainCamera : nullptr;
}

}  // namespace content
