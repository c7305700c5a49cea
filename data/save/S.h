/*
 * Holds the fixed names that the save code uses as JSON keys for both writing and reading,
 * followed by a few animation state names. The key values are part of the file format: after a
 * change, the reader would treat the old member as unknown and the new one as absent, so the
 * stored value would be dropped without an error.
 */
#pragma once
#include <string_view>

namespace riftguard {

// Names of the save document's members (each constant spelled like its
// value), and the model animation states that share the same table of names.
struct S {
  static constexpr std::string_view id = "id";
  static constexpr std::string_view ppw = "ppw";
  static constexpr std::string_view nickname = "nickname";
  static constexpr std::string_view gold = "gold";
  static constexpr std::string_view chapter = "chapter";
  static constexpr std::string_view today_lottery_count = "today_lottery_count";
  // Stored as true or false, despite the name; the reader refuses a number.
  static constexpr std::string_view today_firstwin_count = "today_firstwin_count";
  static constexpr std::string_view collect_goldmine_date = "collect_goldmine_date";
  static constexpr std::string_view firstwin_date = "firstwin_date";
  static constexpr std::string_view current_heroid = "current_heroid";
  static constexpr std::string_view guide_id = "guide_id";
  // The list whose entries use the five names after it. The spelling is the one in the file.
  static constexpr std::string_view heros = "heros";
  static constexpr std::string_view hero_id = "hero_id";
  static constexpr std::string_view hero_level = "hero_level";
  static constexpr std::string_view bigmove_skill = "bigmove_skill";
  static constexpr std::string_view passive_skill = "passive_skill";
  // Read and written as one text, not as a JSON list.
  static constexpr std::string_view equip_skills = "equip_skills";
  // Its entries use the next three names.
  static constexpr std::string_view skills = "skills";
  static constexpr std::string_view skill_id = "skill_id";
  static constexpr std::string_view skill_level = "skill_level";
  static constexpr std::string_view piece_count = "piece_count";
  // Its entries use chapter_id and record_date.
  static constexpr std::string_view goldmines = "goldmines";
  static constexpr std::string_view chapter_id = "chapter_id";
  static constexpr std::string_view record_date = "record_date";
  // From here to endless_gold_date the names belong to the top-level object again.
  static constexpr std::string_view endless_best_wave = "endless_best_wave";
  static constexpr std::string_view endless_gold_today = "endless_gold_today";
  static constexpr std::string_view endless_gold_date = "endless_gold_date";

  // The animation states begin here; the save reader and writer use none of them.
  static constexpr std::string_view walk = "walk";
  static constexpr std::string_view win = "win";
  static constexpr std::string_view lose = "lose";
  static constexpr std::string_view dead = "dead";
  static constexpr std::string_view relive = "relive";
  static constexpr std::string_view hit = "hit";
  static constexpr std::string_view generalTransform = "generalTransform";
};

}  // namespace riftguard
