// Every text of the game fits its box in every language, laid out with the widths of the fonts the
// window draws with: no line wider than its box, no line cut off at the bottom, and no label shrunk
// by best fit below a size a player can still read. The real game scene is booted in each of the
// nine languages, and every screen is shown once, so the texts a screen writes when it opens are
// looked at too. A button's label and tags also keep their distance from its icon: the scripts that
// fill their line to the top (ideographs, kana, Cyrillic) must not touch it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/BaseScreen.h"
#include "content/Widgets.h"
#include "localization/LocalizationManager.h"
#include "platform/desktop/Fonts.h"
#include "platform/engine/Scene.h"
#include "support/BootedGameScene.h"

namespace {

// The smallest size best fit may take before a label counts as too small to read.
constexpr int kFloorSize = 14;
// Half a unit of slack: the layout places glyphs on fractions of a unit.
constexpr float kSlack = 0.5f;

class TextFitTest : public testsupport::BootedGameScene, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<platform::desktop::FontSet>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    void SetUp() override {
        BootedGameScene::SetUp();
        // A fresh measurer per language: its widths are remembered per string, and Han characters
        // take the face of the language shown.
        engine::Text::SetMeasurer(std::make_shared<platform::desktop::TtfTextMeasurer>(*fonts));
    }
    void TearDown() override {
        engine::Text::SetMeasurer(nullptr);
        BootedGameScene::TearDown();
    }

    // What is wrong with the label's layout, or the empty string.
    static std::string Misfit(const engine::Text& label) {
        if (label.PlainText().empty()) return {};
        const engine::RectTransform* rect = label.rectTransform();
        if (!rect) return {};
        const engine::Rect box = rect->rect();
        if (box.width <= 0 || box.height <= 0) return {};
        const engine::TextLayout& layout = label.Layout();
        std::ostringstream why;
        for (const engine::TextLine& line : layout.lines)
            if (line.width > box.width + kSlack) {
                why << "a line " << line.width << " wide in a box " << box.width << " wide";
                return why.str();
            }
        if (label.verticalOverflow == engine::VerticalWrapMode::Truncate &&
            (layout.truncated || layout.size.y > box.height + kSlack)) {
            why << "lines " << layout.size.y << " high in a box " << box.height << " high"
                << (layout.truncated ? ", the last cut off" : "");
            return why.str();
        }
        if (label.resizeTextForBestFit && layout.fontSize < std::min(kFloorSize, label.fontSize)) {
            why << "shrunk to " << layout.fontSize << " (below " << kFloorSize << ")";
            return why.str();
        }
        return {};
    }

    // Looks at every label of the scene, shown or not; a misfit is reported once per label and text.
    void CheckEveryLabel(const std::string& moment) {
        for (engine::Scene* scene : {engine::SceneManager::GetActiveScene(), engine::SceneManager::persistentScene()}) {
            if (!scene) continue;
            for (const auto& root : scene->rootObjects())
                for (engine::Text* label : root->GetComponentsInChildren<engine::Text>(true)) {
                    const std::string why = Misfit(*label);
                    if (why.empty()) continue;
                    misfits.emplace(label->gameObject()->Path() + " \"" + label->text + "\"", why + " (" + moment + ")");
                }
        }
        ++checks;
    }

    // The box of a centred child in its parent's units; false for one laid out otherwise.
    static bool CentredBox(const engine::GameObject& object, engine::Rect& box) {
        const engine::RectTransform* rect = object.rectTransform();
        if (!rect || rect->anchorMin != engine::Vector2{0.5f, 0.5f} || rect->anchorMax != engine::Vector2{0.5f, 0.5f} ||
            rect->pivot != engine::Vector2{0.5f, 0.5f})
            return false;
        const engine::Vector2 size = rect->sizeDelta;
        box = {rect->anchoredPosition.x - size.x / 2, rect->anchoredPosition.y - size.y / 2, size.x, size.y};
        return true;
    }

    // What crowds a button's icon: a label under it whose line (as tall as its font's) comes
    // nearer than the gap, or a tag beside it that comes nearer. Empty when nothing does.
    static std::string IconCrowding(const engine::GameObject& icon) {
        const engine::GameObject* button = icon.parent();
        engine::Rect iconBox;
        if (!button || !CentredBox(icon, iconBox)) return {};
        const float gap = content::kIconLabelGap - kSlack;
        std::ostringstream why;
        for (const auto& child : button->children()) {
            engine::Rect box;
            if (child.get() == &icon || !CentredBox(*child, box)) continue;
            const bool besideInX = box.x < iconBox.x + iconBox.width && iconBox.x < box.x + box.width;
            if (child->name() == "freeNotificationImage") {
                const bool apart = box.x >= iconBox.x + iconBox.width + gap || box.x + box.width + gap <= iconBox.x ||
                                   box.y >= iconBox.y + iconBox.height + gap || box.y + box.height + gap <= iconBox.y;
                if (!apart) why << "the tag " << child->name() << " touches the icon; ";
                continue;
            }
            const engine::Text* label = child->GetComponent<engine::Text>();
            if (!label || label->PlainText().empty() || !besideInX || box.y + box.height / 2 > iconBox.y) continue;
            const float lineTop = box.y + box.height / 2 + label->Layout().size.y / 2;
            if (iconBox.y - lineTop < gap)
                why << "the label " << child->name() << " is " << iconBox.y - lineTop << " under the icon; ";
        }
        return why.str();
    }

    void CheckIconGaps(const std::string& moment) {
        for (engine::Scene* scene : {engine::SceneManager::GetActiveScene(), engine::SceneManager::persistentScene()}) {
            if (!scene) continue;
            for (const auto& root : scene->rootObjects())
                for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
                    const engine::GameObject* icon = image->gameObject();
                    if (icon->name() != "icon" && icon->name() != "carImage") continue;
                    const std::string why = IconCrowding(*icon);
                    if (!why.empty()) misfits.emplace(icon->Path(), why + "(" + moment + ")");
                }
        }
    }

    // A label that shows one text of a series at a time: each text of the series in turn.
    void CheckEveryTextOf(const std::string& path, const std::vector<std::string>& texts) {
        engine::GameObject* object = harness::Driver::Find(path, true);
        engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
        ASSERT_NE(label, nullptr) << path;
        const std::string shown = label->text;
        for (const std::string& text : texts) {
            label->text = text;
            const std::string why = Misfit(*label);
            if (!why.empty()) misfits.emplace(path + " \"" + text + "\"", why);
        }
        label->text = shown;
    }

    static std::unique_ptr<platform::desktop::FontSet> fonts;
    std::map<std::string, std::string> misfits;
    int checks = 0;
};

std::unique_ptr<platform::desktop::FontSet> TextFitTest::fonts;

TEST_P(TextFitTest, EveryTextFitsItsBoxInEveryScreen) {
    store.SetInt(LocalizationManager::kCurrentLanguageKey, GetParam());
    // A first start: the loading scene asks for consent; its panel is looked at before the answer.
    store.DeleteKey(core::StorageKeys::GDPR_HAS_USER_CONSENTED);
    ConsentView::unattendedAnswer.reset();
    engine::SceneManager::LoadSceneNow(0);
    ASSERT_TRUE(driver->AdvanceUntil([] { return ActiveObject("consentPanel/card"); }, 5)) << CapturedLog();
    CheckEveryLabel("the loading scene");
    TapAndSettle("acceptAllButton");
    ASSERT_TRUE(driver->AdvanceUntil([] { return Playable(); }, 30)) << CapturedLog();
    ASSERT_EQ(LocalizationManager::Instance->currentLanguageID(), GetParam());
    CheckEveryLabel("the gameplay screen");
    CheckIconGaps("the gameplay screen");
    // The facts line and the first-steps hint show their texts one after another.
    CheckEveryTextOf("factsTextView", Db().factsAboutHumanBody.array);
    std::vector<std::string> hints;
    for (int i = 1; i <= 5; ++i) hints.push_back(core::Localized(("Tutorial_t" + std::to_string(i)).c_str()));
    CheckEveryTextOf("hintBubble/hintText", hints);
    TapAndSettle("updatesScrollButton");
    CheckEveryLabel("the upgrade panel");

    // Each screen once, as it looks when it opens; the copy of the list, since showing a screen
    // may register others.
    // Two hours away, so the welcome-back screen has an absence to show.
    Db().SetGameOfflineTime();
    clock.Advance(2 * 3600.0);
    const std::vector<UIScreenManager::BaseScreen*> screens = UIScreenManager::UIManager::m_baseScreens;
    for (UIScreenManager::BaseScreen* screen : screens) {
        const std::string name = screen->gameObject()->name();
        if (name == "LoadingView") continue;  // shown only for a restart; its label is looked at all along
        UIScreenManager::UIManagerExtension::Display(screen);
        driver->Seconds(0.4);
        CheckEveryLabel(name);
        UIScreenManager::UIManagerExtension::Hide(screen);
        driver->Seconds(0.4);
    }
    EXPECT_GT(checks, 10);
    for (const auto& [label, why] : misfits) ADD_FAILURE() << label << ": " << why;
}

std::string LanguageName(const ::testing::TestParamInfo<int>& param) {
    static const char* const kNames[] = {"English", "ChineseTraditional", "ChineseSimplified",
                                         "Japanese", "Korean", "SpanishSpain", "Russian", "German",
                                         "SpanishLatinAmerica"};
    return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Range(0, LocalizationManager::kLanguageCount),
                         LanguageName);

}  // namespace
