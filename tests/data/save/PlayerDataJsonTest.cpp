/*
 * Checks the JSON form of the player save: the default document, the indented text written by
 * ToSaveText and the reading done by ParseSaveText. ExpectedDefault spells out the default record
 * by hand, so the embedded document, the asset file and the parser are held against an independent
 * copy. Reading is lenient about order, absent, null and unknown members, but strict about types
 * and ranges, and a refusal names the place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/S.h"

namespace riftguard {
namespace {

// Any change to the default document has to be repeated here and in the asset file, or the first
// two tests fail.
PlayerData ExpectedDefault() {
  PlayerData d;
  d.id = 10051;
  d.ppw = "riftguard";
  d.nickname = "昵称";
  d.gold = 0;
  d.chapter = 1;
  d.today_lottery_count = 0;
  d.today_firstwin_count = false;
  d.collect_goldmine_date = "2024/11/18 00:00:00";
  d.firstwin_date = "2024/11/18 11:30:00";
  d.current_heroid = 1;
  d.guide_id = 1;
  d.heros = {{1, 1, 4, 0, "1001;1013;1007"}};
  // Each entry is skill_id, skill_level, piece_count, in that order.
  d.skills = {{4, 1, 0}, {1001, 1, 0}, {1007, 1, 0}, {1013, 1, 0}};
  d.goldmines = {{3, "9999/12/30 11:28:00"}};
  d.endless_best_wave = 0;
  d.endless_gold_today = 0;
  d.endless_gold_date = "2024/11/18 00:00:00";
  return d;
}

PlayerData Parse(std::string_view text) {
  std::string error;
  const std::optional<PlayerData> data = ParseSaveText(text, error);
  // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
  // value. After a failure the caller goes on with a default record instead of dereferencing an
  // empty optional.
  EXPECT_TRUE(data) << error;
  return data.value_or(PlayerData{});
}

TEST(PlayerDataJsonTest, DefaultDocumentHoldsANewPlayersSave) {
  EXPECT_EQ(Parse(kDefaultPlayerDataText), ExpectedDefault());
  // One line of compact JSON with the members in field order.
  EXPECT_EQ(PlayerDataToJson(ExpectedDefault()).dump(), kDefaultPlayerDataText);
  EXPECT_EQ(ExpectedDefault().ppw.size(), 9u);
}

TEST(PlayerDataJsonTest, FirstLaunchCopyIsTheDefaultDocument) {
  // RG_ASSETS lets the test run from another working directory; without it the path is relative to
  // the current one.
  const char* root = std::getenv("RG_ASSETS");
  std::ifstream in(std::string(root ? root : "assets") + "/PLAYER_DATA.txt", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, kDefaultPlayerDataText);
}

TEST(PlayerDataJsonTest, SaveTextIsIndentedInFieldOrderAndReadsBack) {
  PlayerData data = ExpectedDefault();
  // The largest 32-bit signed value, to show that the upper limit itself survives the round trip.
  data.gold = 2'147'483'647;
  data.today_lottery_count = -3;
  data.today_firstwin_count = true;
  data.nickname = "名 \"quoted\" \\ name";
  // Skill 1013 is already in the list. The equality check below requires both entries to come
  // back, so duplicates are neither merged nor dropped.
  data.skills.push_back({1013, 7, 12});
  data.heros.clear();
  const std::string text = ToSaveText(data);

  EXPECT_EQ(Parse(text), data);
  // Root members one per line, in field order, with nothing else before them.
  std::vector<std::string> rootLines;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last line may lack a newline: find then gives npos, min turns it into the text size, and
    // the next start lies past the end, which stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    // Two spaces and a quote occur only at the root indent, as deeper members have a further space
    // where the quote would be. For `  "id": 10051` the closing quote is at 5, so substr(3, 2)
    // gives "id".
    if (line.starts_with("  \"")) rootLines.push_back(line.substr(3, line.find('"', 3) - 3));
    start = end + 1;
  }
  EXPECT_EQ(rootLines, (std::vector<std::string>{"id", "ppw", "nickname", "gold", "chapter", "today_lottery_count",
                                                 "today_firstwin_count", "collect_goldmine_date", "firstwin_date",
                                                 "current_heroid", "guide_id", "heros", "skills", "goldmines",
                                                 "endless_best_wave", "endless_gold_today", "endless_gold_date"}));
  EXPECT_NE(text.find("\"heros\": []"), std::string::npos);
  EXPECT_LT(text.find("\"skill_id\": 4,\n"), text.find("\"skill_level\": 1,"));
}

// Null lists and strings count as absent and keep their defaults, the unknown member is skipped
// with its contents, and the skill without a level reads as level 0.
TEST(PlayerDataJsonTest, ReadsMembersInAnyOrderAndKeepsDefaultsForAbsentOnes) {
  const PlayerData data = Parse(
      " {\n\t\"skills\" : [ {\"piece_count\": 2, \"skill_id\": 9} ], \"gold\": 5, \"future_member\": {\"a\": [1]},"
      " \"nickname\": null, \"goldmines\": null }  ");
  PlayerData expected;
  expected.gold = 5;
  expected.skills = {{9, 0, 2}};
  EXPECT_EQ(data, expected);
  EXPECT_EQ(Parse("{}"), PlayerData{});
  EXPECT_EQ(Parse("\xEF\xBB\xBF{\"id\": 3}").id, 3);  // a byte-order mark written by another tool
}

// The three oversized gold values are one above the 32-bit maximum, one below the minimum, and the
// 64-bit unsigned maximum, which would become -1 if it were narrowed unchecked. Errors inside
// lists carry the index, as in skills[1].skill_level, where entry 0 is valid.
TEST(PlayerDataJsonTest, RefusesWhatIsNotASaveAndSaysWhere) {
  struct Case {
    const char* text;
    const char* where;
  };
  for (const Case& c : std::vector<Case>{
           {"", "byte"},
           {"{\"id\": 1, \"gold\": ", "byte"},
           {"not json", "byte"},
           {"[1, 2]", "not a JSON object"},
           {"\"text\"", "not a JSON object"},
           {"null", "not a JSON object"},
           {"{\"gold\": \"100\"}", "\"gold\""},
           {"{\"gold\": 1.5}", "\"gold\""},
           {"{\"gold\": 2147483648}", "\"gold\""},
           {"{\"gold\": -2147483649}", "\"gold\""},
           {"{\"gold\": 18446744073709551615}", "\"gold\""},
           {"{\"today_firstwin_count\": 0}", "\"today_firstwin_count\""},
           {"{\"nickname\": 7}", "\"nickname\""},
           {"{\"heros\": {}}", "\"heros\""},
           {"{\"skills\": [1]}", "skills[0]"},
           {"{\"skills\": [{\"skill_id\": 1}, {\"skill_level\": true}]}", "skills[1].skill_level"},
           {"{\"goldmines\": [{\"record_date\": 20241118}]}", "goldmines[0].record_date"},
           {"{\"heros\": [{\"equip_skills\": [1001]}]}", "heros[0].equip_skills"},
       }) {
    std::string error;
    EXPECT_FALSE(ParseSaveText(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
  }
}

// 0xC3 opens a two-byte UTF-8 sequence, but a space follows it. Saving must replace that single
// byte with U+FFFD (EF BF BD) and keep the space, rather than fail and lose the whole save.
TEST(PlayerDataJsonTest, MangledTextStillSaves) {
  PlayerData data;
  data.nickname = "bad \xC3 byte";
  const std::string text = ToSaveText(data);
  EXPECT_EQ(Parse(text).nickname, "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace riftguard
