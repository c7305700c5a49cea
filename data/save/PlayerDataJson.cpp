/*
 * Turns a PlayerData record into the indented JSON text of a save and reads such a text back.
 * Writing builds an ordered object, with one small function per nested record type. Reading parses
 * the whole text first, then a MemberReader looks up each known member by name and copies it into
 * a new record, stopping at the first that does not fit. Both directions take member names from S,
 * so a new field needs a line in the writer and one in the matching reader. Nested readers share
 * the caller's error string and extend the path that messages quote.
 */
#include "data/save/PlayerDataJson.h"

#include <cstdint>
#include <limits>

#include "engine/core/files/JsonText.h"
#include "data/save/S.h"

namespace riftguard {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

ordered_json HeroToJson(const HerosData& hero) {
  // ordered_json keeps insertion order, so the order of these assignments is the order of the
  // members in the file.
  ordered_json j = ordered_json::object();
  j[S::hero_id] = hero.hero_id;
  j[S::hero_level] = hero.hero_level;
  j[S::bigmove_skill] = hero.bigmove_skill;
  j[S::passive_skill] = hero.passive_skill;
  j[S::equip_skills] = hero.equip_skills;
  return j;
}

ordered_json SkillToJson(const SkillsData& skill) {
  ordered_json j = ordered_json::object();
  j[S::skill_id] = skill.skill_id;
  j[S::skill_level] = skill.skill_level;
  j[S::piece_count] = skill.piece_count;
  return j;
}

ordered_json GoldMineToJson(const GoldMineData& mine) {
  ordered_json j = ordered_json::object();
  j[S::chapter_id] = mine.chapter_id;
  j[S::record_date] = mine.record_date;
  return j;
}

// Starts from an explicit array so that an empty list is written as [] and not as null, which is
// what a default-constructed JSON value would give.
template <class Record, class ToJson>
ordered_json ListToJson(const std::vector<Record>& list, ToJson toJson) {
  ordered_json array = ordered_json::array();
  for (const Record& record : list) array.push_back(toJson(record));
  return array;
}

// Reads the members of one JSON object, remembering the first one that does
// not fit. `where` names the object in messages ("skills[2]").
class MemberReader {
 public:
  // Keeps references to the object and the error string, so both must outlive the reader. For a
  // nested object `where` has to end in "." because member names are appended to it directly.
  MemberReader(const json& object, std::string where, std::string& error)
      : m_object(object), m_where(std::move(where)), m_error(error) {}

  // An absent member counts as success and leaves `out` alone, which is how defaults survive.
  // Unlike in Text and List, null is a misfit here, and so is a float such as 3.0.
  bool Int(std::string_view name, std::int32_t& out) {
    const json* value = Find(name);
    if (!value) return true;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The unsigned case comes first because is_number_integer() is true for unsigned values too,
    // and one above the 64-bit signed range would change its value when read as int64. For
    // example, 2147483648 is compared unsigned with 2147483647 and refused.
    if (value->is_number_unsigned()) {
      const auto number = value->get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(kMax)) return Fail(name, "is outside the 32-bit range");
      out = static_cast<std::int32_t>(number);
      return true;
    }
    // Parsed text gets here with negative numbers, since the parser stores the others as unsigned.
    if (value->is_number_integer()) {
      const auto number = value->get<std::int64_t>();
      if (number < kMin || number > kMax) return Fail(name, "is outside the 32-bit range");
      out = static_cast<std::int32_t>(number);
      return true;
    }
    return Fail(name, "is not a whole number");
  }

  bool Bool(std::string_view name, bool& out) {
    const json* value = Find(name);
    if (!value) return true;
    // Numbers are not converted: 0 or 1 in place of false or true is a misfit.
    if (!value->is_boolean()) return Fail(name, "is not true or false");
    out = value->get<bool>();
    return true;
  }

  // null stands for an empty text.
  bool Text(std::string_view name, std::string& out) {
    const json* value = Find(name);
    // Null leaves by the same path as an absent member, so `out` keeps the value it came with.
    if (!value || value->is_null()) return true;
    if (!value->is_string()) return Fail(name, "is not a text");
    out = value->get<std::string>();
    return true;
  }

  // null stands for an empty list.
  template <class Record, class ReadRecord>
  bool List(std::string_view name, std::vector<Record>& out, ReadRecord readRecord) {
    const json* value = Find(name);
    if (!value || value->is_null()) return true;
    if (!value->is_array()) return Fail(name, "is not a list");
    // A list in the document replaces whatever the new record held instead of adding to it. Absent
    // and null lists return before this point.
    out.clear();
    out.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
      const json& element = (*value)[i];
      // With an empty m_where, name "skills" and i = 2 this gives "skills[2]". The nested reader
      // gets "skills[2]." and so reports a bad level as member "skills[2].skill_level".
      const std::string elementName = m_where + std::string(name) + "[" + std::to_string(i) + "]";
      if (!element.is_object()) {
        m_error = elementName + " is not an object";
        return false;
      }
      // A new record for each element, so that a member it lacks gets the default and not the
      // previous element's value.
      Record record;
      MemberReader reader(element, elementName + ".", m_error);
      // The nested reader has already written the shared error, so nothing is added here. `out`
      // then holds only the elements before the bad one, and ParseSaveText discards the whole
      // record.
      if (!readRecord(reader, record)) return false;
      out.push_back(std::move(record));
    }
    return true;
  }

 private:
  // The pointer refers into the parsed document and is valid only while that document lives
  // unchanged.
  const json* Find(std::string_view name) const {
    const auto found = m_object.find(name);
    return found == m_object.end() ? nullptr : &*found;
  }
  // Always returns false, so a caller can record the problem and give up in one statement.
  bool Fail(std::string_view name, std::string_view problem) {
    m_error = "member \"" + m_where + std::string(name) + "\" " + std::string(problem);
    return false;
  }

  const json& m_object;
  std::string m_where;
  std::string& m_error;
};

// The && chain stops at the first misfit, which keeps its message from being overwritten by a
// later one. The order of checks is the order written here, not the order in the document.
bool ReadHero(MemberReader& r, HerosData& hero) {
  return r.Int(S::hero_id, hero.hero_id) && r.Int(S::hero_level, hero.hero_level) &&
         r.Int(S::bigmove_skill, hero.bigmove_skill) && r.Int(S::passive_skill, hero.passive_skill) &&
         r.Text(S::equip_skills, hero.equip_skills);
}

bool ReadSkill(MemberReader& r, SkillsData& skill) {
  return r.Int(S::skill_id, skill.skill_id) && r.Int(S::skill_level, skill.skill_level) &&
         r.Int(S::piece_count, skill.piece_count);
}

bool ReadGoldMine(MemberReader& r, GoldMineData& mine) {
  return r.Int(S::chapter_id, mine.chapter_id) && r.Text(S::record_date, mine.record_date);
}

}  // namespace

ordered_json PlayerDataToJson(const PlayerData& data) {
  ordered_json j = ordered_json::object();
  j[S::id] = data.id;
  j[S::ppw] = data.ppw;
  j[S::nickname] = data.nickname;
  j[S::gold] = data.gold;
  j[S::chapter] = data.chapter;
  j[S::today_lottery_count] = data.today_lottery_count;
  j[S::today_firstwin_count] = data.today_firstwin_count;
  j[S::collect_goldmine_date] = data.collect_goldmine_date;
  j[S::firstwin_date] = data.firstwin_date;
  j[S::current_heroid] = data.current_heroid;
  j[S::guide_id] = data.guide_id;
  j[S::heros] = ListToJson(data.heros, HeroToJson);
  j[S::skills] = ListToJson(data.skills, SkillToJson);
  j[S::goldmines] = ListToJson(data.goldmines, GoldMineToJson);
  j[S::endless_best_wave] = data.endless_best_wave;
  j[S::endless_gold_today] = data.endless_gold_today;
  j[S::endless_gold_date] = data.endless_gold_date;
  return j;
}

std::string ToSaveText(const PlayerData& data) {
  // A text that is not valid UTF-8 (say, a mangled nickname) must not stop
  // the save: its bad bytes become U+FFFD instead.
  return PlayerDataToJson(data).dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<PlayerData> ParseSaveText(std::string_view text, std::string& error) {
  const std::optional<json> document = engine::ParseJson(text, error);
  if (!document) return std::nullopt;
  // A bare list or number is valid JSON and passes the parser, so the top-level type needs its own
  // check before members are looked up.
  if (!document->is_object()) {
    error = "the document is not a JSON object";
    return std::nullopt;
  }
  PlayerData data;
  // Borrows the document, which therefore has to stay alive until the chain below has finished.
  MemberReader r(*document, "", error);
  const bool fits = r.Int(S::id, data.id) && r.Text(S::ppw, data.ppw) && r.Text(S::nickname, data.nickname) &&
                    r.Int(S::gold, data.gold) && r.Int(S::chapter, data.chapter) &&
                    r.Int(S::today_lottery_count, data.today_lottery_count) &&
                    r.Bool(S::today_firstwin_count, data.today_firstwin_count) &&
                    r.Text(S::collect_goldmine_date, data.collect_goldmine_date) &&
                    r.Text(S::firstwin_date, data.firstwin_date) && r.Int(S::current_heroid, data.current_heroid) &&
                    r.Int(S::guide_id, data.guide_id) && r.List(S::heros, data.heros, ReadHero) &&
                    r.List(S::skills, data.skills, ReadSkill) && r.List(S::goldmines, data.goldmines, ReadGoldMine) &&
                    r.Int(S::endless_best_wave, data.endless_best_wave) &&
                    r.Int(S::endless_gold_today, data.endless_gold_today) &&
                    r.Text(S::endless_gold_date, data.endless_gold_date);
  // Some fields may already be filled at this point; returning nothing keeps a half-read record
  // from the caller.
  if (!fits) return std::nullopt;
  return data;
}

}  // namespace riftguard
