#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace riftguard {

// The records of the save document. Member names are the document's member
// names and their order is the order in which they are written.

struct HerosData {
  std::int32_t hero_id = 0;
  std::int32_t hero_level = 0;
  std::int32_t bigmove_skill = 0;  // 0: none equipped
  std::int32_t passive_skill = 0;  // 0: none equipped
  std::string equip_skills;        // skill ids in slot order, ";" between them
  bool operator==(const HerosData&) const = default;
};

struct SkillsData {
  std::int32_t skill_id = 0;
  std::int32_t skill_level = 0;
  std::int32_t piece_count = 0;
  bool operator==(const SkillsData&) const = default;
};

struct GoldMineData {
  std::int32_t chapter_id = 0;
  std::string record_date;  // UTC date text from which the stored gold counts
  bool operator==(const GoldMineData&) const = default;
};

struct PlayerData {
  std::int32_t id = 0;
  std::string ppw;
  std::string nickname;
  std::int32_t gold = 0;
  std::int32_t chapter = 0;
  std::int32_t today_lottery_count = 0;
  bool today_firstwin_count = false;
  std::string collect_goldmine_date;  // next reset of today_lottery_count
  std::string firstwin_date;          // next reset of today_firstwin_count
  std::int32_t current_heroid = 0;
  std::int32_t guide_id = 0;
  std::vector<HerosData> heros;
  std::vector<SkillsData> skills;
  std::vector<GoldMineData> goldmines;
  // The endless rift; a save from before it has none of these.
  std::int32_t endless_best_wave = 0;   // the furthest wave a rift run reached
  std::int32_t endless_gold_today = 0;  // rift gold paid since the last daily reset
  std::string endless_gold_date = "2024/11/18 00:00:00";  // next reset of endless_gold_today; past when absent
  bool operator==(const PlayerData&) const = default;
};

}  // namespace riftguard
