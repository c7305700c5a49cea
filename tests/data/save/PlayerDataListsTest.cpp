/*
 * Runs one set of typed tests over the hero, skill and gold mine lists of the player data, then
 * one test of harvesting the mines. Each adapter struct maps the same static calls onto the list's
 * own functions in PlayerDataClass, so a test body needs only TypeParam. The lists live in the
 * store that outlives a test; set-up therefore reloads the default document, empties the list
 * under test and records the key of each notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/DateText.h"
#include "data/save/S.h"
#include "tests/data/save/SaveTestSupport.h"

namespace riftguard {
namespace {

using testing::SaveFixture;

// The three lists behave alike; `tag` tells records with the same id apart.
struct HeroList {
  using Record = HerosData;
  static constexpr std::string_view kKey = S::heros;
  // The tag travels in hero_level, where Tag reads it back. The other members are the same for all
  // records, so two records with one id differ by the tag alone.
  static Record Make(std::int32_t id, std::int32_t tag) { return {id, tag, 0, 0, "1001"}; }
  static std::int32_t Tag(const Record& r) { return r.hero_level; }
  static std::vector<Record>& All() { return PlayerDataClass::GetAllHerosData(); }
  static Record* One(std::int32_t id) { return PlayerDataClass::GetOneHerosData(id); }
  static bool Contains(std::int32_t id) { return PlayerDataClass::IfContainsHeroData(id); }
  static void Add(Record r) { PlayerDataClass::AddHerosData(std::move(r)); }
  static void Remove(const Record& r) { PlayerDataClass::RemoveHerosData(r); }
  static void Change(const Record& r) { PlayerDataClass::ChangeHerosData(r); }
};

struct SkillList {
  using Record = SkillsData;
  static constexpr std::string_view kKey = S::skills;
  static Record Make(std::int32_t id, std::int32_t tag) { return {id, tag, 0}; }
  static std::int32_t Tag(const Record& r) { return r.skill_level; }
  static std::vector<Record>& All() { return PlayerDataClass::GetAllSkillsData(); }
  static Record* One(std::int32_t id) { return PlayerDataClass::GetOneSkillsData(id); }
  static bool Contains(std::int32_t id) { return PlayerDataClass::IfContainsSkillData(id); }
  static void Add(Record r) { PlayerDataClass::AddSkillsData(std::move(r)); }
  static void Remove(const Record& r) { PlayerDataClass::RemoveSkillsData(r); }
  static void Change(const Record& r) { PlayerDataClass::ChangeSkillsData(r); }
};

struct GoldMineList {
  using Record = GoldMineData;
  static constexpr std::string_view kKey = S::goldmines;
  // A gold mine has no level to carry the tag, so it is written as the date text: Make(5, 3)
  // stores "3" and Tag turns it back into 3.
  static Record Make(std::int32_t id, std::int32_t tag) { return {id, std::to_string(tag)}; }
  static std::int32_t Tag(const Record& r) { return std::stoi(r.record_date); }
  static std::vector<Record>& All() { return PlayerDataClass::GetAllGoldMineData(); }
  static Record* One(std::int32_t id) { return PlayerDataClass::GetOneGoldMineData(id); }
  static bool Contains(std::int32_t id) { return PlayerDataClass::IfContainsGoldMineData(id); }
  static void Add(Record r) { PlayerDataClass::AddGoldMineData(std::move(r)); }
  static void Remove(const Record& r) { PlayerDataClass::RemoveGoldMineData(r); }
  static void Change(const Record& r) { PlayerDataClass::ChangeGoldMineData(r); }
};

template <class List>
class PlayerDataListsTest : public SaveFixture {
 protected:
  using Record = typename List::Record;
  // The callbacks keep a reference to this vector. The base TearDown removes them before the
  // member is destroyed.
  std::vector<std::string> calls;
  // Also follow the other lists' keys: a list operation notifies its own key only.
  void SetUp() override {
    // Must come before the clear below: it loads the default document, which would fill the list
    // again.
    SaveFixture::SetUp();
    for (std::string_view key : {S::heros, S::skills, S::goldmines}) Listen(key, calls, std::string(key));
    // Emptied through the vector itself, not through Remove, so no notification is recorded and
    // the tests count from zero.
    List::All().clear();
  }
  std::vector<std::int32_t> Tags() const {
    std::vector<std::int32_t> tags;
    for (const Record& r : List::All()) tags.push_back(List::Tag(r));
    return tags;
  }
  std::vector<std::string> Notified(std::size_t times) const {
    return std::vector<std::string>(times, std::string(List::kKey));
  }
};

using ListKinds = ::testing::Types<HeroList, SkillList, GoldMineList>;
TYPED_TEST_SUITE(PlayerDataListsTest, ListKinds);

TYPED_TEST(PlayerDataListsTest, AddAppendsEvenASecondWithTheSameIdAndLookupsTakeTheFirst) {
  TypeParam::Add(TypeParam::Make(5, 1));
  TypeParam::Add(TypeParam::Make(6, 2));
  TypeParam::Add(TypeParam::Make(5, 3));
  EXPECT_EQ(this->Tags(), (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_NE(TypeParam::One(5), nullptr);
  EXPECT_EQ(TypeParam::Tag(*TypeParam::One(5)), 1);
  EXPECT_TRUE(TypeParam::Contains(6));
  EXPECT_FALSE(TypeParam::Contains(7));
  EXPECT_EQ(TypeParam::One(7), nullptr);
  EXPECT_EQ(this->calls, this->Notified(3));
}

TYPED_TEST(PlayerDataListsTest, ChangeReplacesTheFirstWithTheIdAndAlwaysNotifies) {
  TypeParam::Add(TypeParam::Make(5, 1));
  TypeParam::Add(TypeParam::Make(5, 2));
  // Drops the two entries made by Add, so Notified(2) below counts the Change calls alone, the one
  // that matched nothing included.
  this->calls.clear();
  TypeParam::Change(TypeParam::Make(5, 9));
  TypeParam::Change(TypeParam::Make(8, 7));  // no such id: nothing replaced
  EXPECT_EQ(this->Tags(), (std::vector<std::int32_t>{9, 2}));
  EXPECT_EQ(this->calls, this->Notified(2));

  // The records handed out are the live ones: edit in place, then Change.
  TypeParam::Change(*TypeParam::One(5));
  // The record passed in was the stored element itself, so replacing it with itself must leave
  // both tags alone.
  EXPECT_EQ(this->Tags(), (std::vector<std::int32_t>{9, 2}));
}

TYPED_TEST(PlayerDataListsTest, RemoveTakesOutOnlyTheSameObject) {
  TypeParam::Add(TypeParam::Make(5, 1));
  TypeParam::Add(TypeParam::Make(5, 2));
  this->calls.clear();
  // A copy by value has another address than element 1. Remove goes by identity, not by equal
  // members, so the list must keep both records.
  const typename TypeParam::Record copy = TypeParam::All()[1];
  TypeParam::Remove(copy);  // equal, but not the stored record
  EXPECT_EQ(this->Tags(), (std::vector<std::int32_t>{1, 2}));
  TypeParam::Remove(TypeParam::All()[1]);
  EXPECT_EQ(this->Tags(), (std::vector<std::int32_t>{1}));
  TypeParam::Remove(*TypeParam::One(5));
  EXPECT_TRUE(TypeParam::All().empty());
  // Three Remove calls give three notifications, although the first took nothing out.
  EXPECT_EQ(this->calls, this->Notified(3));
}

class HarvestTest : public SaveFixture {};

TEST_F(HarvestTest, EveryMineRestartsAtTheCurrentUtcMoment) {
  PlayerDataClass::AddGoldMineData({5, "2024/11/18 00:00:00"});
  std::vector<std::string> calls;
  // Registered after the Add above, so the single call expected at the end is the harvest's: one
  // notification for the whole list, not one for each mine.
  Listen(S::goldmines, calls, "goldmines");
  app.Frames(90);  // the headless clock moves with the frames
  PlayerDataClass::HarvestAllGoldMines();
  const std::string now = ToDateText(app.World().GetTime().UtcNow());
  // The clock starts at 00:00:00, so the literal shows that it moved; comparing the mines with
  // `now` alone would also pass on a stopped clock.
  EXPECT_EQ(now, "2025/01/01 00:00:01");
  // This fixture does not empty the list: one mine comes from the default document and one from
  // the Add above.
  ASSERT_EQ(PlayerDataClass::GetAllGoldMineData().size(), 2u);
  for (const GoldMineData& mine : PlayerDataClass::GetAllGoldMineData()) EXPECT_EQ(mine.record_date, now);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace riftguard
