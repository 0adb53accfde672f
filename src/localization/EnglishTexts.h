#pragma once
// The English texts of the language-table keys the screens use, installed by the game scene so
// every label reads as a sentence until the full language table and its manager take over.
#include <string>

#include "core/TextLookup.h"

class EnglishTexts : public core::ITextLookup {
public:
    // The shared instance the scenes install.
    static EnglishTexts& Shared();

    std::string GetText(const std::string& key) override;
    std::string GetLocalizeElementName(const std::string& elementName) override { return elementName; }
    int currentLanguageID() override { return 0; }
};
