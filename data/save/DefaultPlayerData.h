#pragma once
#include <string_view>

namespace riftguard {

// A new player's save, also written over the save when the shell asks for a
// clean start. assets/PLAYER_DATA.txt holds the same text for the first
// launch copy.
inline constexpr std::string_view kDefaultPlayerDataText =
    R"({"id":10051,"ppw":"riftguard","nickname":"昵称","gold":0,"chapter":1,"today_lottery_count":0,)"
    R"("today_firstwin_count":false,"collect_goldmine_date":"2024/11/18 00:00:00",)"
    R"("firstwin_date":"2024/11/18 11:30:00","current_heroid":1,"guide_id":1,)"
    R"("heros":[{"hero_id":1,"hero_level":1,"bigmove_skill":4,"passive_skill":0,"equip_skills":"1001;1013;1007"}],)"
    R"("skills":[{"skill_id":4,"skill_level":1,"piece_count":0},{"skill_id":1001,"skill_level":1,"piece_count":0},)"
    R"({"skill_id":1007,"skill_level":1,"piece_count":0},{"skill_id":1013,"skill_level":1,"piece_count":0}],)"
    R"("goldmines":[{"chapter_id":3,"record_date":"9999/12/30 11:28:00"}],)"
    R"("endless_best_wave":0,"endless_gold_today":0,"endless_gold_date":"2024/11/18 00:00:00"})";

}  // namespace riftguard
