/*
 * Shows or hides a screen by switching its content object, then hands the completion action to the
 * transition found on that object, or runs it at once when there is none. Without a content object
 * both calls log an error and the action does not run.
 */
#include "app/BaseScreen.h"

#include "platform/engine/Log.h"

namespace UIScreenManager {

UScreenAnimation* BaseScreen::Transition() const {
    return contextObject ? contextObject->GetComponent<UScreenAnimation>() : nullptr;
}

void BaseScreen::RunScreenInAnimation(const DataBundle* bundle, ScreenAction action) {
    if (!contextObject) {
        engine::Debug::LogError("Screen " + name() + " has no content object");
        return;
    }
    contextObject->SetActive(true);
    if (auto* t = Transition()) {
        t->RunScreenInAnimation(this, bundle, std::move(action));
    } else if (action) {
        action();
    }
}

void BaseScreen::RunScreenOutAnimation(const DataBundle* bundle, ScreenAction action) {
    if (!contextObject) {
        engine::Debug::LogError("Screen " + name() + " has no content object");
        return;
    }
    // The content is already inactive when the out transition starts, so IsScreenActive returns
    // false from here on.
    contextObject->SetActive(false);
    if (auto* t = Transition()) {
        t->RunScreenOutAnimation(this, bundle, std::move(action));
    } else if (action) {
        action();
    }
}

}  // namespace UIScreenManager
