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
ITextLookup* s_installed = nullptr;

}  // namespace

void TextLookup::Install(ITextLookup* lookup) {
    s_installed = lookup;
}

ITextLookup& TextLookup::Current() {
    return s_installed ? *s_installed : s_keyLookup;
}

}  // namespace core
