/*
 * Builds the addresses and texts for leaving the game and hands them to the platform's share
 * service. Apart from the review request, an action first passes Reachable, which shows the popup
 * itself when offline, so its callers simply return. Links then go through OpenSetting and shares
 * through ShareText, while the support mail is composed directly. No state is kept between calls.
 */
#include "services/ShareAndContact.h"

#include "app/UIManager.h"
#include "boosts/PopupView.h"
#include "core/Constants.h"
#include "core/TextLookup.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/Settings.h"

using UIScreenManager::UIManager;

namespace {

const char* SocialPageKey(ShareAndContact::SocialPage page) {
    switch (page) {
        case ShareAndContact::SocialPage::Facebook:
            return platform::settings_keys::kFacebookPageUrl;
        case ShareAndContact::SocialPage::Instagram:
            return platform::settings_keys::kInstagramPageUrl;
        case ShareAndContact::SocialPage::Youtube:
            return platform::settings_keys::kYoutubePageUrl;
        case ShareAndContact::SocialPage::Twitter:
            return platform::settings_keys::kTwitterPageUrl;
    }
    // Reached only by a value outside the enum, since the switch returns for all four pages.
    // Having no default case lets a compiler warn when a page is added without a key.
    return platform::settings_keys::kFacebookPageUrl;
}

}  // namespace

std::string ShareAndContact::StorePageAddress() {
    return platform::Settings::Current().Get(platform::settings_keys::kStorePageUrl);
}

std::string ShareAndContact::SocialPageAddress(SocialPage page) {
    return platform::Settings::Current().Get(SocialPageKey(page));
}

std::string ShareAndContact::ShareSubject() {
    return std::string(kProductName) + core::Constants::MAIL_SUBJECT;
}

void ShareAndContact::ShowPopup(const std::string& textKey) {
    PopupView* popup = UIManager::TryGetScreen<PopupView>();
    // Without the popup the message is only logged; Reachable still returns false, so the action
    // stays cancelled.
    if (!popup) {
        engine::Debug::LogError("No popup to show \"" + textKey + "\"");
        return;
    }
    core::ITextLookup& texts = core::TextLookup::Current();
    popup->DisplayPopup(texts.GetText("Extra_t33"), texts.GetText(textKey), true);
}

bool ShareAndContact::Reachable() {
    if (platform::Services::Share().IsNetworkReachable()) return true;
    ShowPopup("Extra_t20");
    return false;
}

void ShareAndContact::ShareText(const std::string& message, const std::string& chooserTitle) {
    // With no store page set, the shared text is the message followed by a bare line feed.
    platform::ShareRequest request{message + "\n" + StorePageAddress(), ShareSubject(), chooserTitle, ""};
    // A desktop has no share sheet: the text went to the clipboard, and the player is told so.
    if (platform::Services::Share().Share(request) == platform::ShareOutcome::Clipboard)
        ShowPopup("Share_copied");
}

void ShareAndContact::Share() {
    if (!Reachable()) return;
    engine::Debug::Log("Share Message");
    core::ITextLookup& texts = core::TextLookup::Current();
    ShareText(texts.GetText("Share_t1"), texts.GetText("Share_t2"));
}

void ShareAndContact::ScoreShare(const std::string& message) {
    if (!Reachable()) return;
    ShareText(message, kScoreShareTitle);
}

void ShareAndContact::OpenSetting(const std::string& address, const char* what) {
    // Callers pass the setting as it is, so the test for an empty address sits here once for all
    // links.
    if (address.empty()) {
        engine::Debug::LogWarning(std::string("No ") + what + " address is set");
        return;
    }
    platform::Services::Share().OpenAddress(address);
}

void ShareAndContact::Rate() {
    if (!Reachable()) return;
    OpenSetting(StorePageAddress(), "store page");
}

void ShareAndContact::AskGameReview() {
    OpenSetting(StorePageAddress(), "store page");
}

void ShareAndContact::SupportMail() {
    if (!Reachable()) return;
    engine::Debug::Log("Open Support");
    // The mail does not pass through OpenSetting, so the empty address is tested here.
    if (core::Constants::SUPPORT_MAIL.empty()) {
        engine::Debug::LogWarning("No support mail address is set");
        return;
    }
    // The platform escapes subject and body for the mail address (a space becomes "%20").
    platform::Services::Share().ComposeMail({core::Constants::SUPPORT_MAIL, ShareSubject(), "Hi,\n"});
}

void ShareAndContact::PrivacyPolicy() {
    if (!Reachable()) return;
    OpenSetting(core::Constants::PRIVACY_POLICY, "privacy policy");
}

void ShareAndContact::Help() {
    if (!Reachable()) return;
    OpenSetting(core::Constants::HELP_URL, "help page");
}

void ShareAndContact::OpenSocialPage(SocialPage page) {
    // This only resolves the address; the network test is left to the other overload, so an
    // offline tap shows the popup once.
    OpenSocialPage(SocialPageAddress(page));
}

void ShareAndContact::OpenSocialPage(const std::string& address) {
    // The network test comes first: offline, even a page without an address brings up the popup
    // rather than the log line.
    if (!Reachable()) return;
    OpenSetting(address, "social page");
}
