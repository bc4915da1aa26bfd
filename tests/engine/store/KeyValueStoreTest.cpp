/*
 * Checks a key-value store kept in an SQLite file by writing through one store object and reading
 * back through another, so that what is compared has passed through the file. A raw SQLite
 * connection plays the outsider: it inspects the rows, plants ones that do not fit their type and
 * holds the write lock to make saves fail. Inner scopes set the order, since a store flushes when
 * it is destroyed and a raw connection gives up its lock when it closes. The last test covers a
 * store without a file.
 */
#include "StoreTestDir.hpp"

#include "engine/store/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

using eng::KeyValueStore;
using eng::StoreValue;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    storetest::TempDir dir;
    // Declared after dir because its initialiser calls dir.File(); members are built in
    // declaration order.
    std::string path = dir.File("prefs.db");
};

// Runs SQL on the store file through a second, independent connection.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~RawDb() { sqlite3_close(m_db); }
    // Returns the SQLite result code unchecked, so a test can expect a refusal as well as success.
    int Exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }
    // The first column of the first row, or "<none>".
    std::string Text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<none>";
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite returns a null pointer for an SQL NULL. The text belongs to the statement, so
            // it is copied into result before the finalize below.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            result = text ? text : "<null>";
        }
        sqlite3_finalize(stmt);
        return result;
    }

private:
    sqlite3* m_db = nullptr;
};

// A variant holds one alternative at a time, so just one of the three setters runs.
void Put(KeyValueStore& store, const std::string& key, const StoreValue& value) {
    if (const int* v = std::get_if<int>(&value)) store.SetInt(key, *v);
    if (const float* v = std::get_if<float>(&value)) store.SetFloat(key, *v);
    if (const std::string* v = std::get_if<std::string>(&value)) store.SetString(key, *v);
}

// Only the type held by like matters, not its value. The defaults differ from the sample values,
// so a lost key cannot pass for one that was read.
StoreValue Get(KeyValueStore& store, const std::string& key, const StoreValue& like) {
    if (std::holds_alternative<int>(like)) return store.GetInt(key, -1);
    if (std::holds_alternative<float>(like)) return store.GetFloat(key, -1.0f);
    return store.GetString(key, "<default>");
}

const std::vector<std::pair<std::string, StoreValue>>& SampleValues() {
    // Strings with a NUL inside are built with an explicit length, because a plain literal would
    // be cut at the NUL: "a\0b" needs 3 and "nul\0key" needs 7. The keys with quotes and SQL text
    // show that a key is stored as data and never run as part of a statement.
    static const std::vector<std::pair<std::string, StoreValue>> values = {
        {"coins", -123456},
        {"maxInt", INT_MAX},
        {"minInt", INT_MIN},
        {"speed", 12.5f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"infinite", -std::numeric_limits<float>::infinity()},
        {"name", std::string("Ada")},
        {"empty", std::string()},
        {"unicode", std::string("Pferd \xc3\xbc \xe9\xa6\xac")},
        {"embeddedNul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"x'); DROP TABLE prefs; --", 1},
        {"\"quoted\" key", 2},
        {"", 3},
        {std::string("nul\0key", 7), 4},
    };
    return values;
}

TEST_F(KeyValueStoreTest, EveryValueKindRoundTripsThroughTheFile) {
    {
        KeyValueStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        for (const auto& [key, value] : SampleValues())
            Put(store, key, value);
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore reopened(path);
    // The count catches keys that were merged or added on the way, such as a key cut short at its
    // NUL, which the lookups below would not all reveal.
    EXPECT_EQ(reopened.Count(), SampleValues().size());
    for (const auto& [key, value] : SampleValues())
        EXPECT_EQ(Get(reopened, key, value), value) << "key '" << key << "'";
}

// NaN compares unequal to itself, so it cannot join the sample values, which are checked with
// EXPECT_EQ. The default of 1.0f makes a value that was lost show up as a number.
TEST_F(KeyValueStoreTest, NanSurvivesTheFile) {
    {
        KeyValueStore store(path);
        store.SetFloat("nan", std::nanf(""));
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore reopened(path);
    ASSERT_TRUE(reopened.HasKey("nan"));
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
}

TEST_F(KeyValueStoreTest, FileHoldsOneTypedRowPerKey) {
    {
        KeyValueStore store(path);
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.5f);
        store.SetString("user", "Bo");
        ASSERT_TRUE(store.Save());
    }
    RawDb raw(path);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "3");
    // Joins the type column, SQLite's own storage class and the value, so the level row with 7
    // gives "int:integer:7". A number stored as text would give "text" in the middle.
    EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'level'"),
              "int:integer:7");
    EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'volume'"),
              "float:real:0.5");
    EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'user'"),
              "string:text:Bo");
    EXPECT_NE(raw.Exec("INSERT INTO prefs VALUES ('x', 'bool', 1)"), SQLITE_OK) << "type is constrained";
}

// An int read as a float is the one conversion; every other mismatch reads as the reader's default and
// is repaired to it. Rows are written raw, as a hand edit or another program would leave them.
struct ReadCase {
    const char* key;
    const char* row;  // type and value as SQL
    char readAs;      // 'i', 'f' or 's'; defaults -1, -1.5 and "<default>"
    std::string read; // what the read returns, as text
    std::string kept; // the row after the next save, "type:value"
    // True when the first read must name the key on stderr and replace the row with the default.
    bool repaired;
};

// In the first case 7 is read as a float and printed "7.000000", while the row stays "int:7". In
// the "tooBigForInt" case 10000000000 exceeds the int maximum of 2147483647, so the read gives -1
// and the row becomes "int:-1".
const ReadCase kReadCases[] = {
    {"intAsFloat", "'int', 7", 'f', "7.000000", "int:7", false},
    {"floatAsInt", "'float', 2.5", 'i', "-1", "int:-1", true},
    {"numberTextAsInt", "'string', '12'", 'i', "-1", "int:-1", true},
    {"intAsString", "'int', 12", 's', "<default>", "string:<default>", true},
    {"textInIntRow", "'int', 'abc'", 'i', "-1", "int:-1", true},
    {"tooBigForInt", "'int', 10000000000", 'i', "-1", "int:-1", true},
    {"blobInStringRow", "'string', x'00ff'", 's', "<default>", "string:<default>", true},
    {"textInFloatRow", "'float', 'abc'", 'f', "-1.500000", "float:-1.5", true},
    {"rightType", "'string', 'Ada'", 's', "Ada", "string:Ada", false},
};

// std::to_string prints a float with six decimals, hence "-1.500000" in read where SQLite's own
// text in kept is "-1.5".
std::string Read(KeyValueStore& store, const ReadCase& c) {
    if (c.readAs == 'i') return std::to_string(store.GetInt(c.key, -1));
    if (c.readAs == 'f') return std::to_string(store.GetFloat(c.key, -1.5f));
    return store.GetString(c.key, "<default>");
}

// The first store is there to create the prefs table, which the raw inserts need, and to leave a
// sound row that the repairs must not touch.
TEST_F(KeyValueStoreTest, ReadingWithTheWrongTypeRepairsTheKeyToTheDefault) {
    { KeyValueStore(path).SetInt("other", 1); }
    {
        RawDb raw(path);
        for (const auto& c : kReadCases)
            ASSERT_EQ(raw.Exec(std::string("INSERT INTO prefs VALUES ('") + c.key + "', " + c.row + ")"),
                      SQLITE_OK)
                << c.key;
    }
    {
        KeyValueStore store(path);
        for (const auto& c : kReadCases) {
            SCOPED_TRACE(c.key);
            // A row whose value does not fit its type still counts as a present key until it is
            // read.
            EXPECT_TRUE(store.HasKey(c.key));
            testing::internal::CaptureStderr();
            EXPECT_EQ(Read(store, c), c.read);
            const std::string err = testing::internal::GetCapturedStderr();
            // Both sides are booleans: the message naming the key must appear exactly when the
            // case expects a repair.
            EXPECT_EQ(err.find(std::string("key '") + c.key + "'") != std::string::npos, c.repaired) << err;
            testing::internal::CaptureStderr();
            EXPECT_EQ(Read(store, c), c.read) << "the second read finds the repaired value";
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
        ASSERT_TRUE(store.Save());
    }
    RawDb check(path);
    for (const auto& c : kReadCases)
        EXPECT_EQ(
            check.Text(std::string("SELECT type || ':' || value FROM prefs WHERE key = '") + c.key + "'"),
            c.kept)
            << c.key;
    EXPECT_EQ(check.Text("SELECT value FROM prefs WHERE key = 'other'"), "1");
}

TEST_F(KeyValueStoreTest, WritingAnotherTypeReplacesTheKey) {
    {
        KeyValueStore store(path);
        store.SetInt("slot", 5);
        ASSERT_TRUE(store.Save());
        // Not saved explicitly; the destructor at the end of this scope writes it over the int
        // already in the file.
        store.SetString("slot", "five");
    }
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetString("slot"), "five");
}

TEST_F(KeyValueStoreTest, DeletesReachTheFile) {
    {
        KeyValueStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        // Deleting a key that does not exist must not make the next save fail.
        store.DeleteKey("never-there");
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // The delete and the new key go out in the same save, so their order must be kept: if the
        // delete were applied last, "d" would be lost too.
        store.DeleteAll();
        EXPECT_EQ(store.Count(), 0u);
        store.SetInt("d", 4);
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.Count(), 1u);
        EXPECT_EQ(store.GetInt("d"), 4);
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(KeyValueStore(path).Count(), 0u);
}

// Each temporary store is destroyed at the end of its own statement, so the first has flushed
// before the second opens the file.
TEST_F(KeyValueStoreTest, DestructorFlushes) {
    KeyValueStore(path).SetInt("unsaved", 9);
    EXPECT_EQ(KeyValueStore(path).GetInt("unsaved"), 9);
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsChangesAndRetries) {
    KeyValueStore store(path);
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("kept", 2);
    // Leaves an overwrite, a delete of everything and a new key waiting together, so the retry has
    // to replay them in order.
    store.DeleteAll();
    store.SetInt("fresh", 3);
    {
        RawDb other(path);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK); // holds the write lock
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.Save());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("could not save"), std::string::npos) << err;
        EXPECT_EQ(store.GetInt("fresh"), 3);
        // The other connection still reads the old 1, so no part of the failed batch reached the
        // file.
        EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'kept'"), "1");
    }
    // Closing the other connection at the end of the scope rolled back its transaction and freed
    // the lock, so the same changes now go through.
    ASSERT_TRUE(store.Save());
    RawDb check(path);
    // Joins all rows into one text, so "fresh=3" also proves that "kept" is gone.
    EXPECT_EQ(check.Text("SELECT group_concat(key || '=' || value) FROM prefs"), "fresh=3");
}

// A frame's flush that meets a locked file neither loses the batch nor counts it as saved: it stays
// queued until a later save gets through.
TEST_F(KeyValueStoreTest, BackgroundSaveThatFailsStaysQueuedUntilASaveGetsThrough) {
    KeyValueStore store(path);
    std::uint64_t ticket = 0;
    {
        RawDb other(path);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store.SetInt("coins", 7);
        // The ticket stands for this batch and must read as unsaved while the lock is held, then
        // as saved once a later Save() succeeds.
        ticket = store.SaveSoon();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.Save());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
        EXPECT_FALSE(store.IsSaved(ticket));
        EXPECT_EQ(other.Text("SELECT count(*) FROM prefs WHERE key = 'coins'"), "0");
    }
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(store.IsSaved(ticket));
    EXPECT_EQ(RawDb(path).Text("SELECT value FROM prefs WHERE key = 'coins'"), "7");
}

// The keys are deleted without being read first, so no repair has replaced the bad values by then.
// Only "good" remains, hence the final count of 1.
TEST_F(KeyValueStoreTest, RowsThatDoNotFitTheirTypeCanBeDeleted) {
    { KeyValueStore(path).SetInt("good", 5); }
    {
        RawDb raw(path);
        ASSERT_EQ(
            raw.Exec("INSERT INTO prefs VALUES ('textAsInt', 'int', 'abc'), ('tooBig', 'int', 10000000000),"
                     "('blobAsString', 'string', x'00ff')"),
            SQLITE_OK);
    }
    KeyValueStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("good"), 5);
    for (const char* key : {"textAsInt", "tooBig", "blobAsString"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        store.DeleteKey(key);
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(RawDb(path).Text("SELECT count(*) FROM prefs"), "1");
}

TEST(KeyValueStoreMemoryTest, WorksWithoutAFile) {
    KeyValueStore store;
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.Path(), "");
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteKey("b");
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    // With no file to write to, a save still reports success.
    EXPECT_TRUE(store.Save());
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
}

} // namespace
