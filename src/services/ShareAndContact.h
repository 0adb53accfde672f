#pragma once
// Leaving the game on purpose: sharing it, rating it on its store page, writing to support, and
// opening the privacy policy, the help page and the social pages. Every address is a deployment
// setting; the platform opens only web and mail addresses, never through a shell. Without a
// network nothing is opened and the shared popup says so (the review request alone skips that
// test: it is not the player's own tap).
#include <string>

class ShareAndContact {
public:
    static constexpr const char* kProductName = "Gearloft";
    static constexpr const char* kScoreShareTitle = "Share on";

    enum class SocialPage { Facebook, Instagram, Youtube, Twitter };

    // "Share_t1", a line feed and the store page; chooser title "Share_t2".
    static void Share();
    // `message`, a line feed and the store page; chooser title "Share on".
    static void ScoreShare(const std::string& message);
    static void Rate();
    // The store page for a review, without the network test.
    static void AskGameReview();
    // A mail to the support address: subject "Gearloft - Support Request", body "Hi," and a line feed.
    static void SupportMail();
    static void PrivacyPolicy();
    static void Help();
    static void OpenSocialPage(SocialPage page);
    static void OpenSocialPage(const std::string& address);

    // The address of a social page from the deployment settings ("" when it has none).
    static std::string SocialPageAddress(SocialPage page);
    static std::string StorePageAddress();
    static std::string ShareSubject();

private:
    // False (and the no-network popup shown) when there is no network.
    static bool Reachable();
    static void ShareText(const std::string& message, const std::string& chooserTitle);
    // Opens a setting's address; an empty one is logged by `what` and opens nothing.
    static void OpenSetting(const std::string& address, const char* what);
    static void ShowPopup(const std::string& textKey);
};
