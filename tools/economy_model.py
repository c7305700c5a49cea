#!/usr/bin/env python3
"""The game's gold and skill-piece economy for a player who keeps a steady pace.

    tools/economy_model.py [--battle-minutes 4] [--hours-per-day 1] [--mine-hours 8]
                           [--last-stage S] [--stage-levels 1,1,2,...]
                           [--skill 1001] [--levels 5,10] [--hero-level 10]
                           [--max-hours 2000] [--table] [--talent-pieces-lost] [--root DIR]

It reads the shipped tables (assets/Tables: StageData, Turns, DrawPool,
SkillData, SkillLevel, SkillRank, HeroData, HeroRank), the new player's save
(assets/PLAYER_DATA.txt) and the fixed rule constants from the code
(base/Config.h, meta/CollegeDraw.h), so its figures follow any retune.

The player plays `--hours-per-day` hours a day, one battle every
`--battle-minutes` minutes of play, and wins every one: each stage once in
order, then the last stage (or `--last-stage`) over and over (a replay pays
the code's RepeatLevelGoldPercent). With `--stage-levels` a new stage is won
only once the hero has the level it needs (the player buys those levels
first and replays the furthest stage won meanwhile). The first win of each
day pays double. The day's free single draws are used at its start. The
player collects every gold mine by hand every `--mine-hours` hours of the
day; a day's play stands for the whole day, so those collections are spread
over it. A mine fills by GoldOutput every GoldCycle seconds up to GoldLimit
from the moment its stage is won. No advertisements are watched.

It prints gold per hour of play (until every stage is won, and afterwards),
the chosen skill's pieces per draw and per hour, the hours of play until
the skill reaches each of `--levels` (all gold goes into ten draws, the
skill's upgrades and the hero levels those upgrades need: a skill is never
above the hero's level), and the hours until the hero reaches
`--hero-level` (all gold into hero levels). Draws count by their expected
pieces (a talent's copies beyond the first count for its skill), not
sampled. `--table` prints Markdown tables.
"""
import argparse
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TALENT = 4
ACTIVE_TYPES = (1, 2, 3)


# ---------------------------------------------------------------- reading

def read_table(path):
    """Rows of a tab-separated table as dicts by column name (the first line
    names the columns, the next two are types and a note)."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\r\n") for line in f]
    columns = lines[0].split("\t")
    rows = []
    for line in lines[3:]:
        if not line.strip():
            continue
        cells = line.split("\t")
        rows.append({name: (cells[i] if i < len(cells) else "") for i, name in enumerate(columns)})
    return rows


def number(text):
    text = (text or "").strip()
    if not text:
        return 0
    value = float(text)
    return int(value) if value.is_integer() else value


def code_constant(path, name):
    """The value of `name = N` in a C++ source file."""
    with open(path, encoding="utf-8") as f:
        match = re.search(r"\b" + re.escape(name) + r"\s*=\s*(-?\d+)", f.read())
    if not match:
        sys.exit(f"economy_model: no constant {name} in {path}")
    return int(match.group(1))


class Rules:
    """Everything the model needs, read from one game folder."""

    def __init__(self, root):
        tables = os.path.join(root, "assets", "Tables")
        table = lambda name: read_table(os.path.join(tables, name + ".txt"))
        self.stages = [{k: number(v) for k, v in row.items()} for row in table("StageData")]
        self.turns = [{k: number(v) for k, v in row.items()} for row in table("Turns")]
        self.pools = {int(row["Id"]): row for row in table("DrawPool")}
        self.skills = {}
        for row in table("SkillData"):
            self.skills[int(row["Id"])] = {k: number(row[k]) for k in ("Type", "Rank", "PreID", "UpgradeLevelMax")}
        self.skill_rank = {(int(r["Rank"]), int(r["Level"])):
                           (number(r["UpgradeNeedDebris"]), number(r["UpgradeNeedGold"])) for r in table("SkillRank")}
        self.skill_levels = {(int(r["SkillId"]), int(r["Level"])) for r in table("SkillLevel")}
        self.heroes = {int(r["Id"]): number(r["Rank"]) for r in table("HeroData")}
        self.hero_rank = {(int(r["Rank"]), int(r["Level"])): number(r["UpgradeNeedGold"]) for r in table("HeroRank")}
        with open(os.path.join(root, "assets", "PLAYER_DATA.txt"), encoding="utf-8") as f:
            self.save = json.load(f)
        config = os.path.join(root, "base", "Config.h")
        college = os.path.join(root, "meta", "CollegeDraw.h")
        self.repeat_percent = code_constant(config, "RepeatLevelGoldPercent")
        self.single_price = code_constant(college, "SingleDrawNeedGoldCount")
        self.ten_price = code_constant(college, "TenDrawNeedGoldCount")
        self.free_draws = code_constant(college, "SingleDrawFreeTimes")
        # The first win of the day pays the victory gold twice (combat/BattleRewards.cpp).
        self.first_win_factor = 2
        # A talent drawn again gives pieces of its skill (meta/CollegeDraw.cpp).
        self.talent_pieces_to_skill = True
        self.last_stage = None
        # The hero level each stage needs to be won, by stage; 1 when absent.
        self.stage_levels = {}

    # Victories ---------------------------------------------------------
    def victory_gold(self, stage_id, first_clear, first_of_day):
        bonus = self.stage(stage_id)["GoldBonus"]
        gold = bonus if first_clear else bonus * self.repeat_percent // 100
        return gold * (self.first_win_factor if first_of_day else 1)

    def stage(self, stage_id):
        for row in self.stages:
            if row["Id"] == stage_id:
                return row
        raise KeyError(f"stage {stage_id}")

    def stage_ids(self):
        ids = []
        for row in self.stages:
            if row["Id"] not in ids:
                ids.append(row["Id"])
        return ids

    def stage_level(self, stage_id):
        return self.stage_levels.get(stage_id, 1)

    def played_stages(self):
        """The stages the player wins, in order: all, or up to `last_stage`."""
        ids = self.stage_ids()
        return ids if self.last_stage is None else [s for s in ids if s <= self.last_stage]

    # Mines ---------------------------------------------------------------
    def mine_yield(self, stage_id, seconds):
        """Gold one mine holds `seconds` after it was last emptied."""
        row = self.stage(stage_id)
        if row["HasGoldMine"] != 1 or row["GoldOutput"] <= 0 or row["GoldCycle"] <= 0:
            return 0
        full = row["GoldCycle"] * (row["GoldLimit"] // row["GoldOutput"])
        if seconds >= full:
            return row["GoldLimit"]
        return row["GoldOutput"] * int(seconds // row["GoldCycle"])

    def mines_of(self, cleared):
        """The stages whose mines work once `cleared` stages are won."""
        return [s for s in self.stage_ids()[:cleared] if self.mine_yield(s, 10 ** 9) > 0]

    # Draws -----------------------------------------------------------------
    def bracket(self, chapter):
        for row in self.turns:
            if row["FirstStage"] <= chapter <= row["LastStage"]:
                return row
        raise KeyError(f"no draw bracket holds stage {chapter}")

    def draw_chances(self, chapter):
        """Each skill id's chance to come from one draw, and the mean pieces of
        a duplicate, in the bracket of `chapter`."""
        turns = self.bracket(chapter)
        pool = self.pools[turns["DrawPoolId"]]
        kinds = [(turns["SkillOdds"], "SkillRate", "SkillRank{}Pool"),
                 (turns["SkillTalentOdds"], "SkillTalentRate", "SkillTalentRank{}Pool")]
        kind_sum = sum(max(0, odds) for odds, _, _ in kinds)
        chances = {}
        for odds, rate_cell, pool_cell in kinds:
            if odds <= 0:
                continue
            rates = [max(0.0, float(part)) for part in pool[rate_cell].split(",")]
            rate_sum = sum(rates)
            for rank, rate in enumerate(rates):
                ids = [int(x) for x in pool[pool_cell.format(rank)].split(";") if x.strip()]
                if rate <= 0 or not ids:
                    continue
                for skill in ids:
                    chances[skill] = chances.get(skill, 0.0) + odds / kind_sum * rate / rate_sum / len(ids)
        pieces = (turns["DebrisLower"] + turns["DebrisUpper"]) / 2
        return chances, pieces

    def owner_of(self, skill):
        """The skill a talent's duplicate pieces go to, or the skill itself."""
        row = self.skills.get(skill)
        if row and self.talent_pieces_to_skill and row["Type"] == TALENT and row["PreID"] in self.skills:
            return row["PreID"]
        return skill

    # Upgrades -------------------------------------------------------------
    def skill_step(self, skill, level):
        """Pieces and gold from `level` to the next; None at the last level."""
        row = self.skills[skill]
        need = self.skill_rank.get((row["Rank"], level))
        if not need or need[1] <= 0 or level >= row["UpgradeLevelMax"] or (skill, level + 1) not in self.skill_levels:
            return None
        return need

    def hero_step(self, hero, level):
        gold = self.hero_rank.get((self.heroes[hero], level), 0)
        return gold if gold > 0 else None


# ---------------------------------------------------------------- the player

class Pace:
    def __init__(self, battle_minutes, hours_per_day, mine_hours):
        if battle_minutes <= 0 or hours_per_day <= 0 or mine_hours <= 0:
            raise ValueError("every pace value must be positive")
        self.battle_minutes = battle_minutes
        self.hours_per_day = hours_per_day
        self.mine_hours = mine_hours

    def battles_per_day(self):
        return max(1, int(self.hours_per_day * 60 // self.battle_minutes))

    def collections_per_day(self):
        return max(1, int(24 // self.mine_hours))


class Player:
    """Plays day after day and reports each battle's and each collection's gold."""

    def __init__(self, rules, pace):
        self.rules, self.pace = rules, pace
        save = rules.save
        self.chapter = save["chapter"]
        self.gold = save["gold"]
        self.hero_id = save["current_heroid"]
        hero = next(h for h in save["heros"] if h["hero_id"] == self.hero_id)
        self.hero_level = hero["hero_level"]
        self.owned = {s["skill_id"]: s["skill_level"] for s in save["skills"]}
        self.pieces = {s["skill_id"]: s["piece_count"] for s in save["skills"]}
        self.own_chance = {s: 1.0 for s in self.owned}
        self.stages = rules.played_stages()
        self.won_at = {}      # stage -> minute of play it was first won
        self.mine_since = {}  # stage -> minute of play its mine was last emptied

    def cleared(self):
        return min(self.chapter - 1, len(self.stages))

    def events_of_day(self):
        """The day's (minute of play, kind) events: battles, then the mine
        collections spread over the same play time."""
        day_minutes = self.pace.hours_per_day * 60
        events = [((k + 1) * self.pace.battle_minutes, "battle") for k in range(self.pace.battles_per_day())]
        collections = self.pace.collections_per_day()
        events += [((k + 1) * day_minutes / collections, "mines") for k in range(collections)]
        return sorted(events, key=lambda e: (e[0], e[1] != "battle"))

    def next_stage_level(self):
        """The hero level the next new stage needs; None when all are won."""
        if self.cleared() >= len(self.stages):
            return None
        return self.rules.stage_level(self.stages[self.cleared()])

    def battle(self, first_of_day, minute=0.0):
        """Wins the next stage when the hero is strong enough for it, else
        replays the furthest one won: its gold, and the extra gold of the
        day's first win. A hero too weak for stage 1 wins nothing."""
        need = self.next_stage_level()
        if need is not None and self.hero_level >= need:
            stage, first = self.stages[self.cleared()], True
        elif self.cleared() > 0:
            stage, first = self.stages[self.cleared() - 1], False
        else:
            return 0, 0
        gold = self.rules.victory_gold(stage, first, False)
        bonus = self.rules.victory_gold(stage, first, True) - gold if first_of_day else 0
        if first:
            self.chapter += 1
            self.won_at[stage] = minute
        self.gold += gold + bonus
        return gold, bonus

    def buy_hero_level(self):
        """One hero level for its price; its cost, or 0 when it is not bought."""
        cost = self.rules.hero_step(self.hero_id, self.hero_level)
        if cost is None or self.gold < cost:
            return 0
        self.gold -= cost
        self.hero_level += 1
        return cost

    def buy_progress(self):
        """Hero levels the next stage needs, while the gold lasts; their cost."""
        spent = 0
        while (need := self.next_stage_level()) is not None and self.hero_level < need:
            cost = self.buy_hero_level()
            if not cost:
                break
            spent += cost
        return spent

    def collect(self, minute):
        """Empties every working mine at this minute of play. A day's play
        stands for the whole day, so a minute of play is 24 h / (play a day)
        of filling; a mine fills from the moment its stage is won."""
        real_seconds_per_minute = 24 * 3600 / (self.pace.hours_per_day * 60)
        gold = 0
        for stage in self.rules.mines_of(self.cleared()):
            since = self.mine_since.setdefault(stage, self.won_at.get(stage, 0.0))
            gold += self.rules.mine_yield(stage, (minute - since) * real_seconds_per_minute)
            self.mine_since[stage] = minute
        self.gold += gold
        return gold

    def draw(self, count):
        """`count` draws by their expected outcome."""
        chances, pieces = self.rules.draw_chances(self.chapter)
        for skill, chance in chances.items():
            expected = count * chance
            owned = self.own_chance.get(skill, 0.0)
            # Copies beyond the first are pieces: of the talent's skill for a talent.
            copies_as_pieces = expected - (1.0 - owned) * (1.0 - (1.0 - chance) ** count)
            target = self.rules.owner_of(skill)
            self.pieces[target] = self.pieces.get(target, 0.0) + max(0.0, copies_as_pieces) * pieces
            self.own_chance[skill] = 1.0 - (1.0 - owned) * (1.0 - chance) ** count
            if self.own_chance[skill] >= 0.5 and skill not in self.owned:
                self.owned[skill] = 1


def income(rules, pace, days=60):
    """Gold per hour of play until every stage is won (hero levels bought as
    the stages need them), and afterwards, replaying the last."""
    player = Player(rules, pace)
    clearing = {"hours": 0.0, "victories": 0, "first win": 0, "mines": 0, "hero gold": 0}
    replaying = {"hours": 0.0, "victories": 0, "first win": 0, "mines": 0, "hero gold": 0}
    for day in range(days):
        first_of_day = True
        phase = clearing if player.cleared() < len(player.stages) else replaying
        for minute, kind in player.events_of_day():
            now = (day * pace.hours_per_day * 60) + minute
            if kind == "battle":
                # Mines count to the phase of the battle before them.
                phase = clearing if player.cleared() < len(player.stages) else replaying
                gold, bonus = player.battle(first_of_day, now)
                phase["victories"] += gold
                phase["first win"] += bonus
                phase["hours"] += pace.battle_minutes / 60
                first_of_day = False
            else:
                phase["mines"] += player.collect(now)
            phase["hero gold"] += player.buy_progress()
    for phase in (clearing, replaying):
        hours = phase["hours"]
        phase["total"] = sum(phase[k] for k in ("victories", "first win", "mines"))
        for key in ("victories", "first win", "mines", "total"):
            phase[key + " per hour"] = phase[key] / hours if hours else 0.0
    return clearing, replaying


def free_pieces_per_hour(rules, pace, skill):
    """The skill's pieces a day of free draws gives, per hour of play, in the
    first and the last draw bracket."""
    out = []
    for chapter in (rules.played_stages()[0], rules.played_stages()[-1]):
        chances, pieces = rules.draw_chances(chapter)
        per_draw = sum(chance * pieces for s, chance in chances.items() if rules.owner_of(s) == skill)
        out.append((chapter, per_draw, per_draw * rules.free_draws / pace.hours_per_day))
    return out


def hours_to_skill_level(rules, pace, skill, goal, max_hours):
    """Hours of play until `skill` reaches `goal`, spending all gold on it;
    None when it cannot within `max_hours` or the tables stop before."""
    player = Player(rules, pace)
    level = player.owned.get(skill, 0)
    spent = {"draws": 0, "upgrade gold": 0, "hero gold": 0}
    day = 0
    while day * pace.hours_per_day < max_hours:
        player.draw(rules.free_draws)
        spent["draws"] += rules.free_draws
        first_of_day = True
        last_minute = 0.0
        for minute, kind in player.events_of_day():
            now = (day * pace.hours_per_day * 60) + minute
            if kind == "battle":
                player.battle(first_of_day, now)
                first_of_day = False
            else:
                player.collect(now)
            last_minute = minute
            spent["hero gold"] += player.buy_progress()
            while True:
                if level == 0:
                    if player.own_chance.get(skill, 0.0) >= 0.5:
                        level = 1
                        continue
                    if player.gold < rules.ten_price:
                        break
                    player.gold -= rules.ten_price
                    player.draw(10)
                    spent["draws"] += 10
                    continue
                if level >= goal:
                    return day * pace.hours_per_day + last_minute / 60, spent
                step = rules.skill_step(skill, level)
                if step is None:
                    return None, spent
                need_pieces, need_gold = step
                if level >= player.hero_level:
                    if rules.hero_step(player.hero_id, player.hero_level) is None:
                        return None, spent
                    cost = player.buy_hero_level()
                    if not cost:
                        break
                    spent["hero gold"] += cost
                elif player.pieces.get(skill, 0) + 1e-9 >= need_pieces:
                    if player.gold < need_gold:
                        break
                    player.gold -= need_gold
                    spent["upgrade gold"] += need_gold
                    player.pieces[skill] -= need_pieces
                    level += 1
                elif player.gold >= rules.ten_price + need_gold:
                    player.gold -= rules.ten_price
                    player.draw(10)
                    spent["draws"] += 10
                else:
                    break
        day += 1
    return None, spent


def hours_to_hero_level(rules, pace, goal, max_hours):
    """Hours of play until the hero is at `goal`, every gold piece going to
    hero levels as soon as one is affordable; and the gold of those levels."""
    player = Player(rules, pace)
    need = 0
    for level in range(player.hero_level, goal):
        cost = rules.hero_step(player.hero_id, level)
        if cost is None:
            return None, None
        need += cost

    def buy():
        while player.hero_level < goal and player.buy_hero_level():
            pass
        return player.hero_level >= goal

    if buy():
        return 0.0, need
    day = 0
    while day * pace.hours_per_day < max_hours:
        first_of_day = True
        for minute, kind in player.events_of_day():
            now = (day * pace.hours_per_day * 60) + minute
            if kind == "battle":
                player.battle(first_of_day, now)
                first_of_day = False
            else:
                player.collect(now)
            if buy():
                return day * pace.hours_per_day + minute / 60, need
        day += 1
    return None, need


# ---------------------------------------------------------------- output

def fmt_hours(hours):
    return "not within the limit" if hours is None else f"{hours:.1f} h"


def report(rules, pace, skill, levels, hero_goal, max_hours, markdown):
    clearing, replaying = income(rules, pace)
    lines = []
    say = lines.append
    stages = rules.played_stages()
    pace_text = (f"one battle every {pace.battle_minutes:g} min, {pace.hours_per_day:g} h of play a day, "
                 f"mines collected every {pace.mine_hours:g} h, {rules.free_draws} free draws a day")
    if rules.stage_levels:
        pace_text += (", stages won at hero levels " + ",".join(str(rules.stage_level(s)) for s in stages) +
                      f" ({clearing['hero gold']} gold of hero levels bought for them)")
    phases = (("until every stage is won", clearing), (f"afterwards, replaying stage {stages[-1]}", replaying))
    if markdown:
        say(f"Pace: {pace_text}. Stages {stages[0]}-{stages[-1]} won once each, then stage {stages[-1]} replayed.")
        say("")
        say("| phase | hours | victories /h | first win /h | mines /h | gold /h |")
        say("|---|---|---|---|---|---|")
        for name, phase in phases:
            say(f"| {name} | {phase['hours']:.1f} | {phase['victories per hour']:.0f} | "
                f"{phase['first win per hour']:.0f} | {phase['mines per hour']:.0f} | {phase['total per hour']:.0f} |")
        say("")
        say(f"| skill {skill} (rank {rules.skills[skill]['Rank']}) | stage | pieces per draw | "
            f"pieces /h from free draws | pieces /h with all replay gold in ten draws |")
        say("|---|---|---|---|---|")
        for chapter, per_draw, per_hour in free_pieces_per_hour(rules, pace, skill):
            bought = replaying["total per hour"] / rules.ten_price * 10 * per_draw
            say(f"| | {chapter} | {per_draw:.3f} | {per_hour:.2f} | {bought:.1f} |")
        say("")
        say("| goal | hours of play | draws | upgrade gold | hero-level gold |")
        say("|---|---|---|---|---|")
    else:
        say(f"Pace: {pace_text}.")
        say(f"Stages {stages[0]}-{stages[-1]} are won once each, then stage {stages[-1]} is replayed.")
        for name, phase in phases:
            say(f"  {name} ({phase['hours']:.1f} h): {phase['total per hour']:.0f} gold/h = "
                f"victories {phase['victories per hour']:.0f} + first win {phase['first win per hour']:.0f} + "
                f"mines {phase['mines per hour']:.0f}")
        say(f"Skill {skill} (rank {rules.skills[skill]['Rank']}), pieces from the free draws:")
        for chapter, per_draw, per_hour in free_pieces_per_hour(rules, pace, skill):
            bought = replaying["total per hour"] / rules.ten_price * 10 * per_draw
            say(f"  at stage {chapter}: {per_draw:.3f} per draw, {per_hour:.2f} per hour of play "
                f"({bought:.1f} with all the replay gold in ten draws)")
    for goal in levels:
        hours, spent = hours_to_skill_level(rules, pace, skill, goal, max_hours)
        if markdown:
            say(f"| skill {skill} level {goal} | {fmt_hours(hours)} | {spent['draws']} | {spent['upgrade gold']} | "
                f"{spent['hero gold']} |")
        else:
            say(f"Skill {skill} at level {goal}: {fmt_hours(hours)} of play ({spent['draws']} draws, "
                f"{spent['upgrade gold']} gold of upgrades, {spent['hero gold']} gold of hero levels)")
    hours, need = hours_to_hero_level(rules, pace, hero_goal, max_hours)
    if markdown:
        say(f"| hero level {hero_goal} affordable | {fmt_hours(hours)} | | | {need if need is not None else '-'} |")
    else:
        cost = "no such level" if need is None else f"{need} gold"
        say(f"Hero level {hero_goal} affordable ({cost}): {fmt_hours(hours)} of play")
    return "\n".join(lines)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--battle-minutes", type=float, default=4, help="minutes of play per battle (4)")
    parser.add_argument("--hours-per-day", type=float, default=1, help="hours of play a day (1)")
    parser.add_argument("--mine-hours", type=float, default=8, help="hours between mine collections (8)")
    parser.add_argument("--last-stage", type=int, help="the furthest stage the player wins (the last one)")
    parser.add_argument("--stage-levels", default="",
                        help="hero level each stage needs to be won, from stage 1 (e.g. the lowest winning levels "
                             "of riftguard --balance); stages past the list need the last one given")
    parser.add_argument("--skill", type=int, default=1001, help="the skill to level (1001)")
    parser.add_argument("--levels", default="5,10", help="skill levels to reach (5,10)")
    parser.add_argument("--hero-level", type=int, default=10, help="hero level to afford (10)")
    parser.add_argument("--max-hours", type=float, default=2000, help="give up after this many hours of play")
    parser.add_argument("--table", action="store_true", help="Markdown tables")
    parser.add_argument("--talent-pieces-lost", action="store_true",
                        help="count a talent's duplicates as lost pieces, as older versions of the game did")
    parser.add_argument("--root", default=ROOT, help="the game's source folder (holds assets/, base/, meta/)")
    args = parser.parse_args(argv)
    rules = Rules(args.root)
    rules.talent_pieces_to_skill = not args.talent_pieces_lost
    try:
        levels_by_stage = [int(x) for x in args.stage_levels.split(",") if x.strip()]
    except ValueError:
        parser.error("--stage-levels takes whole numbers separated by commas")
    for k, stage in enumerate(rules.stage_ids()):
        if levels_by_stage:
            rules.stage_levels[stage] = levels_by_stage[min(k, len(levels_by_stage) - 1)]
    if args.last_stage is not None:
        if args.last_stage not in rules.stage_ids():
            parser.error(f"no stage {args.last_stage} in the stage table")
        rules.last_stage = args.last_stage
    if args.skill not in rules.skills:
        parser.error(f"no skill {args.skill} in the skill table")
    try:
        pace = Pace(args.battle_minutes, args.hours_per_day, args.mine_hours)
        levels = [int(x) for x in args.levels.split(",") if x.strip()]
    except ValueError as error:
        parser.error(str(error))
    print(report(rules, pace, args.skill, levels, args.hero_level, args.max_hours, args.table))


if __name__ == "__main__":
    main()
