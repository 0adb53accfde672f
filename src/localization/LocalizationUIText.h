#pragma once
// The label of a static text: sits beside a Text and fills it from the language table with the
// text of its key. It fills itself once when it is created and again on every refresh of the
// localization manager while it is enabled.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class LocalizationUIText : public engine::Component {
public:
    std::string key;
    // The label's own text holds `TextToReplace`, which the localized text replaces.
    bool IsReplacementText = false;
    // With IsReplacementText, the marker; with IsValueReplace, the value for "<value>".
    std::string TextToReplace;
    // The localized text is looked up with `TextToReplace` as its placeholder value.
    bool IsValueReplace = false;
    bool IsUpper = false;

    void RefreshText();

    // The text with a line feed after every fourth space (the spaces stay).
    static std::string InsertNewLines(const std::string& value);
    // Upper case of Latin, Greek and Cyrillic letters in UTF-8; other characters unchanged.
    static std::string ToUpper(const std::string& value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }
    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<LocalizationUIText>();
        copy->key = key;
        copy->IsReplacementText = IsReplacementText;
        copy->TextToReplace = TextToReplace;
        copy->IsValueReplace = IsValueReplace;
        copy->IsUpper = IsUpper;
        return copy;
    }

private:
    std::string Localize(const std::string& current) const;
    bool subscribed_ = false;
};
