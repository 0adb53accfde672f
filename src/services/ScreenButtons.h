#pragma once
// The buttons of the save, statistics and options screens: a tap plays the click, runs the press
// effect and then the action; binding again replaces the action.
#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

void BindPress(engine::Button* button, std::function<void()> action);
void Unbind(engine::Button* button);
// The text of the button's "label" child.
void SetButtonLabel(engine::Button* button, const std::string& text);

}  // namespace services
