#pragma once
// What the page's script may ask the running game, for the page test and for automation from the
// browser's console (the same reads as the automation scripts' `print`):
//   gearloft_ready()        1 once the game scene runs (the loading scene is over)
//   gearloft_text(NAME)     the text of the active object NAME ("A/B": B below A), or null
//   gearloft_point(NAME)    "x y": the object's centre as fractions of the canvas from its top left
//                           corner (where a finger taps it), or null when it is not shown
//   gearloft_frame_times(R) two lines, the summaries of the page's frames (the whole frame: game
//                           and drawing) and of their drawing alone since the last reset; R = 1
//                           starts a new count after the answer
// The page wraps them as window.gearloft.text(name), .point(name) and .ready().
namespace platform::desktop {
class FrameTimes;
class WindowFrontEnd;
}

namespace platform::web {

// `frames` and `drawing` are the page's own counts, kept by its frame loop.
void InstallPageHooks(desktop::WindowFrontEnd& window, desktop::FrameTimes& frames, desktop::FrameTimes& drawing);

}  // namespace platform::web
