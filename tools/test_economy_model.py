#!/usr/bin/env python3
"""The economy model's arithmetic on a small game folder written here.

    python3 -m unittest discover -s tools -p test_economy_model.py
"""
import json
import os
import tempfile
import unittest

import economy_model as model


def write_table(folder, name, columns, rows):
    lines = ["\t".join(columns), "\t".join(["int"] * len(columns)), "note"]
    lines += ["\t".join(str(cell) for cell in row) for row in rows]
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_game(root, repeat_percent=20):
    tables = os.path.join(root, "assets", "Tables")
    os.makedirs(tables)
    os.makedirs(os.path.join(root, "base"))
    os.makedirs(os.path.join(root, "meta"))
    with open(os.path.join(root, "base", "Config.h"), "w") as f:
        f.write(f"static constexpr std::int32_t RepeatLevelGoldPercent = {repeat_percent};\n")
    with open(os.path.join(root, "meta", "CollegeDraw.h"), "w") as f:
        f.write("inline constexpr std::int32_t SingleDrawNeedGoldCount = 100;\n"
                "inline constexpr std::int32_t TenDrawNeedGoldCount = 900;\n"
                "inline constexpr std::int32_t SingleDrawFreeTimes = 2;\n")
    # Stage 1 pays 100, stage 2 pays 50 and has a mine of 10 gold a minute up to 30.
    write_table(tables, "StageData", ["Id", "BaseRange", "BaseHp", "BaseReadOut", "GoldBonus", "HasGoldMine",
                                      "GoldOutput", "GoldCycle", "GoldLimit"],
                [[1, 1, 1, 1, 100, 0, 0, 0, 0], [2, 1, 1, 1, 50, 1, 10, 60, 30]])
    write_table(tables, "Turns", ["Id", "FirstStage", "LastStage", "DrawPoolId", "SkillOdds", "SkillTalentOdds",
                                  "DebrisLower", "DebrisUpper"], [[1, 1, 99, 1, 3, 1, 2, 4]])
    # Half of the skills are 11 (rank 0), half 12 (rank 1); every talent is 21, of skill 11.
    write_table(tables, "DrawPool", ["Id", "SkillRank0Pool", "SkillRank1Pool", "SkillRank2Pool", "SkillRank3Pool",
                                     "SkillRate", "SkillTalentRank0Pool", "SkillTalentRank1Pool",
                                     "SkillTalentRank2Pool", "SkillTalentRank3Pool", "SkillTalentRate"],
                [[1, "11", "12", "", "", "1,1,0,0", "21", "", "", "", "1,0,0,0"]])
    write_table(tables, "SkillData", ["Id", "Type", "Rank", "PreID", "UpgradeLevelMax"],
                [[11, 1, 0, 0, 3], [12, 1, 1, 0, 3], [21, 4, 0, 11, 0]])
    write_table(tables, "SkillLevel", ["SkillId", "Level"], [[11, 1], [11, 2], [11, 3], [12, 1]])
    write_table(tables, "SkillRank", ["Rank", "Level", "UpgradeNeedDebris", "UpgradeNeedGold"],
                [[0, 1, 3, 10], [0, 2, 6, 20], [0, 3, 9999, 0]])
    write_table(tables, "HeroData", ["Id", "Rank"], [[1, 1]])
    write_table(tables, "HeroRank", ["Rank", "Level", "UpgradeNeedGold"], [[1, 1, 40], [1, 2, 80], [1, 3, 0]])
    save = {"gold": 0, "chapter": 1, "current_heroid": 1,
            "heros": [{"hero_id": 1, "hero_level": 1}],
            "skills": [{"skill_id": 11, "skill_level": 1, "piece_count": 0}]}
    with open(os.path.join(root, "assets", "PLAYER_DATA.txt"), "w") as f:
        json.dump(save, f)


class EconomyModelTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        write_game(self.folder.name)
        self.rules = model.Rules(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_victory_gold_by_first_clear_replay_and_first_win(self):
        cases = [(1, True, False, 100), (1, False, False, 20), (1, True, True, 200), (1, False, True, 40),
                 (2, False, False, 10)]
        for stage, first, first_of_day, gold in cases:
            with self.subTest(stage=stage, first=first, first_of_day=first_of_day):
                self.assertEqual(self.rules.victory_gold(stage, first, first_of_day), gold)

    def test_the_replay_share_is_read_from_the_code(self):
        other = tempfile.TemporaryDirectory()
        self.addCleanup(other.cleanup)
        write_game(other.name, repeat_percent=50)
        self.assertEqual(model.Rules(other.name).victory_gold(1, False, False), 50)

    def test_a_collection_counts_the_filling_since_the_stage_was_won_or_the_last_collection(self):
        # Playing around the clock: a minute of play is a minute of filling, one cycle.
        player = model.Player(self.rules, model.Pace(30, 24, 24))
        player.battle(True, 0)
        player.battle(False, 30)
        self.assertEqual(player.collect(30), 0, "won this minute")
        self.assertEqual(player.collect(31), 10)
        self.assertEqual(player.collect(32.5), 10, "a cycle and a half")
        self.assertEqual(player.collect(40), 30, "at its limit")

    def test_a_mine_fills_by_its_output_per_cycle_up_to_its_limit(self):
        cases = [(0, 0), (59, 0), (60, 10), (150, 20), (180, 30), (10 ** 6, 30)]
        for seconds, gold in cases:
            with self.subTest(seconds=seconds):
                self.assertEqual(self.rules.mine_yield(2, seconds), gold)
        self.assertEqual(self.rules.mine_yield(1, 10 ** 6), 0, "stage 1 has no mine")
        self.assertEqual(self.rules.mines_of(1), [])
        self.assertEqual(self.rules.mines_of(2), [2])

    def test_draw_chances_follow_odds_and_rates(self):
        chances, pieces = self.rules.draw_chances(1)
        self.assertAlmostEqual(chances[11], 0.75 * 0.5)
        self.assertAlmostEqual(chances[12], 0.75 * 0.5)
        self.assertAlmostEqual(chances[21], 0.25)
        self.assertAlmostEqual(sum(chances.values()), 1.0)
        self.assertEqual(pieces, 3)

    def test_a_talent_s_pieces_count_for_its_skill(self):
        self.assertEqual(self.rules.owner_of(21), 11)
        self.assertEqual(self.rules.owner_of(12), 12)
        pace = model.Pace(30, 1, 24)
        (_, per_draw, per_hour), _ = model.free_pieces_per_hour(self.rules, pace, 11)
        self.assertAlmostEqual(per_draw, (0.375 + 0.25) * 3)
        self.assertAlmostEqual(per_hour, per_draw * 2)
        self.rules.talent_pieces_to_skill = False
        (_, per_draw, _), _ = model.free_pieces_per_hour(self.rules, pace, 11)
        self.assertAlmostEqual(per_draw, 0.375 * 3)

    def test_expected_draws_make_the_first_copy_new_and_the_rest_pieces(self):
        player = model.Player(self.rules, model.Pace(30, 1, 24))
        player.draw(1)
        # 11 is owned: all its copies are pieces; 21 is new on its first copy only.
        self.assertAlmostEqual(player.pieces[11], 0.375 * 3)
        self.assertAlmostEqual(player.own_chance[21], 0.25)
        player.draw(1)
        self.assertAlmostEqual(player.pieces[11], 0.375 * 3 * 2 + 0.25 * 0.25 * 3)

    def test_income_per_hour_of_clearing_then_replaying(self):
        # Two battles a day (30 min each in one hour), one mine collection a day.
        clearing, replaying = model.income(self.rules, model.Pace(30, 1, 24), days=3)
        # Day 1: stage 1 (100, doubled) and stage 2 (50); the mine of stage 2, won that
        # minute, holds nothing yet.
        self.assertEqual(clearing["hours"], 1.0)
        self.assertEqual(clearing["victories"], 150)
        self.assertEqual(clearing["first win"], 100)
        self.assertEqual(clearing["mines"], 0)
        # Days 2 and 3: stage 2 replayed twice a day at 10, the first doubled, and the mine
        # full after a day (an hour of play stands for the day).
        self.assertEqual(replaying["hours"], 2.0)
        self.assertEqual(replaying["total per hour"], (10 + 10 + 10 + 30))

    def test_a_stage_waits_for_the_hero_level_it_needs(self):
        pace = model.Pace(30, 1, 24)
        # Stage 2 needs level 3: the first win's 200 buys levels 2 and 3 (40 + 80) before battle 2.
        self.rules.stage_levels = {2: 3}
        clearing, _ = model.income(self.rules, pace, days=1)
        self.assertEqual((clearing["victories"], clearing["hero gold"]), (150, 120))
        # Stage 2 needs level 4, which has no price: stage 1 is replayed (20 a win).
        self.rules.stage_levels = {2: 4}
        clearing, _ = model.income(self.rules, pace, days=2)
        self.assertEqual(clearing["victories"], 100 + 20 + 20 + 20)
        # A hero too weak for stage 1 wins nothing.
        self.rules.stage_levels = {1: 2}
        clearing, _ = model.income(self.rules, pace, days=2)
        self.assertEqual(clearing["total"], 0)

    def test_hours_until_a_hero_level_is_affordable(self):
        pace = model.Pace(30, 1, 24)
        # Level 3 costs 40 + 80; the first battle (200) pays it at half an hour.
        self.assertEqual(model.hours_to_hero_level(self.rules, pace, 3, 100), (0.5, 120))
        self.assertEqual(model.hours_to_hero_level(self.rules, pace, 1, 100), (0.0, 0))
        self.assertEqual(model.hours_to_hero_level(self.rules, pace, 4, 100), (None, None), "no level 4 price")

    def test_hours_until_a_skill_level_count_draws_upgrades_and_hero_levels(self):
        pace = model.Pace(30, 1, 24)
        hours, spent = model.hours_to_skill_level(self.rules, pace, 11, 2, 100)
        # Day 1: 2 free draws give 2 x 0.375 x 3 = 2.25 pieces of 11 and a little from the
        # talent, short of 3; the first battle's 200 gold buys hero level 2 (40) so that the
        # skill may rise. Day 2: 2 more free draws, and the first battle's moment upgrades it.
        self.assertEqual(hours, 1.5)
        self.assertEqual(spent, {"draws": 4, "upgrade gold": 10, "hero gold": 40})
        hours3, _ = model.hours_to_skill_level(self.rules, pace, 11, 3, 1000)
        self.assertGreater(hours3, hours)
        self.assertEqual(model.hours_to_skill_level(self.rules, pace, 11, 4, 1000)[0], None, "level 3 is the last")


if __name__ == "__main__":
    unittest.main()
