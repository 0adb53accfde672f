// Leaving the game from a booted scene: every link-out opens the address of its setting, the
// support mail is escaped, sharing reaches the share service, and without a network the popup
// says so and nothing is opened.
#include <functional>
#include <string>
#include <vector>

#include <cmath>

#include "boosts/PopupView.h"
#include "core/TextLookup.h"
#include "gameplay/GamePlayView.h"
#include "gameplay/ScrollViewElementItemView.h"
#include "platform/sdk/Settings.h"
#include "services/ShareAndContact.h"
#include "support/BootedGameScene.h"

namespace {

using platform::headless::RecordingShare;

// Boots the game scene with made-up addresses in the settings, calls the share and contact
// functions directly, and reads what reached the outside from a recording share service. The
// fixture installs its settings before the boot and empties the recorder after it, so the tests
// start from a clean count. Link-outs and sharing test the network first and report its absence in
// the popup, while the review request skips that test. A second fixture feeds unacceptable
// addresses through the same path and expects them among the refused ones.
class ShareAndContactTest : public testsupport::BootedGameScene {
protected:
    void InstallServices() override {
        // Before the shipped tuning is installed, so the deployment addresses reach it.
        platform::Settings::Install(platform::Settings({
            {"store_page_url", "https://gearloft.test/store"},
            {"privacy_policy_url", "https://gearloft.test/privacy"},
            {"help_url", "https://gearloft.test/help"},
            {"support_mail", "support@gearloft.test"},
            {"facebook_page_url", "https://gearloft.test/facebook"},
            {"instagram_page_url", "https://gearloft.test/instagram"},
            {"youtube_page_url", "https://gearloft.test/youtube"},
            {"twitter_page_url", "https://gearloft.test/twitter"},
        }));
    }
    void TearDown() override {
        // The scene goes down first, while its settings are still installed. The empty settings
        // then replace them, because the installed settings are shared by the whole process and
        // would otherwise reach the next test.
        BootedGameScene::TearDown();
        platform::Settings::Install(platform::Settings{});
    }
    void SetUp() override {
        BootedGameScene::SetUp();
        Boot();
        // Drops whatever the boot itself recorded; the tests below compare exact lists and exact
        // numbers of network checks.
        recorder().Clear();
    }

    static RecordingShare& recorder() { return *platform::headless::Installed().share; }
    static PopupView* Popup() { return UIScreenManager::UIManager::TryGetScreen<PopupView>(); }
    // True only when the popup exists, is showing and carries the text of `key` in the current
    // language. A popup that is missing or closed gives false, so this also serves to check that
    // nothing was said.
    static bool PopupSays(const std::string& key) {
        PopupView* popup = Popup();
        return popup && popup->IsScreenActive() && popup->detailText &&
               popup->detailText->text == core::TextLookup::Current().GetText(key);
    }

    // One row per way out, used by both the online and the offline test, so a new link-out added
    // to the table is covered in both.
    struct LinkOut {
        const char* name;
        std::function<void()> open;
        const char* address;  // what reaches the opener
    };
    // The support row holds the escaped form: the subject "Gearloft - Support Request" has its
    // spaces as %20, and the body "Hi," plus a line break becomes Hi%2C%0A.
    static std::vector<LinkOut> LinkOuts() {
        using S = ShareAndContact;
        return {
            {"rate", [] { S::Rate(); }, "https://gearloft.test/store"},
            {"support", [] { S::SupportMail(); },
             "mailto:support@gearloft.test?subject=Gearloft%20-%20Support%20Request&body=Hi%2C%0A"},
            {"privacy", [] { S::PrivacyPolicy(); }, "https://gearloft.test/privacy"},
            {"help", [] { S::Help(); }, "https://gearloft.test/help"},
            {"facebook", [] { S::OpenSocialPage(S::SocialPage::Facebook); },
             "https://gearloft.test/facebook"},
            {"instagram", [] { S::OpenSocialPage(S::SocialPage::Instagram); },
             "https://gearloft.test/instagram"},
            {"youtube", [] { S::OpenSocialPage(S::SocialPage::Youtube); }, "https://gearloft.test/youtube"},
            {"twitter", [] { S::OpenSocialPage(S::SocialPage::Twitter); }, "https://gearloft.test/twitter"},
        };
    }
};

TEST_F(ShareAndContactTest, EachLinkOutOpensTheAddressOfItsSetting) {
    for (const LinkOut& link : LinkOuts()) {
        SCOPED_TRACE(link.name);
        // Emptied for each link, so the exact list and the single network check below belong to
        // this link alone.
        recorder().Clear();
        link.open();
        EXPECT_EQ(recorder().openedAddresses(), std::vector<std::string>{link.address});
        EXPECT_EQ(recorder().reachabilityChecks(), 1);
        EXPECT_FALSE(PopupSays("Extra_t20"));
    }
    EXPECT_TRUE(engine::Debug::CapturedContains("Open Support"));
}

TEST_F(ShareAndContactTest, WithoutANetworkNothingOpensAndThePopupSaysSo) {
    recorder().SetNetworkReachable(false);
    for (const LinkOut& link : LinkOuts()) {
        SCOPED_TRACE(link.name);
        link.open();
        // The recorder is not emptied within this loop, so an address opened by an earlier link
        // would still show here.
        EXPECT_TRUE(recorder().openedAddresses().empty());
        EXPECT_TRUE(PopupSays("Extra_t20"));
        // The popup has to be closed before the next link; left open, it would satisfy the next
        // PopupSays without that link having raised it.
        Popup()->OnOkButtonClicked();
        driver->Seconds(0.5);
        EXPECT_FALSE(Popup()->IsScreenActive());
    }
    ShareAndContact::Share();
    EXPECT_TRUE(recorder().shares().empty());
    EXPECT_TRUE(PopupSays("Extra_t20"));
}

TEST_F(ShareAndContactTest, TheReviewRequestOpensTheStorePageWithoutTheNetworkTest) {
    recorder().SetNetworkReachable(false);
    // The network is set unreachable, yet the store page opens: the request goes straight to the
    // opener, with no check counted and no popup.
    ShareAndContact::AskGameReview();
    EXPECT_EQ(recorder().openedAddresses(), std::vector<std::string>{"https://gearloft.test/store"});
    EXPECT_EQ(recorder().reachabilityChecks(), 0);
    EXPECT_FALSE(PopupSays("Extra_t20"));
}

TEST_F(ShareAndContactTest, TheFirstRealProgressOnTheMotorcycleAsksForAReviewOnce) {
    recorder().SetNetworkReachable(false);  // the review request does not test the network
    core::BodyPart& tires = Db().GetBodyPart(core::ElementType::TIRES_MOTORCYCLE);
    engine::GameObject* card = harness::Driver::Find("TIRES_MOTORCYCLE", true);
    ASSERT_NE(card, nullptr);
    auto* row = card->GetComponent<ScrollViewElementItemView>();
    ASSERT_NE(row, nullptr);
    // One cell short of the share at which we ask.
    tires.data->currentTotalActiveCells =
        static_cast<int>(std::ceil(0.003 * static_cast<double>(tires.data->cellmaxLimit()))) - 1;
    // A balance large enough that the price of the cells does not get in the way of the two
    // additions.
    Db().totalUserCells = MyCurrancy::Coin(int64_t{1'000'000'000'000});
    // With a limit of 1500, for example, the share is 4.5, rounded up to 5, so the row starts at 4
    // and one added cell crosses it. The second call is past the mark already and must not ask
    // again, hence exactly one address below.
    GamePlayView::Instance->OnCellAddButtonClicked(row, &tires);
    GamePlayView::Instance->OnCellAddButtonClicked(row, &tires);
    EXPECT_EQ(recorder().openedAddresses(), std::vector<std::string>{"https://gearloft.test/store"});
    EXPECT_EQ(recorder().reachabilityChecks(), 0);
}

TEST_F(ShareAndContactTest, SharingSendsTheInvitationWithTheStorePage) {
    ShareAndContact::Share();
    ShareAndContact::ScoreShare("I built a yacht!");
    // Stops the test here if a request is missing, since the entries are then read by index, in
    // the order of the calls.
    ASSERT_EQ(recorder().shares().size(), 2u);
    const platform::ShareRequest& game = recorder().shares()[0];
    EXPECT_EQ(game.text, core::TextLookup::Current().GetText("Share_t1") + "\nhttps://gearloft.test/store");
    EXPECT_EQ(game.subject, "Gearloft - Support Request");
    EXPECT_EQ(game.chooserTitle, core::TextLookup::Current().GetText("Share_t2"));
    EXPECT_TRUE(game.filePath.empty());
    const platform::ShareRequest& score = recorder().shares()[1];
    EXPECT_EQ(score.text, "I built a yacht!\nhttps://gearloft.test/store");
    EXPECT_EQ(score.chooserTitle, "Share on");
    EXPECT_TRUE(engine::Debug::CapturedContains("Share Message"));
}

TEST_F(ShareAndContactTest, AShareThatWentToTheClipboardIsConfirmedInTheGame) {
    struct Case {
        platform::ShareOutcome outcome;
        bool confirmed;
    };
    for (const Case& c :
         {Case{platform::ShareOutcome::ShareSheet, false}, Case{platform::ShareOutcome::Clipboard, true},
          Case{platform::ShareOutcome::NotShared, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Sets what the share service reports back; only Clipboard should bring up the
        // confirmation.
        recorder().SetShareOutcome(c.outcome);
        ShareAndContact::Share();
        EXPECT_EQ(PopupSays("Share_copied"), c.confirmed);
        // Clears the confirmation before the next case. NotShared follows Clipboard, so a popup
        // left showing would look like a confirmation of its own.
        if (Popup()->IsScreenActive()) Popup()->HidePopup();
    }
}

}  // namespace

namespace {

// Addresses that come from a settings file are still only opened when they are web or mail
// addresses.
class HostileSettingsTest : public testsupport::BootedGameScene,
                            public ::testing::WithParamInterface<const char*> {
protected:
    void InstallServices() override {
        // The same address goes into two settings, so it is tried through both the help link and a
        // social page.
        platform::Settings::Install(
            platform::Settings({{"help_url", GetParam()}, {"twitter_page_url", GetParam()}}));
    }
    void TearDown() override {
        BootedGameScene::TearDown();
        platform::Settings::Install(platform::Settings{});
    }
};

TEST_P(HostileSettingsTest, AreRefusedAndNothingIsStarted) {
    Boot();
    RecordingShare& share = *platform::headless::Installed().share;
    // Starts the lists afresh after the boot, so the refused list can be compared as a whole.
    share.Clear();
    ShareAndContact::Help();
    ShareAndContact::OpenSocialPage(ShareAndContact::SocialPage::Twitter);
    EXPECT_TRUE(share.openedAddresses().empty());
    // Both calls must arrive at the opener and be turned away with the address unaltered, which
    // gives the same string twice.
    EXPECT_EQ(share.refusedAddresses(), (std::vector<std::string>{GetParam(), GetParam()}));
}

// Each value runs as its own test with its own boot. Besides other schemes and a bare path, two
// values begin with https but contain a space or a line break, so a good scheme alone is not
// enough to be opened.
INSTANTIATE_TEST_SUITE_P(Addresses, HostileSettingsTest,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                                           "https://gearloft.test/a b", "https://gearloft.test/\nrm -rf ~",
                                           "ftp://gearloft.test/help"));

}  // namespace
