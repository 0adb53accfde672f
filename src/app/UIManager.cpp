/*
 * Fills the screen lookup from the manager's object and plays a screen in or out as two steps,
 * prepare then run, without data or a callback.
 */
#include "app/UIManager.h"

#include "analytics/AnalyticsManager.h"
#include "platform/engine/GameObject.h"

namespace UIScreenManager {

void UIManager::Init() {
    m_baseScreens.clear();
    m_screenMapping.clear();
    // The old entries are already gone, so without a manager both containers stay empty and a
    // later lookup calls Init again.
    if (!Instance || !Instance->gameObject()) return;
    m_baseScreens = Instance->gameObject()->GetComponentsInChildren<BaseScreen>(true);
    for (BaseScreen* screen : m_baseScreens) {
        // The dereference gives the runtime type, so a lookup by a base class does not find the
        // screen.
        std::type_index type(typeid(*screen));
        if (!m_screenMapping.emplace(type, screen).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            std::string(type.name()));
    }
}

void UIManager::RewardVideoAnalyticsEvents(const std::string& type) {
    AnalyticsManager::Ad_Reward_Shown_Analytics(type);
}

void UIManagerExtension::Display(BaseScreen* screen) {
    screen->PrepareForInAnimation(nullptr);
    screen->RunScreenInAnimation(nullptr, nullptr);
}

void UIManagerExtension::Hide(BaseScreen* screen) {
    screen->PrepareForOutAnimation(nullptr);
    screen->RunScreenOutAnimation(nullptr, nullptr);
}

}  // namespace UIScreenManager
