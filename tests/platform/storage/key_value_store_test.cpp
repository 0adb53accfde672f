// The behaviour every store shares, run on the memory store and on the SQLite file store.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "TempFolder.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

struct MemoryStoreMaker {
    std::unique_ptr<platform::IKeyValueStore> Make() {
        return std::make_unique<platform::MemoryKeyValueStore>();
    }
};

// Owns the folder as well as making the store, so the files last as long as the maker does.
struct SqliteStoreMaker {
    testsupport::TempFolder folder;
    std::unique_ptr<platform::IKeyValueStore> Make() {
        return std::make_unique<platform::SqliteKeyValueStore>(folder.path());
    }
};

// Each typed test runs once per maker, with a new maker and a new store every time.
template <class Maker>
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        store_ = maker_.Make();
    }
    void TearDown() override {
        // The store is closed while stderr is still off, so anything it logs on closing stays out
        // of the test output.
        store_.reset();
        engine::Debug::SetStderrEnabled(true);
    }
    platform::IKeyValueStore& store() { return *store_; }

    Maker maker_;
    // Declared after maker_ and therefore destroyed before it: the store must never outlive the
    // folder it writes to.
    std::unique_ptr<platform::IKeyValueStore> store_;
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(KeyValueStoreTest, Makers);

TYPED_TEST(KeyValueStoreTest, EveryKindReadsBackWhatWasWritten) {
    // The base class depends on the type parameter, so its members are found only through this->.
    auto& s = this->store();
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int value : ints) {
        s.SetInt("int", value);
        // The default, 42, is not among the values, so a lost write cannot pass for a correct
        // read. The floats use the same trick.
        EXPECT_EQ(s.GetInt("int", 42), value);
    }
    const float floats[] = {0.0f, -0.0f, 0.1f, -3.5e-38f, 3.4e38f, std::numeric_limits<float>::infinity()};
    for (float value : floats) {
        s.SetFloat("float", value);
        EXPECT_EQ(s.GetFloat("float", 42.0f), value);
    }
    // The last text gives its length of 3, as the constructor would otherwise stop at the zero
    // byte and keep only "a".
    const std::string texts[] = {"", "1234.50", "Tuesday, 02 January 2024 03:04:05", "ünïcødé ✓",
                                 std::string("a\0b", 3)};
    for (const std::string& value : texts) {
        s.SetString("text", value);
        EXPECT_EQ(s.GetString("text", "default"), value);
    }
}

TYPED_TEST(KeyValueStoreTest, AbsentKeysGiveTheDefault) {
    auto& s = this->store();
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_EQ(s.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_FALSE(s.HasKey("missing"));
}

TYPED_TEST(KeyValueStoreTest, ReadingAnotherKindGivesTheDefault) {
    auto& s = this->store();
    // Nothing is converted between kinds: the int 5 does not read as a float, nor the text "5" as
    // an int. Each default differs from what a conversion would give.
    s.SetInt("n", 5);
    s.SetFloat("f", 1.5f);
    s.SetString("t", "5");
    EXPECT_EQ(s.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("n", "d"), "d");
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetInt("t", -1), -1);
    // Writing another kind replaces the value and its kind.
    s.SetString("n", "text now");
    EXPECT_EQ(s.GetInt("n", -1), -1);
    EXPECT_EQ(s.GetString("n"), "text now");
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    auto& s = this->store();
    s.SetInt("a", 1);
    s.SetString("b", "two");
    EXPECT_TRUE(s.HasKey("a"));
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 9), 9);
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteKey("never there");  // no effect, no failure
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    s.SetInt("after", 3);  // the store is usable after clearing
    // The value must also read back after a commit, whichever store is under test.
    s.CommitFrame();
    EXPECT_EQ(s.GetInt("after"), 3);
}

TEST(PlayerPrefs, UsesTheInstalledStoreAndFallsBackToMemory) {
    // Installing null selects the built-in memory store.
    platform::PlayerPrefs::Install(nullptr);
    platform::PlayerPrefs::SetInt("PlayerPrefsTest", 11);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PlayerPrefsTest"), 11);

    platform::MemoryKeyValueStore installed;
    platform::PlayerPrefs::Install(&installed);
    EXPECT_EQ(&platform::PlayerPrefs::Installed(), &installed);
    // The key written a moment ago sits in the fallback, and installing a store copies nothing
    // across.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("PlayerPrefsTest"));
    platform::PlayerPrefs::SetString("where", "installed");
    EXPECT_EQ(installed.GetString("where"), "installed");

    // The installed store is a local of this test, so it has to be taken out before it goes out of
    // scope.
    platform::PlayerPrefs::Install(nullptr);
    // The fallback kept its 11 while the other store was in use.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PlayerPrefsTest"), 11);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("where"));
    // The fallback lives on after this test, so the key is removed for those that follow.
    platform::PlayerPrefs::DeleteKey("PlayerPrefsTest");
}

}  // namespace
