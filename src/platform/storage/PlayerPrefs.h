#pragma once
// The store as the game code sees it: static calls over the installed IKeyValueStore. With none
// installed it uses a process-wide memory store, so game code runs in unit tests without set-up.
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace platform {

class PlayerPrefs {
public:
    // The caller keeps ownership; nullptr goes back to the memory store.
    static void Install(IKeyValueStore* store);
    static IKeyValueStore& Installed();

    static int GetInt(const std::string& key, int defaultValue = 0) {
        return Installed().GetInt(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Installed().SetInt(key, value); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Installed().GetFloat(key, defaultValue);
    }
    static void SetFloat(const std::string& key, float value) { Installed().SetFloat(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Installed().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) {
        Installed().SetString(key, value);
    }
    static bool HasKey(const std::string& key) { return Installed().HasKey(key); }
    static void DeleteKey(const std::string& key) { Installed().DeleteKey(key); }
    static void DeleteAll() { Installed().DeleteAll(); }
    // The game's saves are made during play (SaveDuringPlay); pause and quit reach the store itself.
    static void Save() { Installed().SaveDuringPlay(); }
};

}  // namespace platform
