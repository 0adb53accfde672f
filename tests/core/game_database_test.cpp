// The game database: the records and their exact JSON, the fallbacks for stored values that cannot
// be read, the balances, the time of leaving, the part map and the facts ring.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/ContentError.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PrestigeData.h"
#include "core/StorageKeys.h"
#include "platform/engine/Exceptions.h"
#include "platform/json/JsonRecord.h"

namespace {

using core::ElementType;
using core::GameData;
using core::PrestigeData;
using MyCurrancy::Coin;
namespace keys = core::StorageKeys;

// Adds nothing to the shared fixture; it only gives these tests their suite name. They work on the
// fixture's memory store, its hand-moved clock and its database.
class GameDatabaseTest : public testsupport::GameSceneFixture {};

// The whole text is compared, so a renamed, reordered or differently printed member fails here.
// The odd spellings are part of the save format: a key that is absent from a stored record leaves
// its member at the constructor value, so correcting a spelling would lose that value from
// existing saves.
TEST_F(GameDatabaseTest, FreshRecordsWriteExactlyTheirKeysInOrder) {
    EXPECT_EQ(platform::json::ToJson(GameData{}),
              R"({"m_maxOfflineEnergyUserCanGet":0.1,"maxOfflineAllowedTimeInSecond":3600.0,)"
              R"("permanentSpeedFactor":2,"userDiamonds":0,"isSingleSparkPlug":true,"unlockedSportsCar":0,)"
              R"("unlockedMotorCycle":0,"unlockedAutonomousCar":0,"unlockedHelicopter":0,"unlockedYacht":0,)"
              R"("timerFor2xValue":0.0,"cellProductionOnTapOnHuman":10.0,"cellProductionOnTapPercent":0.1,)"
              R"("cellMultiplier":10,"freeSpinCount":3,"sparkPlugUpateMax":0,"dailyRewardDay":1,)"
              R"("diamondAdCounter":0,"watchRewarded":0,"currentSelectedVehicle":"","lastvehiclePart":""})");
    EXPECT_EQ(
        platform::json::ToJson(PrestigeData{}),
        R"({"prestigeTime":0.0,"prestigeValue":1.0,"previousPrestigeValue":1.0,"numberOfTimesPrestigeUsed":0})");
}

// There are two sets of defaults. The constructor gives 0 diamonds and a tap share of 0.1, while
// NewRecord() gives 100 and 0.2. Spins and multiplier are 3 and 10 in both.
TEST_F(GameDatabaseTest, ANewPlayThroughStartsWithTheShippedDiamondsTapShareAndSpins) {
    const GameData fresh = GameData::NewRecord();
    EXPECT_EQ(fresh.userDiamonds, 100);
    EXPECT_FLOAT_EQ(fresh.cellProductionOnTapPercent, 0.2f);
    EXPECT_EQ(fresh.freeSpinCount, 3);
    EXPECT_EQ(fresh.cellMultiplier, 10);
    // The remote production record decides the tap share once it is installed.
    core::Constants::GAMEUPDATE_DATA = core::GameUpdateData{0.85f, 0.1f, 0.35f};
    // The tap share is the third member of the installed record, so 0.35 replaces the 0.2 seen
    // above.
    EXPECT_FLOAT_EQ(GameData::NewRecord().cellProductionOnTapPercent, 0.35f);
}

// One way of spoiling the stored record. The store member is a plain function pointer, so the
// lambdas in the table cannot capture and get the store as their argument.
struct UnreadableRecord {
    const char* name;
    void (*store)(platform::MemoryKeyValueStore&);
};

TEST_F(GameDatabaseTest, AGameRecordThatCannotBeReadIsReplacedByANewOneAndNotSaved) {
    const UnreadableRecord cases[] = {
        {"an int", [](platform::MemoryKeyValueStore& s) { s.SetInt(keys::GAME_DATA, 5); }},
        {"empty text", [](platform::MemoryKeyValueStore& s) { s.SetString(keys::GAME_DATA, ""); }},
        {"cut short",
         [](platform::MemoryKeyValueStore& s) { s.SetString(keys::GAME_DATA, R"({"userDiamonds":4)"); }},
        {"an array", [](platform::MemoryKeyValueStore& s) { s.SetString(keys::GAME_DATA, "[1,2]"); }},
        {"a number", [](platform::MemoryKeyValueStore& s) { s.SetString(keys::GAME_DATA, "42"); }},
    };
    for (const UnreadableRecord& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left behind, so each case starts from a store that holds
        // only its own value.
        store_.DeleteAll();
        c.store(store_);
        // Noted before the load, so the last check shows that loading neither adds nor removes the
        // key, whatever the store holds for this case.
        const bool heldSomething = store_.HasKey(keys::GAME_DATA);
        engine::Debug::BeginCapture();
        // Neither the constructor (0) nor NewRecord() (100) gives -1, so the 100 below can only
        // come from the load replacing the record.
        database_->gameData.userDiamonds = -1;
        database_->LoadGameData();
        EXPECT_EQ(database_->gameData.userDiamonds, 100);
        EXPECT_FLOAT_EQ(database_->gameData.cellProductionOnTapPercent, 0.2f);
        EXPECT_EQ(database_->gameData.freeSpinCount, 3);
        EXPECT_TRUE(engine::Debug::CapturedContains("exception "));
        EXPECT_EQ(store_.HasKey(keys::GAME_DATA), heldSomething) << "the fallback is not saved by the load";
    }
}

// Reading goes member by member. The text in cellMultiplier is passed over and leaves 10, the
// unknown "extra" is ignored, and absent members keep their constructor values. One bad member
// therefore does not cost the player the whole record.
TEST_F(GameDatabaseTest, AReadableRecordKeepsItsValuesAndFillsTheRestFromTheConstructor) {
    store_.SetString(keys::GAME_DATA,
                     R"({"userDiamonds":7,"cellMultiplier":"ten","unlockedYacht":1,"extra":3})");
    database_->LoadGameData();
    EXPECT_EQ(database_->gameData.userDiamonds, 7);
    EXPECT_EQ(database_->gameData.unlockedYacht, 1);
    EXPECT_EQ(database_->gameData.cellMultiplier, 10) << "a member of another type keeps the default";
    EXPECT_FLOAT_EQ(database_->gameData.cellProductionOnTapPercent, 0.1f)
        << "constructor value, not the fallback";

    database_->gameData.currentSelectedVehicle = "helicopter";
    database_->gameData.timerFor2xValue = 42.5f;
    database_->SaveGameData();
    // Blanks the record in memory, so the values checked after the load must have come through the
    // store. The 7 diamonds show that the save wrote the members loaded earlier along with the two
    // changed here.
    database_->gameData = GameData{};
    database_->LoadGameData();
    EXPECT_EQ(database_->gameData.currentSelectedVehicle, "helicopter");
    EXPECT_FLOAT_EQ(database_->gameData.timerFor2xValue, 42.5f);
    EXPECT_EQ(database_->gameData.userDiamonds, 7);
}

// The limit holds on both ways in. A stored 1.7 loads as 1 and -0.5 as 0, while 0.45 passes
// unchanged, and the setter limits 3.0 to 1 in the same way.
TEST_F(GameDatabaseTest, TheOfflineShareIsKeptWithinZeroAndOne) {
    const std::pair<const char*, float> cases[] = {
        {R"({"m_maxOfflineEnergyUserCanGet":1.7})", 1.0f},
        {R"({"m_maxOfflineEnergyUserCanGet":-0.5})", 0.0f},
        {R"({"m_maxOfflineEnergyUserCanGet":0.45})", 0.45f},
    };
    for (const auto& [json, share] : cases) {
        store_.SetString(keys::GAME_DATA, json);
        database_->LoadGameData();
        EXPECT_FLOAT_EQ(database_->gameData.maxOfflineEnergyUserCanGet(), share) << json;
    }
    database_->gameData.maxOfflineEnergyUserCanGet(3.0f);
    EXPECT_FLOAT_EQ(database_->gameData.maxOfflineEnergyUserCanGet(), 1.0f);
}

// Unlike the game record, which waits for the next save, a missing or broken prestige record is
// replaced in the store by the load itself.
TEST_F(GameDatabaseTest, APrestigeRecordIsMadeAndSavedAtOnceWhenNoneCanBeRead) {
    database_->LoadPrestige();
    EXPECT_EQ(
        store_.GetString(keys::PRESTIGE),
        R"({"prestigeTime":0.0,"prestigeValue":1.0,"previousPrestigeValue":1.0,"numberOfTimesPrestigeUsed":0})");

    // All values differ from the defaults, so a load that fell back to a new record would show up
    // as 1.0 and 0.
    store_.SetString(keys::PRESTIGE,
                     R"({"prestigeTime":540.0,"prestigeValue":1.02,"previousPrestigeValue":1.5,)"
                     R"("numberOfTimesPrestigeUsed":2})");
    database_->LoadPrestige();
    EXPECT_FLOAT_EQ(database_->prestigeData.previousPrestigeValue, 1.5f);
    EXPECT_EQ(database_->prestigeData.numberOfTimesPrestigeUsed, 2);

    store_.SetString(keys::PRESTIGE, "{broken");
    database_->LoadPrestige();
    EXPECT_FLOAT_EQ(database_->prestigeData.previousPrestigeValue, 1.0f);
    EXPECT_EQ(store_.GetString(keys::PRESTIGE).front(), '{');
    // The damaged text began with a brace too, so it takes a successful parse to show that a whole
    // record was written over it.
    EXPECT_NO_THROW(platform::json::FromJson<PrestigeData>(store_.GetString(keys::PRESTIGE)));

    database_->DeletePrestige();
    EXPECT_FALSE(store_.HasKey(keys::PRESTIGE));
}

// Balances are stored as decimal text, not as a binary float. That keeps the trailing zero of
// 1234.50 and all 29 digits of the lifetime value, which a double would round.
TEST_F(GameDatabaseTest, BalancesKeepEveryDigitAndFallBackToTheStartingCells) {
    database_->totalUserCells = Coin(core::Decimal::Parse("1234.50"));
    database_->lifetimeUserCells = Coin(core::Decimal::Parse("79228162514264337593543950335"));
    database_->SaveUserTotalCells();
    database_->SaveUserLifeTimeCells();
    EXPECT_EQ(store_.GetString(keys::USER_TOTAL_CELL), "1234.50");
    // Both balances are set to zero first, so the digits checked below are those read from the
    // store.
    database_->totalUserCells = Coin();
    database_->lifetimeUserCells = Coin();
    database_->LoadUserTotalCells();
    database_->LoadUserLifeTimeCells();
    EXPECT_EQ(database_->totalUserCells.ToString(), "1234.50");
    EXPECT_EQ(database_->lifetimeUserCells.ToString(), "79228162514264337593543950335");

    // Four ways to make the balance unreadable: no key, a value of another kind, empty text, and
    // text that starts like a number. "12abc" must not be read as 12; like the others it gives the
    // starting 100 cells.
    const std::pair<const char*, void (*)(platform::MemoryKeyValueStore&)> unreadable[] = {
        {"absent", [](platform::MemoryKeyValueStore& s) { s.DeleteKey(keys::USER_TOTAL_CELL); }},
        {"a float", [](platform::MemoryKeyValueStore& s) { s.SetFloat(keys::USER_TOTAL_CELL, 5.0f); }},
        {"empty", [](platform::MemoryKeyValueStore& s) { s.SetString(keys::USER_TOTAL_CELL, ""); }},
        {"not a number",
         [](platform::MemoryKeyValueStore& s) { s.SetString(keys::USER_TOTAL_CELL, "12abc"); }},
    };
    for (const auto& [name, damage] : unreadable) {
        damage(store_);
        database_->LoadUserTotalCells();
        EXPECT_EQ(database_->totalUserCells, Coin(100)) << name;
    }
}

TEST_F(GameDatabaseTest, TheTimeOfLeavingIsStoredOnTheLocalClockAndAnUnreadableOneCountsAsNow) {
    // With no stamp the time of leaving equals the present, so the absence comes out as zero and a
    // first start earns nothing for time away.
    EXPECT_EQ(database_->GetGameOfflineTime(), clock_.LocalNow()) << "absent reads as now";
    database_->SetGameOfflineTime();
    EXPECT_EQ(store_.GetString(keys::OFFLINE_GAME_TIME), "03/05/2026 14:07:09");
    // Moving the clock after the stamp shows that the stored text is read back: 90 seconds later
    // the difference is exactly 90, where a fallback to the present would give 0.
    clock_.Advance(90.0);
    EXPECT_DOUBLE_EQ((clock_.LocalNow() - database_->GetGameOfflineTime()).TotalSeconds(), 90.0);

    // Text that is no date falls back to the present just as a missing stamp does, but it also
    // leaves a log line that names the key.
    store_.SetString(keys::OFFLINE_GAME_TIME, "yesterday at noon");
    engine::Debug::BeginCapture();
    EXPECT_EQ(database_->GetGameOfflineTime(), clock_.LocalNow());
    EXPECT_TRUE(engine::Debug::CapturedContains("offline_game_time"));
}

// Init() makes one body part for each definition and keeps their order, so bodyParts[i] belongs to
// baseValidations[i]. GetBodyPart() looks a part up by type, which is why a type may occur only
// once.
TEST_F(GameDatabaseTest, InitPairsEveryDefinitionInOrderAndRefusesATypeTwice) {
    Build({MakePart(ElementType::TIRES, 10, 8, 1), MakePart(ElementType::CHASSIS, 10, 8, 1),
           MakePart(ElementType::ENGINE, 10, 8, 1)});
    ASSERT_EQ(database_->bodyParts.size(), 3u);
    EXPECT_EQ(database_->bodyParts[0]->elementType, ElementType::TIRES);
    EXPECT_EQ(database_->bodyParts[1]->elementType, ElementType::CHASSIS);
    EXPECT_EQ(database_->bodyParts[2]->elementType, ElementType::ENGINE);
    // Addresses are compared, not contents: the lookup must give the very object that bodyParts
    // holds, so that a change made through one is seen through the other.
    EXPECT_EQ(&database_->GetBodyPart(ElementType::CHASSIS), database_->bodyParts[1].get());
    EXPECT_EQ(database_->GetBodyPart(ElementType::CHASSIS).data, database_->baseValidations[1]);

    try {
        // The lookup throws for a type without a definition instead of handing back an empty part,
        // and the message carries the type's name.
        database_->GetBodyPart(ElementType::TIRES_SPORTS);
        ADD_FAILURE() << "a type without a definition must fail";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Key not found : TIRES_SPORTS");
    }

    // Now there are four definitions with CHASSIS among them twice. Init() has to find this out
    // before it touches bodyParts, so that the three parts of the earlier build stay usable after
    // the exception.
    database_->baseValidations.push_back(MakePart(ElementType::CHASSIS, 5, 1, 1));
    EXPECT_THROW(database_->Init(), engine::ArgumentException);
    EXPECT_EQ(database_->bodyParts.size(), 3u) << "a failed build leaves the last good one";
}

// The text holds three facts between blank lines, one of them ended by a carriage return and a
// line feed. The carriage return must not stay in the fact, and blank lines must not count, or the
// ring would show empty entries.
TEST_F(GameDatabaseTest, TheFactsRingSkipsEmptyLinesAndWraps) {
    Build({}, "First fact.\r\n\nSecond fact.\n\n\nThird fact.");
    // Taken by reference because Next() moves the ring's position. After the third fact the
    // position returns to the start, so the fourth call gives the first fact again.
    auto& ring = database_->factsAboutHumanBody;
    ASSERT_EQ(ring.count, 3);
    EXPECT_EQ(ring.Next(), "First fact.");
    EXPECT_EQ(ring.Next(), "Second fact.");
    EXPECT_EQ(ring.Next(), "Third fact.");
    EXPECT_EQ(ring.Next(), "First fact.");
}

// Checks the shipped text file itself, after the same splitting the game uses, so an edit to the
// facts that breaks these limits fails here.
TEST_F(GameDatabaseTest, TheShippedFactsAreManyShortAndDistinct) {
    const std::string text = core::GameDatabase::LoadFactsText(std::filesystem::path(GEARLOFT_ASSETS_DIR) /
                                                               core::GameDatabase::kFactsFile);
    Build({}, text);
    const auto& facts = database_->factsAboutHumanBody.array;
    EXPECT_GE(facts.size(), 60u);
    // A set drops duplicates, so equal sizes mean that no fact occurs twice.
    std::set<std::string> distinct(facts.begin(), facts.end());
    EXPECT_EQ(distinct.size(), facts.size());
    for (const std::string& fact : facts) {
        // size() counts bytes, so a character that takes several bytes in UTF-8 uses up more than
        // one of the 110.
        EXPECT_LE(fact.size(), 110u) << fact;
        EXPECT_EQ(fact.back(), '.') << fact;
    }
    // A missing file is an error for the caller to handle, not an empty list of facts.
    EXPECT_THROW(core::GameDatabase::LoadFactsText("/no/such/facts.txt"), core::ContentError);
}

}  // namespace

namespace {

// A stored balance and what loading it gives: the value read, the copy kept aside under
// "<key>.unreadable" (none when the value was readable) and a log line naming the key.
struct StoredBalance {
    // Also becomes the end of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    platform::StoredValue stored;
    // Expected twice: as the balance after the load and as the stored text after the next save.
    const char* read;
    const char* keptAside;  // nullptr: nothing kept aside
    // Kept apart from keptAside because the two can differ: "-300" is logged, yet no copy of it is
    // made.
    bool logged;
};

class StoredBalanceTest : public testsupport::GameSceneFixture,
                          public ::testing::WithParamInterface<StoredBalance> {};

// GoogleTest finds this function through the parameter's namespace and uses it to print a case by
// name; without it a failure would show the raw bytes of the struct.
void PrintTo(const StoredBalance& c, std::ostream* out) {
    *out << c.name;
}

// The load has to make the copy, because the save that follows writes the fallback over the only
// other trace of the player's balance.
TEST_P(StoredBalanceTest, AnUnreadableBalanceIsLoggedAndKeptAsideBeforeTheNextSaveOverwritesIt) {
    const StoredBalance& c = GetParam();
    const std::string aside = core::DataManager::UnreadableKey(keys::USER_TOTAL_CELL);
    store_.Put(keys::USER_TOTAL_CELL, c.stored);
    engine::Debug::BeginCapture();
    database_->LoadUserTotalCells();
    EXPECT_EQ(database_->totalUserCells.ToString(), c.read);
    // The quotes around the key matter: a line that only names the key with its ".unreadable"
    // ending does not match.
    EXPECT_EQ(engine::Debug::CapturedContains(std::string("\"") + keys::USER_TOTAL_CELL + "\""), c.logged);

    database_->SaveUserTotalCells();
    if (c.keptAside) {
        EXPECT_EQ(store_.GetString(aside, "<none>"), c.keptAside);
    } else {
        EXPECT_FALSE(store_.HasKey(aside));
    }
    EXPECT_EQ(store_.GetString(keys::USER_TOTAL_CELL), c.read) << "the save writes the value read";
}

// Exponent forms count as readable: "1.5E+12" loads as 1500000000000 and the next save writes it
// in plain digits. "1e400" and the forty digits are numbers too, but do not fit the decimal, so
// they are kept aside. A negative balance becomes 0 with a log line, and empty text gives the
// starting 100 cells without one.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, StoredBalanceTest,
    ::testing::Values(StoredBalance{"NotANumber", std::string("abc"), "100", "abc", true},
                      StoredBalance{"NaN", std::string("nan"), "100", "nan", true},
                      StoredBalance{"BeyondTheDecimal", std::string("1e400"), "100", "1e400", true},
                      StoredBalance{"FortyDigits", std::string("1234567890123456789012345678901234567890"),
                                    "100", "1234567890123456789012345678901234567890", true},
                      StoredBalance{"IntKind", 5000, "100", "5000", true},
                      StoredBalance{"FloatKind", 2.5f, "100", "2.5", true},
                      StoredBalance{"ExponentForm", std::string("1.5E+12"), "1500000000000", nullptr, false},
                      StoredBalance{"SmallExponentForm", std::string("2.5e-1"), "0.25", nullptr, false},
                      StoredBalance{"Plain", std::string("1234.50"), "1234.50", nullptr, false},
                      StoredBalance{"Negative", std::string("-300"), "0", nullptr, true},
                      StoredBalance{"Empty", std::string(""), "100", nullptr, false}),
    [](const ::testing::TestParamInfo<StoredBalance>& param) { return std::string(param.param.name); });

// Copies are numbered by distinct value. "12abc" takes the first key, the same text seen again
// adds nothing, and "xyz" goes to ".2". Without the comparison, a value that stays damaged would
// add a copy at each load.
TEST_F(GameDatabaseTest, AFirstAsideCopyIsNeverOverwrittenByALaterUnreadableValue) {
    const std::string first = core::DataManager::UnreadableKey(keys::USER_TOTAL_CELL);
    store_.SetString(keys::USER_TOTAL_CELL, "12abc");
    database_->LoadUserTotalCells();
    database_->SaveUserTotalCells();
    store_.SetString(keys::USER_TOTAL_CELL, "12abc");  // the same damage seen again: no second copy
    database_->LoadUserTotalCells();
    store_.SetString(keys::USER_TOTAL_CELL, "xyz");
    database_->LoadUserTotalCells();
    EXPECT_EQ(store_.GetString(first), "12abc");
    EXPECT_EQ(store_.GetString(first + ".2"), "xyz");
    EXPECT_FALSE(store_.HasKey(first + ".3"));
}

// A missing record is the normal state of a new player, so it gives the same new record as a
// damaged one but must not be logged as a failure.
TEST_F(GameDatabaseTest, AFreshStartHasNoGameRecordAndLogsNoFailure) {
    engine::Debug::BeginCapture();
    database_->LoadGameData();
    EXPECT_EQ(database_->gameData.userDiamonds, 100);
    EXPECT_FLOAT_EQ(database_->gameData.cellProductionOnTapPercent, 0.2f);
    // The streamed message is evaluated only when the check fails, that is when at least one line
    // was captured, so front() is not called on an empty list.
    EXPECT_TRUE(engine::Debug::Captured().empty()) << engine::Debug::Captured().front();
    EXPECT_FALSE(store_.HasKey(keys::GAME_DATA)) << "the next save stores it";
}

TEST_F(GameDatabaseTest, ADamagedRecordIsLoggedAndKeptAsideBeforeTheNewOneReplacesIt) {
    struct Case {
        const char* key;
        const char* logged;
    };
    const Case cases[] = {
        {keys::GAME_DATA, "exception "},
        {keys::PRESTIGE, "prestige record cannot be read"},
    };
    // The key comes in as a std::string so that the comparison is by text and not by the address
    // of a literal.
    const auto load = [this](const std::string& key) {
        if (key == keys::GAME_DATA)
            database_->LoadGameData();
        else
            database_->LoadPrestige();
    };
    const auto save = [this](const std::string& key) {
        if (key == keys::GAME_DATA)
            database_->SaveGameData();
        else
            database_->SavePrestige();
    };
    // Cut off in the middle of a number and without its closing brace, so one text serves as a
    // damaged record under either key.
    const std::string damaged = R"({"userDiamonds":4,"prestigeValue":2.)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string aside = core::DataManager::UnreadableKey(c.key);
        store_.SetString(c.key, damaged);
        engine::Debug::BeginCapture();
        load(c.key);
        EXPECT_TRUE(engine::Debug::CapturedContains(c.logged));
        // The log names the key of the copy, so whoever reads it can find the damaged text in the
        // store.
        EXPECT_TRUE(engine::Debug::CapturedContains(aside));
        // The prestige load has already written its new record by now, so its copy must be made
        // inside the load, before that write. For the game record this save is the step that
        // overwrites the damaged text.
        save(c.key);
        EXPECT_EQ(store_.GetString(aside), damaged);
        EXPECT_NE(store_.GetString(c.key), damaged);
    }
}

TEST_F(GameDatabaseTest, SparkPlugValuesABadServerLeftInTheRecordAreBroughtBackIntoRange) {
    struct Case {
        const char* record;
        float tapShare;
        int upgrades;
        bool logged;
    };
    const Case cases[] = {
        {R"({"cellProductionOnTapPercent":-0.5,"sparkPlugUpateMax":0})", 0.2f, 0, true},
        {R"({"cellProductionOnTapPercent":0.0,"sparkPlugUpateMax":2})", 0.4f, 2, true},
        {R"({"cellProductionOnTapPercent":1e30,"sparkPlugUpateMax":1})", 0.3f, 1, true},
        {R"({"cellProductionOnTapPercent":3.5,"sparkPlugUpateMax":2})", 0.4f, 2, true},
        {R"({"cellProductionOnTapPercent":0.2,"sparkPlugUpateMax":-3})", 0.2f, 0, true},
        {R"({"cellProductionOnTapPercent":0.5,"sparkPlugUpateMax":3})", 0.5f, 3, false},
        {R"({"cellProductionOnTapPercent":1.0,"sparkPlugUpateMax":0})", 1.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        store_.SetString(keys::GAME_DATA, c.record);
        engine::Debug::BeginCapture();
        database_->LoadGameData();
        EXPECT_FLOAT_EQ(database_->gameData.cellProductionOnTapPercent, c.tapShare);
        EXPECT_EQ(database_->gameData.sparkPlugUpateMax, c.upgrades);
        // Only a repair may log. The last two records need none, so nothing may be captured for
        // them.
        EXPECT_EQ(!engine::Debug::Captured().empty(), c.logged);
    }
}

}  // namespace
