/*
 * Gives the engine the process's running time and turns a locale string into a SystemLanguage,
 * matching by prefix after evening out case and separators.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace engine {
namespace {

// Taken while the program is loaded, before main runs.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

}  // namespace

double Application::wallSecondsSinceStart() {
    // The steady clock is monotonic, so setting the system time cannot make this jump or run
    // backwards.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    std::string l = locale;
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(l.begin(), l.end(), '-', '_');
    auto starts = [&](const char* p) { return l.rfind(p, 0) == 0; };
    if (starts("zh")) {
        // Script or region decides: "zh-Hant-HK" becomes "zh_hant_hk" and is Traditional, while
        // "zh_CN.UTF-8" has none of these marks and falls to Simplified.
        bool traditional = l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
                           l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    struct Entry { const char* prefix; SystemLanguage language; };
    static const Entry table[] = {
        {"en", SystemLanguage::English},   {"fr", SystemLanguage::French},  {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},   {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},   {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
        {"ar", SystemLanguage::Arabic},    {"nl", SystemLanguage::Dutch},   {"tr", SystemLanguage::Turkish},
        {"pl", SystemLanguage::Polish},
    };
    for (const auto& e : table)
        if (starts(e.prefix)) return e.language;
    // "C.UTF-8" arrives here as "c.utf_8"; the dot in the prefix keeps "ca_ES" out, which ends as
    // Unknown.
    if (l.empty() || l == "c" || l == "posix" || starts("c.")) return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

}  // namespace engine
