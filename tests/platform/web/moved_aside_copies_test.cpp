// The page keeps one moved-aside copy of a damaged store, the newest, with its companions; older
// copies from earlier damage go, and nothing else in the data folder is touched.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/web/MovedAsideCopies.h"

namespace {

namespace fs = std::filesystem;
using platform::web::KeepNewestMovedAsideCopy;

class MovedAsideCopies : public ::testing::Test {
protected:
    // A file whose last write lies `minutesAgo` in the past.
    void Write(const std::string& name, int minutesAgo = 0) {
        std::ofstream(folder.path() / name) << name;
        fs::last_write_time(folder.path() / name,
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testsupport::TempFolder folder;
};

TEST_F(MovedAsideCopies, OnlyTheCopyMovedAsideThisStartStaysWithItsCompanions) {
    for (const char* name :
         {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite.corrupt-20270101-080000",
          "prefs.sqlite.corrupt-20270101-080000-wal", "prefs.sqlite.corrupt-20270102-090000",
          "prefs.sqlite.corrupt-20270102-090000-1", "prefs.sqlite.corrupt-20270102-090000-1-shm"})
        Write(name);
    const auto removed =
        KeepNewestMovedAsideCopy(folder.path(), folder.path() / "prefs.sqlite.corrupt-20270102-090000-1");
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(Names(), (std::set<std::string>{"prefs.sqlite", "prefs.sqlite-wal",
                                              "prefs.sqlite.corrupt-20270102-090000-1",
                                              "prefs.sqlite.corrupt-20270102-090000-1-shm"}));
}

TEST_F(MovedAsideCopies, WithoutANewCopyTheMostRecentlyWrittenOneStays) {
    Write("prefs.sqlite");
    Write("prefs.sqlite.corrupt-20270105-100000", 300);  // the later name, written longer ago
    Write("prefs.sqlite.corrupt-20270101-080000", 5);
    Write("prefs.sqlite.corrupt-20270101-080000-wal", 5);
    KeepNewestMovedAsideCopy(folder.path(), std::nullopt);
    EXPECT_EQ(Names(), (std::set<std::string>{"prefs.sqlite", "prefs.sqlite.corrupt-20270101-080000",
                                              "prefs.sqlite.corrupt-20270101-080000-wal"}));
}

TEST_F(MovedAsideCopies, RepeatedDamageLeavesOneCopy) {
    // The store's own moving aside, three times over: each start finds the file damaged again.
    for (int start = 0; start < 3; ++start) {
        std::ofstream(folder.path() / platform::SqliteKeyValueStore::kFileName) << "not a database " << start;
        std::optional<fs::path> movedTo;
        {
            platform::SqliteKeyValueStore store(folder.path());
            movedTo = store.MovedAsideTo();
        }
        ASSERT_TRUE(movedTo);
        KeepNewestMovedAsideCopy(folder.path(), movedTo);
        int copies = 0;
        for (const std::string& name : Names()) copies += name.rfind("prefs.sqlite.corrupt-", 0) == 0 ? 1 : 0;
        EXPECT_EQ(copies, 1) << "start " << start;
        std::ifstream kept(*movedTo);
        std::string text;
        std::getline(kept, text);
        EXPECT_EQ(text, "not a database " + std::to_string(start));
    }
}

}  // namespace
