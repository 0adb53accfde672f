#pragma once
// Facts about the device and the running application, filled in by the platform at start.
#include <string>

namespace engine {

enum class SystemLanguage {
    English, French, German, Italian, Spanish, Portuguese, Russian, Japanese, Korean,
    ChineseSimplified, ChineseTraditional, Chinese, Arabic, Dutch, Turkish, Polish, Unknown
};

class SystemInfo {
public:
    static int systemMemorySize() { return s_memoryMb; }  // MB
    static int screenWidth() { return s_screenWidth; }
    static int screenHeight() { return s_screenHeight; }
    static void Set(int memoryMb, int width, int height) {
        s_memoryMb = memoryMb;
        s_screenWidth = width;
        s_screenHeight = height;
    }

private:
    static inline int s_memoryMb = 4096;
    static inline int s_screenWidth = 720;
    static inline int s_screenHeight = 1280;
};

class Application {
public:
    static SystemLanguage systemLanguage() { return s_language; }
    static void SetSystemLanguage(SystemLanguage language) { s_language = language; }
    // The language the game shows its texts in, once the game names one (Unknown until then); the
    // renderer draws Han characters in that language's face.
    static SystemLanguage textLanguage() { return s_textLanguage; }
    static void SetTextLanguage(SystemLanguage language) { s_textLanguage = language; }
    // Maps a locale name such as "de_DE.UTF-8", "zh-Hant" or "pt-BR" to a system language.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    static const std::string& version() { return s_version; }
    static void SetVersion(std::string v) { s_version = std::move(v); }
    static const std::string& persistentDataPath() { return s_dataPath; }
    static void SetPersistentDataPath(std::string path) { s_dataPath = std::move(path); }
    static const std::string& assetsPath() { return s_assetsPath; }
    static void SetAssetsPath(std::string path) { s_assetsPath = std::move(path); }

    // Asks the frame loop to end after this frame, as closing the application would.
    static void Quit() { s_quitRequested = true; }
    static bool quitRequested() { return s_quitRequested; }
    static void ClearQuitRequest() { s_quitRequested = false; }
    static bool isFocused() { return !s_paused; }
    // Wall-clock seconds since the process started (measured from when the program was loaded,
    // on a steady clock), whatever game time a headless run has made.
    static double wallSecondsSinceStart();

private:
    friend class Engine;
    static inline SystemLanguage s_language = SystemLanguage::English;
    static inline SystemLanguage s_textLanguage = SystemLanguage::Unknown;
    static inline std::string s_version = "0.1.0";
    static inline std::string s_dataPath;
    static inline std::string s_assetsPath;
    static inline bool s_quitRequested = false;
    static inline bool s_paused = false;
};

}  // namespace engine
