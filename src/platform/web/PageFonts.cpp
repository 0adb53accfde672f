/*
 * Finds the packed font file for a family and style in a fixed table, and flags a style that has
 * no file of its own so that it can be synthesized.
 */
#include "platform/web/PageFonts.h"

#include <cstring>
#include <filesystem>

#include "platform/engine/Application.h"

namespace platform::web {
namespace {

struct PageFont {
    const char* family;
    const char* regular;
    const char* bold;  // nullptr: emboldened from the regular file
};

constexpr PageFont kFonts[] = {
    {"Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Noto Sans CJK JP", "NotoSansCJK-ja.otf", nullptr},
    {"Noto Sans CJK KR", "NotoSansCJK-ko.otf", nullptr},
    {"Noto Sans CJK SC", "NotoSansCJK-zh-Hans.otf", nullptr},
    {"Noto Sans CJK TC", "NotoSansCJK-zh-Hant.otf", nullptr},
    {"FontAwesome", "FontAwesome.ttf", nullptr},
    {"Symbola", "Symbola.ttf", nullptr},
};

}  // namespace

bool LookupPageFont(const char* family, bool bold, bool italic, desktop::FaceFile& out) {
    for (const PageFont& font : kFonts) {
        if (std::strcmp(font.family, family) != 0) continue;
        const char* file = bold && font.bold ? font.bold : font.regular;
        std::filesystem::path path = std::filesystem::path(engine::Application::assetsPath()) / "fonts" / file;
        // A listed family whose file is absent counts as not found, and `out` is still untouched
        // then.
        if (!std::filesystem::exists(path)) return false;
        out.path = path.string();
        out.index = 0;
        out.family = family;
        // Bold Noto Sans has its own file, so the flag stays false; bold Symbola falls back to the
        // regular file and sets it. Italic sets it for every family.
        out.synthesizedStyle = italic || (bold && !font.bold);
        return true;
    }
    return false;
}

}  // namespace platform::web
