/*
 * Routes text requests to the installed lookup, or to a built-in one that echoes the key, so
 * Current has an object to return even before any Install call.
 */
#include "core/TextLookup.h"

namespace core {
namespace {

// Stands in while no language table is loaded: the key is the text, names are English.
class KeyTextLookup final : public ITextLookup {
public:
    std::string GetText(const std::string& key) override { return key; }
    std::string GetLocalizeElementName(const std::string& elementName) override { return elementName; }
    int currentLanguageID() override { return 0; }
};

KeyTextLookup s_keyLookup;

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains its own marker cannot
    // loop forever.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}
ITextLookup* s_installed = nullptr;

}  // namespace

void TextLookup::Install(ITextLookup* lookup) {
    // Just the pointer is kept: the owner must install nullptr or another lookup before destroying
    // this one.
    s_installed = lookup;
}

ITextLookup& TextLookup::Current() {
    return s_installed ? *s_installed : s_keyLookup;
}

}  // namespace core

namespace core {

std::string TextLookup::GetText(const std::string& key, const std::string& value, const std::string& value2) {
    std::string text = Current().GetText(key);
    // An empty first value also leaves the markers of value2 in place.
    if (value.empty()) return text;
    ReplaceAll(text, "<value>", value);
    ReplaceAll(text, "<VALUE>", value);
    ReplaceAll(text, "<value2>", value2);
    ReplaceAll(text, "<VALUE2>", value2);
    return text;
}

}  // namespace core
