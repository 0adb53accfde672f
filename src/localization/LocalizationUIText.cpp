/*
 * Fills the Text beside the component with the localized text of its key, and holds the UTF-8
 * helpers for that. Awake does the first fill; between OnEnable and OnDisable the manager's
 * RefreshAllText event triggers further ones. Texts come through core::TextLookup, while the
 * manager itself is needed only for the event.
 */
#include "localization/LocalizationUIText.h"

#include <cstdint>

#include "core/TextLookup.h"
#include "localization/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace {

void ReplaceAll(std::string& text, const std::string& marker, const std::string& with) {
    if (marker.empty()) return;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
}

// The thresholds pick one to four bytes. U+0416 takes two: 0x416 >> 6 is 0x10, giving 0xD0, and
// the low six bits 0x16 give 0x96.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t UpperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the small letters but has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;           // Latin-1 (ß has no capital here)
    if (c == 0xFF) return 0x178;
    // The four excluded letters have no capital in the position just before them.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs capital, small; the block shifts parity at U+0139.
        const bool smallIsOdd = c < 0x139 || c > 0x148;
        if (smallIsOdd ? (c & 1) : !(c & 1)) return c - 1;
        return c;
    }
    // 0x3C2 is the final sigma; the code point 0x20 below it is unassigned.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;         // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                       // Cyrillic а-я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;                       // Cyrillic ѐ-џ (ё among them)
    return c;
}

}  // namespace

std::string LocalizationUIText::InsertNewLines(const std::string& value) {
    std::string out;
    out.reserve(value.size() + value.size() / 8);
    int spaces = 0;
    for (char c : value) {
        out += c;
        // "a b c d e f" breaks after "d ", its fourth space. Going byte by byte is fine, since a
        // space byte never occurs inside a longer UTF-8 character.
        if (c == ' ' && ++spaces % 4 == 0) out += '\n';
    }
    return out;
}

std::string LocalizationUIText::ToUpper(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        const auto lead = static_cast<unsigned char>(value[i]);
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        // A stray byte, or a character cut off by the end of the string, is copied one byte at a
        // time, so the loop never reads past the end.
        if (length == 1 || i + length > value.size()) {
            out += lead < 0x80 ? static_cast<char>(UpperOf(lead)) : value[i];
            ++i;
            continue;
        }
        // The mask strips the length bits from the first byte. For "é" (C3 A9) it leaves 3, the
        // loop makes that 0xE9, and UpperOf gives 0xC9, written as C3 89.
        char32_t c = lead & (0xFF >> (length + 1));
        bool wellFormed = true;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(value[i + k]);
            wellFormed = wellFormed && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (wellFormed) AppendUtf8(out, UpperOf(c));
        else out.append(value, i, length);
        i += length;
    }
    return out;
}

std::string LocalizationUIText::Localize(const std::string& current) const {
    std::string text;
    // Checked first, so IsValueReplace wins when both flags are set.
    if (IsValueReplace) {
        text = core::TextLookup::GetText(key, TextToReplace);
    } else if (IsReplacementText) {
        text = current;
        ReplaceAll(text, TextToReplace, core::TextLookup::Current().GetText(key));
    } else {
        text = core::TextLookup::Current().GetText(key);
    }
    // Upper case comes last, so inserted values and the label's surrounding text are raised too.
    return IsUpper ? ToUpper(text) : text;
}

void LocalizationUIText::RefreshText() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    label->text = Localize(label->text);
}

// The first fill happens as soon as the label exists, so a screen shows its texts on its first frame.
// A label added in code gets its key afterwards and is filled by its builder (content::Localize).
void LocalizationUIText::Awake() {
    if (!key.empty()) RefreshText();
}

void LocalizationUIText::OnEnable() {
    // The flag keeps a label from being added twice. Without a manager it stays false, so the next
    // enable tries again.
    if (!LocalizationManager::Instance || subscribed_) return;
    LocalizationManager::Instance->RefreshAllText.AddListener(this, &LocalizationUIText::RefreshText);
    subscribed_ = true;
}

void LocalizationUIText::OnDisable() {
    if (!LocalizationManager::Instance || !subscribed_) return;
    LocalizationManager::Instance->RefreshAllText.RemoveListener(this, &LocalizationUIText::RefreshText);
    subscribed_ = false;
}
