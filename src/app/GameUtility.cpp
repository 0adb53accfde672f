/*
 * Holds independent static helpers for interpolation, percent texts, suffix tests, random picks
 * and scene objects. The class keeps no state of its own; both suffix functions share one caseless
 * comparison, and the random helpers draw from engine::Random. A null object is ignored when
 * activating, deactivating or clearing children, whereas a null string in the suffix test throws.
 */
#include "app/GameUtility.h"

#include <algorithm>
#include <cctype>

#include "core/NumberFormat.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Text.h"

namespace {
// The backslash keeps the percent sign literal; a bare one in this .NET-style pattern would
// multiply the number by 100.
constexpr std::string_view kPercentFormat = "{0:0.##\\%}";
}

std::int64_t GameUtility::Lerp(std::int64_t a, std::int64_t b, float t) {
    // t is not clamped and the cast drops the fraction: from 10 to 20, t = 0.25 gives 12.5 and
    // returns 12, while t = 1.5 returns 25.
    float result = static_cast<float>(b - a) * t + static_cast<float>(a);
    return static_cast<std::int64_t>(result);
}

std::string GameUtility::ToPercentage(int number) { return core::FormatComposite(kPercentFormat, number); }
std::string GameUtility::ToPercentage(float number) { return core::FormatComposite(kPercentFormat, number); }
std::string GameUtility::ToPercentage(std::int64_t number) { return core::FormatComposite(kPercentFormat, number); }
std::string GameUtility::ToPercentage(const core::Decimal& number) {
    return core::FormatComposite(kPercentFormat, number);
}

namespace {
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The bytes are taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}  // namespace

std::string GameUtility::RemoveSuffix(const std::string& val, const std::string& suffix, bool ignoreCase) {
    // The length test must come first, since the subtraction below would wrap around for a suffix
    // longer than the text.
    if (val.empty() || val.size() < suffix.size()) return {};
    std::string_view tail(val.data() + val.size() - suffix.size(), suffix.size());
    bool ends = ignoreCase ? EqualIgnoringCase(tail, suffix) : tail == suffix;
    // With ignoreCase, "photo.PNG" less ".png" gives "photo"; without it the tail differs and the
    // result is empty, not the original text.
    return ends ? val.substr(0, val.size() - suffix.size()) : std::string{};
}

bool GameUtility::EndsWithIgnoreCase(const std::string* val, const std::string* suffix) {
    if (!val) throw engine::ArgumentNullException("val parameter is null");
    if (!suffix) throw engine::ArgumentNullException("suffix parameter is null");
    if (val->size() < suffix->size()) return false;
    return EqualIgnoringCase(std::string_view(*val).substr(val->size() - suffix->size()), *suffix);
}

char GameUtility::RandomExcept(std::string_view chars) {
    std::string allowed;
    for (const char* c = kCapitalLetters; *c; ++c)
        if (chars.find(*c) == std::string_view::npos) allowed += *c;
    // Stops here when no letter is left, because the draw below needs at least one valid index.
    if (allowed.empty()) throw engine::ArgumentException("every capital letter is excluded");
    return allowed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

int GameUtility::Random01() { return engine::Random::Range(0, 2); }
bool GameUtility::RandomBools() { return Random01() == 1; }
// The argument is a chance from 0 to 100, not a fraction: 25 is true for about a quarter of the
// draws.
bool GameUtility::RandomBools(float percentage) { return percentage >= engine::Random::Range(0.0f, 100.0f); }

float GameUtility::CalculateTime(const engine::Transform& t, engine::Vector3 pos, float timePerUnit) {
    return engine::Vector3::Distance(t.position(), pos) * timePerUnit;
}

float GameUtility::GetTextWidth(const engine::Text& textMesh, const std::string& text) {
    bool bold = textMesh.fontStyle == engine::FontStyle::Bold || textMesh.fontStyle == engine::FontStyle::BoldAndItalic;
    bool italic =
        textMesh.fontStyle == engine::FontStyle::Italic || textMesh.fontStyle == engine::FontStyle::BoldAndItalic;
    float glyphs = engine::Text::measurer().Width(text, textMesh.font, textMesh.fontSize, bold, italic);
    // The horizontal world scale is included, so a measured width of 200 at scale 0.5 returns 10.
    return glyphs * textMesh.transform()->lossyScale().x * 0.1f;
}

void GameUtility::SetActive(engine::GameObject* object) {
    if (object) object->SetActive(true);
}
void GameUtility::SetDeactive(engine::GameObject* object) {
    if (object) object->SetActive(false);
}
engine::GameObject* GameUtility::MakeCopy(const engine::GameObject& original, engine::GameObject* parent) {
    return engine::GameObject::Instantiate(original, parent);
}
void GameUtility::DeleteAllChild(engine::GameObject* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) engine::GameObject::Destroy(child.get());
}

engine::Rect GameUtility::RectTransformToScreenSpace(const engine::RectTransform& transform) {
    return transform.worldRect();
}
