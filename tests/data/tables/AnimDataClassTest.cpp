/*
 * Checks that animation states are read from JSON into lists looked up by controller name, and
 * that a bad document gives no object and a single logged error naming the spot. Four tests hand
 * text straight to FromJson; the last goes through Load, which reads Data/ANIMDATA from a resource
 * folder built for it.
 */
#include <gtest/gtest.h>

#include "tests/support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "data/tables/AnimDataClass.h"
#include "tests/support/HeadlessApp.h"
#include "tests/data/tables/LogCapture.h"

namespace riftguard {
namespace {

using testing::LogCapture;

// Ids 0 and 3 keep position and id apart, the negative hash needs a signed field, and the empty
// list differs from an absent one.
constexpr const char* kDocument = R"({
  "Hero_1": [{"id": 0, "nameHash": -1523076413, "name": "idle"}, {"id": 3, "nameHash": 765711723, "name": "walk"}],
  "Monster_1010": [{"id": 1, "nameHash": 2, "name": "dead"}],
  "Hero_2": [{"id": 9, "nameHash": 9, "name": "unused"}],
  "Creature_101": []
})";

TEST(AnimDataClassTest, ListsByControllerNameInDocumentOrder) {
  LogCapture log;
  const auto data = AnimDataClass::FromJson(kDocument);
  ASSERT_TRUE(data);
  const auto* hero = data->GetAnimDataList("Hero_1");
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->size(), 2u);
  EXPECT_EQ((*hero)[0].nameHash, -1523076413);
  EXPECT_EQ((*hero)[1].id, 3);
  EXPECT_EQ((*hero)[1].name, "walk");
  // A known controller with an empty list gives a valid pointer to it; nullptr is kept for names
  // that have no list.
  ASSERT_NE(data->GetAnimDataList("Creature_101"), nullptr);
  EXPECT_TRUE(data->GetAnimDataList("Creature_101")->empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST(AnimDataClassTest, OnlyTheKnownControllersAnswer) {
  const auto data = AnimDataClass::FromJson(kDocument);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GetAnimDataList("Hero_2"), nullptr);        // in the document, but no controller of ours
  EXPECT_EQ(data->GetAnimDataList("hero_1"), nullptr);        // names match exactly
  EXPECT_EQ(data->GetAnimDataList("Monster_2010"), nullptr);  // ours, but left out of the document
}

// The entry without id and nameHash is accepted, and both read as 0.
TEST(AnimDataClassTest, AStateLackingAFieldKeepsItsDefault) {
  const auto data = AnimDataClass::FromJson(R"({"Monster_2010": [{"name": "attack"}]})");
  ASSERT_TRUE(data);
  const auto& state = data->GetAnimDataList("Monster_2010")->at(0);
  EXPECT_EQ(state.id, 0);
  EXPECT_EQ(state.nameHash, 0);
  EXPECT_EQ(state.name, "attack");
}

struct BadCase {
  const char* document;
  // The start of the expected error line; more text may follow it.
  const char* logged;
};

TEST(AnimDataClassTest, ABadDocumentIsLoggedAndGivesNothing) {
  // Bytes count from 1: in the first case byte 22 is the brace after the trailing comma. Entries
  // count from 0, so the 5 in second place is entry 1. 4294967296 is 2 to the power of 32, too
  // large for 32 bits.
  const BadCase cases[] = {
      {R"({"Hero_1": [{"id": 1,}]})", "Data/ANIMDATA: not valid JSON at byte 22"},
      {"", "Data/ANIMDATA: not valid JSON at byte 1"},
      {"[1, 2]", "Data/ANIMDATA: the document is not a JSON object"},
      {R"({"Hero_1": {"id": 1}})", "Data/ANIMDATA: Hero_1 is not a list"},
      {R"({"Hero_1": [{"id": 1}, 5]})", "Data/ANIMDATA: Hero_1 entry 1 is not an object"},
      {R"({"Hero_1": [{"id": "1"}]})", "Data/ANIMDATA: Hero_1 entry 0 field id is not a 32-bit integer"},
      {R"({"Hero_1": [{"nameHash": 4294967296}]})",
       "Data/ANIMDATA: Hero_1 entry 0 field nameHash is not a 32-bit integer"},
      {R"({"Hero_1": [{"id": 1e30}]})", "Data/ANIMDATA: Hero_1 entry 0 field id is not a 32-bit integer"},
      {R"({"Hero_1": [{"name": 5}]})", "Data/ANIMDATA: Hero_1 entry 0 field name is not a text"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.document);
    // New for each case, so the count of one error below is that case's own.
    LogCapture log;
    EXPECT_FALSE(AnimDataClass::FromJson(c.document));
    ASSERT_EQ(log.errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(log.errors[0].rfind(c.logged, 0), 0u) << log.errors[0];
  }
}

TEST(AnimDataClassTest, LoadReadsTheResource) {
  const std::filesystem::path root = riftguard::testing::UniqueTempPath("rg-tables-animdata");
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Data");
  {
    // Lives in an inner block, so the app is gone before its folder is deleted.
    testing::HeadlessApp app(root, "animdata");
    LogCapture log;
    // The file is not there yet. The same app finds it once it is written, so a failed load does
    // not stick.
    EXPECT_FALSE(AnimDataClass::Load());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"资源加载内容出错：Data/ANIMDATA"}));
    std::ofstream(root / "Data" / "ANIMDATA.txt") << kDocument;
    const auto data = AnimDataClass::Load();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetAnimDataList("Monster_1010")->at(0).name, "dead");
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace riftguard
