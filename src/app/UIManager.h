#pragma once
// Finds every screen of the game scene once and hands out the single instance of a screen type.
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/BaseScreen.h"
#include "app/Singleton.h"
#include "platform/engine/Exceptions.h"

namespace UIScreenManager {

class UIManager : public app::Singleton<UIManager> {
public:
    static inline std::vector<BaseScreen*> m_baseScreens;
    static inline std::unordered_map<std::type_index, BaseScreen*> m_screenMapping;

    // Every screen below the manager's object, mapped by its exact type. Two screens of one
    // type fail with a duplicate-key error.
    static void Init();

    template <class T>
    static T* GetScreen() {
        if (m_baseScreens.empty() || m_screenMapping.empty()) Init();
        auto it = m_screenMapping.find(std::type_index(typeid(T)));
        if (it == m_screenMapping.end())
            throw engine::KeyNotFoundException("The given key '" + std::string(typeid(T).name()) +
                                               "' was not present in the dictionary.");
        return static_cast<T*>(it->second);
    }

    // The screen of a type, or null when the scene has none.
    template <class T>
    static T* TryGetScreen() {
        if (m_baseScreens.empty() || m_screenMapping.empty()) Init();
        auto it = m_screenMapping.find(std::type_index(typeid(T)));
        return it == m_screenMapping.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The screen of type T exists and its panel is shown.
    template <class T>
    static bool IsShown() {
        T* screen = TryGetScreen<T>();
        return screen && screen->IsScreenActive();
    }

    static void RewardVideoAnalyticsEvents(const std::string& type);

    // Part hooks of the gameplay refresh; they send nothing.
    static void Sedan_PartAnalyticsEvents(const std::string&) {}
    static void Sports_PartAnalyticsEvents(const std::string&) {}
    static void MotorCycle_PartAnalyticsEvents(const std::string&) {}
    static void RoboCar_PartAnalyticsEvents(const std::string&) {}
    static void Helicopter_PartAnalyticsEvents(const std::string&) {}
    static void Yacht_PartAnalyticsEvents(const std::string&) {}

    bool wantsUpdate() const override { return false; }

protected:
    // The screens go with the manager's object (a prestige or a restart unloads the game scene):
    // they are forgotten, so that no lookup before the next scene's start hands out a screen that
    // no longer exists, and no lookup finds them again through the manager on its way out.
    void OnSingletonDestroy() override {
        if (Instance == this) Instance = nullptr;
        m_baseScreens.clear();
        m_screenMapping.clear();
    }
};

class UIManagerExtension {
public:
    static void Display(BaseScreen* screen);
    static void Hide(BaseScreen* screen);
};

}  // namespace UIScreenManager
