/*
 * Drives ExternalOpener with three injected functions in place of the program start, the network
 * probe and the clipboard. The fixture owns the records those functions fill and the flags they
 * read, so a test acts on the opener and then looks at what was started or copied. An address has
 * to pass the scheme, host and character rules before anything is started, and the log must tell
 * of a refusal without repeating the address. The last two suites use no fixture and test the real
 * program start and the mail escaping directly.
 */
#include <cerrno>
#include <string>
#include <vector>

#include "platform/desktop/ExternalOpener.h"
#include "platform/sdk/SdkFixture.h"

using namespace platform;
using platform::desktop::ExternalOpener;

namespace {

// One recorded start. Arguments stay a list, so a test can tell one argument holding separators
// from several split ones.
struct Spawned {
    std::string program;
    std::vector<std::string> arguments;
};

class ExternalOpenerTest : public sdktest::SdkFixture {
protected:
    // The functions capture the fixture, so the opener must not outlive it. reachable and
    // clipboardPresent are read at each call and may change after the opener is built, while
    // spawnResult is copied and fixed. Zero stands for a successful start, an errno value such as
    // ENOENT for a failed one.
    ExternalOpener MakeOpener(int spawnResult = 0) {
        return ExternalOpener(
            [this, spawnResult](const std::string& program, const std::vector<std::string>& arguments) {
                // Recorded whatever spawnResult says, so spawned counts attempts, not successes.
                spawned.push_back({program, arguments});
                return spawnResult;
            },
            [this] { return reachable; },
            [this](const std::string& text) {
                // Returns before recording, so clipboard holds only texts that were accepted.
                if (!clipboardPresent) return false;
                clipboard.push_back(text);
                return true;
            });
    }
    std::vector<Spawned> spawned;
    std::vector<std::string> clipboard;
    bool clipboardPresent = true;
    bool reachable = true;
};

TEST_F(ExternalOpenerTest, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    // The scheme is matched without regard to case, a web address needs a host and a mail address
    // a recipient, and a raw space or line break refuses either kind, even inside a mail subject.
    const Case cases[] = {
        {"https://gearloft.example/privacy", true},
        {"http://gearloft.example", true},
        {"HTTPS://gearloft.example/Help", true},
        {"mailto:support@gearloft.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"ftp://gearloft.example/file", false},
        {"gearloft.example/no-scheme", false},
        {"https:", false},
        {"https:///path-without-host", false},
        {"mailto:", false},
        {"", false},
        {"https://gearloft.example/\nsecond line", false},
        {"https://gearloft.example/\r", false},
        {"https://gearloft.example/a b", false},
        {"mailto:support@gearloft.example?subject=a b", false},
        {"-https://gearloft.example", false},
        {"/usr/bin/xterm", false},
        {"./gearloft", false},
        {"file:gearloft.sh", false},
        {"data:text/html,<script>1</script>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The fixture lives through the whole loop, so without this the second accepted address
        // would find two starts instead of one.
        spawned.clear();
        ExternalOpener opener = MakeOpener();
        EXPECT_EQ(opener.OpenAddress(c.address), c.opened);
        EXPECT_EQ(spawned.size(), c.opened ? 1u : 0u);
    }
}

TEST_F(ExternalOpenerTest, AddressIsOneArgumentPassedVerbatim) {
    // Holds shell operators, quotes and command substitutions but no raw space, since a space
    // would have the address refused before it reached the start function.
    const std::string hostile =
        "https://gearloft.example/a?b=1;rm%20-rf%20~;`id`$(touch%20x)|cat&'q'\"d\">out";
    ExternalOpener opener = MakeOpener();
    ASSERT_TRUE(opener.OpenAddress(hostile));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].program, "xdg-open");
    // Comparing with a one-element list checks the count and the bytes together: a split at ';' or
    // an added quote would both fail.
    EXPECT_EQ(spawned[0].arguments, std::vector<std::string>{hostile});
}

TEST_F(ExternalOpenerTest, ALongAddressIsOpenedWholeAndLoggedCut) {
    // The prefix has 25 characters, so the address is 25 + 1048576 = 1048601 bytes, and the log
    // line must contain "(1048601 bytes)", the full size rather than the cut one.
    const std::string address = "https://gearloft.example/" + std::string(1024 * 1024, 'p');
    ExternalOpener opener = MakeOpener();
    ASSERT_TRUE(opener.OpenAddress(address));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].arguments, std::vector<std::string>{address});
    const std::vector<std::string>& lines = engine::Debug::Captured();
    // The checks below read the last captured line, so the opener's message must stay the last
    // thing logged here.
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.back().size(), 1000u);
    EXPECT_NE(lines.back().find("(" + std::to_string(address.size()) + " bytes)"), std::string::npos);
}

TEST_F(ExternalOpenerTest, RefusalIsLoggedWithoutTheAddress) {
    ExternalOpener opener = MakeOpener();
    opener.OpenAddress("javascript:steal('secret-cookie')");
    EXPECT_TRUE(engine::Debug::CapturedContains("refused"));
    EXPECT_FALSE(engine::Debug::CapturedContains("secret-cookie"));
}

TEST_F(ExternalOpenerTest, FailedStartIsReportedAsFailure) {
    // The address itself passes the rules, so the false result can come only from the failed
    // start.
    ExternalOpener opener = MakeOpener(ENOENT);
    EXPECT_FALSE(opener.OpenAddress("https://gearloft.example"));
    EXPECT_TRUE(engine::Debug::CapturedContains("cannot start xdg-open"));
}

TEST_F(ExternalOpenerTest, MailDraftOpensAnEscapedMailAddress) {
    ExternalOpener opener = MakeOpener();
    opener.ComposeMail({"support@gearloft.example", "Gearloft - Support Request", "Hi,\n"});
    ASSERT_EQ(spawned.size(), 1u);
    // The space, comma and line break become %20, %2C and %0A while '-' stays. Left raw, the space
    // and line break would break the address rule tested above.
    EXPECT_EQ(spawned[0].arguments[0],
              "mailto:support@gearloft.example?subject=Gearloft%20-%20Support%20Request&body=Hi%2C%0A");
}

TEST_F(ExternalOpenerTest, ReachabilityComesFromTheProbe) {
    ExternalOpener opener = MakeOpener();
    EXPECT_TRUE(opener.IsNetworkReachable());
    // Changed after the opener was built, which shows that the probe is asked again and its first
    // answer is not kept.
    reachable = false;
    EXPECT_FALSE(opener.IsNetworkReachable());
}

TEST_F(ExternalOpenerTest, ShareTextGoesToTheClipboard) {
    ExternalOpener opener = MakeOpener();
    const std::string text = "Build cars with me\nhttps://gearloft.example/store";
    EXPECT_EQ(opener.Share({text, "Gearloft", "Share on", ""}), ShareOutcome::Clipboard);
    // Only the text is pasted; the other strings of the request do not reach the clipboard.
    EXPECT_EQ(clipboard, std::vector<std::string>{text});
    EXPECT_TRUE(spawned.empty());
}

TEST_F(ExternalOpenerTest, ASharedFileWithoutTextIsPastedAsItsPath) {
    ExternalOpener opener = MakeOpener();
    EXPECT_EQ(opener.Share({"", "", "", "/data/screen.png"}), ShareOutcome::Clipboard);
    EXPECT_EQ(clipboard, std::vector<std::string>{"/data/screen.png"});
}

TEST_F(ExternalOpenerTest, WithoutAClipboardNothingIsShared) {
    clipboardPresent = false;
    ExternalOpener opener = MakeOpener();
    EXPECT_EQ(opener.Share({"Build cars with me", "", "", ""}), ShareOutcome::NotShared);
    // An opener built without any functions has no clipboard either and must answer the same way.
    EXPECT_EQ(ExternalOpener().Share({"Build cars with me", "", "", ""}), ShareOutcome::NotShared);
    EXPECT_EQ(opener.Share({"", "", "", ""}), ShareOutcome::NotShared);
    EXPECT_TRUE(clipboard.empty());
}

TEST(ExternalOpenerSpawn, StartsProgramsWithoutAShell) {
    // To a shell the argument would be a second command; here it is plain text handed to the
    // program.
    EXPECT_EQ(ExternalOpener::SpawnWithoutShell("true", {"; false"}), 0);
    EXPECT_NE(ExternalOpener::SpawnWithoutShell("gearloft-no-such-program", {}), 0);
}

TEST(MailAddress, EscapesEverythingButUnreservedCharacters) {
    // Encoding goes byte by byte, so the two UTF-8 bytes of the accented letter give %C3%A9.
    EXPECT_EQ(PercentEncode("a b&c=d?é"), "a%20b%26c%3Dd%3F%C3%A9");
    EXPECT_EQ(MailtoAddress({"a+b@x.example", "s", ""}), "mailto:a+b@x.example?subject=s&body=");
    // The recipient keeps '+' and '@' but has '?' and '=' escaped, so it cannot add a cc field of
    // its own to the draft.
    EXPECT_EQ(MailtoAddress({"x@y.example?cc=evil@z.example", "", ""}),
              "mailto:x@y.example%3Fcc%3Devil@z.example?subject=&body=");
}

}  // namespace
