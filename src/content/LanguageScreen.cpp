/*
 * Builds the language card from a table with one row per language and hands its parts to the view.
 * The row number is the language id: it sets the button's place, the font of its label and the
 * position of its images in the view's lists. The content is switched off at the end, so the
 * screen starts hidden.
 */
#include "content/LanguageScreen.h"

#include <string>

#include "content/Widgets.h"
#include "localization/LanguageView.h"
#include "localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using engine::GameObject;
using namespace theme;

struct LanguageEntry {
    const char* name;
    // A pointer to member lets the one loop below fill a different button field of the view for
    // each row.
    engine::Button* LanguageView::*field;
    const char* label;  // the language's own name, the same in every language
};

// By language id.
const LanguageEntry kLanguages[LocalizationManager::kLanguageCount] = {
    {"englishButton", &LanguageView::englishButton, "English"},
    {"chineseTraditionalButton", &LanguageView::chineseTraditionalButton, "繁體中文"},
    {"chineseSimplifiedButton", &LanguageView::chineseSimplifiedButton, "简体中文"},
    {"japaneseButton", &LanguageView::japaneseButton, "日本語"},
    {"koreanButton", &LanguageView::koreanButton, "한국어"},
    {"spanishSpainButton", &LanguageView::spanishSpainButton, "Español (España)"},
    {"russianButton", &LanguageView::russianButton, "Русский"},
    {"germanButton", &LanguageView::germanButton, "Deutsch"},
    {"spanishLatinAmericanButton", &LanguageView::spanishLatinAmericanButton, "Español (Latinoamérica)"},
};

}  // namespace

LanguageView* BuildLanguageScreen(GameObject* overlays) {
    auto* view = MakeScreen<LanguageView>("LanguageView", overlays);
    GameObject* content = view->contextObject;
    MakeScrim(content);
    GameObject* card = MakePanel("card", content, {{0, 0}, {600, 1000}})->gameObject();
    MakeLabel("titleText", card, {{0, 440}, {520, 60}}, TextKey{"Language_title"}, type::title);
    // The view keeps both backgrounds, one for the chosen language and one for the rest. The
    // second has the same colour at both ends, so it looks flat.
    view->selectedButtonImage = RoundedGradient(palette::primary, palette::primaryDark);
    view->nonSelectedButtonImage = RoundedGradient(palette::surfaceRaised, palette::surfaceRaised);
    for (int id = 0; id < LocalizationManager::kLanguageCount; ++id) {
        const LanguageEntry& entry = kLanguages[id];
        // Rows step down by 84 for buttons 72 high, which leaves 12 between them: id 0 sits at 340
        // and id 8 at 340 - 672 = -332, still clear of the close button at -430.
        engine::Button* button = MakeButton(entry.name, card, {{0, 340.0f - 84.0f * id}, {520, 72}}, entry.label,
                                            ButtonStyle::Quiet);
        view->*entry.field = button;
        // Each name in its own language's face, whatever the language of the rest.
        if (auto* label = button->gameObject()->FindChild("label")->GetComponent<engine::Text>())
            label->font = FontForLanguage(LocalizationManager::SystemLanguageOf(id));
        auto* background = button->gameObject()->GetComponent<engine::Image>();
        // White leaves the colours of the gradient sprites as they are.
        background->color = engine::Color::white();
        // Backgrounds and check marks are added once per pass, in id order, so the same id indexes
        // both lists.
        view->buttonImageView.push_back(background);
        engine::Image* check = Decoration(MakeImage("checkMarkImage", button->gameObject(), {{220, 0}, {40, 40}},
                                                    IconSprite("check", 40), palette::text));
        view->checkMarkedImageView.push_back(check);
    }
    view->closedButtonView = MakeButton("closedButtonView", card, {{0, -430}, {300, 80}}, TextKey{"Common_t8"}, ButtonStyle::Secondary);
    content->SetActive(false);
    return view;
}

}  // namespace content
