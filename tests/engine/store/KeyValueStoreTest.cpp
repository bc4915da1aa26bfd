#include "StoreTestDir.hpp"

#include "engine/store/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>

using eng::KeyValueStore;
using eng::StoreValue;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    storetest::TempDir dir;
    std::string path = dir.File("prefs.db");
};

// Runs SQL on the store file through a second, independent connection.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~RawDb() { sqlite3_close(m_db); }
    int Exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }
    // The first column of the first row, or "<none>".
    std::string Text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<none>";
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            result = text ? text : "<null>";
        }
        sqlite3_finalize(stmt);
        return result;
    }

private:
    sqlite3* m_db = nullptr;
};

void Put(KeyValueStore& store, const std::string& key, const StoreValue& value) {
    if (const int* v = std::get_if<int>(&value)) store.SetInt(key, *v);
    if (const float* v = std::get_if<float>(&value)) store.SetFloat(key, *v);
    if (const std::string* v = std::get_if<std::string>(&value)) store.SetString(key, *v);
}

StoreValue Get(const KeyValueStore& store, const std::string& key, const StoreValue& like) {
    if (std::holds_alternative<int>(like)) return store.GetInt(key, -1);
    if (std::holds_alternative<float>(like)) return store.GetFloat(key, -1.0f);
    return store.GetString(key, "<default>");
}

const std::vector<std::pair<std::string, StoreValue>>& SampleValues() {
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
    EXPECT_EQ(reopened.Count(), SampleValues().size());
    for (const auto& [key, value] : SampleValues())
        EXPECT_EQ(Get(reopened, key, value), value) << "key '" << key << "'";
}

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
    EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'level'"),
              "int:integer:7");
    EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'volume'"),
              "float:real:0.5");
    EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'user'"),
              "string:text:Bo");
    EXPECT_NE(raw.Exec("INSERT INTO prefs VALUES ('x', 'bool', 1)"), SQLITE_OK) << "type is constrained";
}

struct MismatchCase {
    const char* name;
    StoreValue stored; // nothing stored when the key is "missing"
    int asInt;
    float asFloat;
    std::string asString;
};

// Defaults used below: GetInt -> -1, GetFloat -> -1, GetString -> "<default>".
const MismatchCase kMismatchCases[] = {
    {"int", 7, 7, 7.0f, "<default>"},
    {"float", 2.5f, -1, 2.5f, "<default>"},
    {"numericString", std::string("12"), -1, -1.0f, "12"},
    {"missing", 0, -1, -1.0f, "<default>"},
};

void ExpectReads(const KeyValueStore& store, const MismatchCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store.GetInt(c.name, -1), c.asInt);
    EXPECT_EQ(store.GetFloat(c.name, -1.0f), c.asFloat);
    EXPECT_EQ(store.GetString(c.name, "<default>"), c.asString);
    EXPECT_EQ(store.HasKey(c.name), std::string(c.name) != "missing");
}

TEST_F(KeyValueStoreTest, ReadingWithAnotherTypeConvertsIntToFloatOnly) {
    {
        KeyValueStore store(path);
        for (const auto& c : kMismatchCases)
            if (std::string(c.name) != "missing") Put(store, c.name, c.stored);
        for (const auto& c : kMismatchCases)
            ExpectReads(store, c);
    }
    KeyValueStore reopened(path);
    for (const auto& c : kMismatchCases)
        ExpectReads(reopened, c);
}

TEST_F(KeyValueStoreTest, WritingAnotherTypeReplacesTheKey) {
    {
        KeyValueStore store(path);
        store.SetInt("slot", 5);
        ASSERT_TRUE(store.Save());
        store.SetString("slot", "five");
        EXPECT_EQ(store.GetInt("slot", -1), -1);
    }
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetString("slot"), "five");
    EXPECT_EQ(reopened.GetInt("slot", -1), -1);
}

TEST_F(KeyValueStoreTest, DeletesReachTheFile) {
    {
        KeyValueStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        store.DeleteKey("never-there");
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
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

TEST_F(KeyValueStoreTest, DestructorFlushes) {
    KeyValueStore(path).SetInt("unsaved", 9);
    EXPECT_EQ(KeyValueStore(path).GetInt("unsaved"), 9);
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsChangesAndRetries) {
    KeyValueStore store(path);
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("kept", 2);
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
        EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'kept'"), "1");
    }
    ASSERT_TRUE(store.Save());
    RawDb check(path);
    EXPECT_EQ(check.Text("SELECT group_concat(key || '=' || value) FROM prefs"), "fresh=3");
}

TEST_F(KeyValueStoreTest, RowsThatDoNotFitTheirTypeAreSkippedAndCanBeDeleted) {
    { KeyValueStore(path).SetInt("good", 5); }
    {
        RawDb raw(path);
        ASSERT_EQ(
            raw.Exec("INSERT INTO prefs VALUES ('textAsInt', 'int', 'abc'), ('tooBig', 'int', 10000000000),"
                     "('blobAsString', 'string', x'00ff')"),
            SQLITE_OK);
    }
    testing::internal::CaptureStderr();
    KeyValueStore store(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("good"), 5);
    for (const char* key : {"textAsInt", "tooBig", "blobAsString"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_NE(err.find(key), std::string::npos) << err;
        store.DeleteKey(key);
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
    EXPECT_TRUE(store.Save());
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
}

} // namespace
