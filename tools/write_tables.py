#!/usr/bin/env python3
"""Helped write the first version of the content tables under assets/.

The committed tables are the source of truth: designers edit them directly.
Run this only to regenerate a fresh first draft (it overwrites the files).
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")
HERO_MAX = 20
SKILL_MAX = 20


def write(name, columns, types, comment, rows):
    path = os.path.join(ROOT, "Tables", name + ".txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["\t".join(columns), "\t".join(types), comment]
    for row in rows:
        cells = [fmt(c) for c in row]
        assert len(cells) == len(columns), (name, row)
        for c in cells:
            assert "\t" not in c and "\n" not in c, (name, row)
        lines.append("\t".join(cells))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def fmt(v):
    if isinstance(v, float):
        return ("%g" % v)
    return str(v)


# ---------------------------------------------------------------- texts
texts = {}


def text(i, cn, en, tc, jp):
    assert i not in texts, i
    texts[i] = (cn, en, tc, jp)


text(1, "普通", "Common", "普通", "ノーマル")
text(2, "稀有", "Rare", "稀有", "レア")
text(3, "史诗", "Epic", "史詩", "エピック")
text(4, "传说", "Legendary", "傳說", "レジェンド")
text(5, "物理", "Physical", "物理", "物理")
text(6, "雷电", "Lightning", "雷電", "雷")
text(7, "植物", "Botany", "植物", "植物")
text(104, "第{0}/{1}波", "Wave {0}/{1}", "第{0}/{1}波", "ウェーブ {0}/{1}")
text(105, "{0}秒后复活", "Revive in {0}s", "{0}秒後復活", "{0}秒後に復活")
text(124, "等级{0}", "Lv.{0}", "等級{0}", "Lv.{0}")
text(125, "圆形", "Circle", "圓形", "円形")
text(126, "扇形", "Sector", "扇形", "扇形")
text(127, "矩形", "Rectangle", "矩形", "矩形")
text(132, "免费次数：{0}/{1}", "Free draws: {0}/{1}", "免費次數：{0}/{1}", "無料回数：{0}/{1}")
text(133, "{0:D2}:{1:D2}:{2:D2}后免费", "Free in {0:D2}:{1:D2}:{2:D2}", "{0:D2}:{1:D2}:{2:D2}後免費", "{0:D2}:{1:D2}:{2:D2}後に無料")
text(201, "裂隙守卫", "Riftguard", "裂隙守衛", "リフトガード")
text(850, "肉鸽经验不足", "Not enough run XP", "肉鴿經驗不足", "ラン経験値が足りません")
text(851, "金币不足", "Not enough gold", "金幣不足", "ゴールドが足りません")
text(852, "已满级", "Max level", "已滿級", "最大レベル")
text(853, "碎片不足", "Not enough pieces", "碎片不足", "欠片が足りません")
text(854, "能量不足", "Not enough energy", "能量不足", "エネルギーが足りません")
text(855, "技能等级不能超过英雄等级", "A skill cannot pass the hero's level", "技能等級不能超過英雄等級", "スキルレベルはヒーローレベルを超えられません")
text(860, "获取金币", "Get gold", "獲取金幣", "ゴールド獲得")
text(861, "观看视频即可获得500金币", "Watch a video to get 500 gold", "觀看影片即可獲得500金幣", "動画を見て500ゴールドを獲得")
text(862, "一键收取", "Collect all", "一鍵收取", "一括回収")
text(863, "观看视频即可收取所有金矿的金币", "Watch a video to collect every gold mine", "觀看影片即可收取所有金礦的金幣", "動画を見てすべての金鉱を回収")
text(864, "复活传送阵", "Restore the array", "復活傳送陣", "転送陣を復活")
text(865, "观看视频即可恢复传送阵并继续战斗", "Watch a video to restore the array and fight on", "觀看影片即可恢復傳送陣並繼續戰鬥", "動画を見て転送陣を回復し、戦いを続ける")

labels = [
    ("挑战", "Challenge", "挑戰", "挑戦"), ("英雄", "Hero", "英雄", "ヒーロー"), ("技能", "Skills", "技能", "スキル"),
    ("学院", "College", "學院", "学院"), ("设置", "Settings", "設定", "設定"), ("升级", "Upgrade", "升級", "アップグレード"),
    ("装备", "Equip", "裝備", "装備"), ("单抽", "Single draw", "單抽", "1回引く"), ("十连抽", "Ten draws", "十連抽", "10連"),
    ("继续", "Continue", "繼續", "続ける"), ("胜利", "Victory", "勝利", "勝利"), ("失败", "Defeat", "失敗", "敗北"),
    ("刷新", "Refresh", "刷新", "更新"), ("关闭", "Close", "關閉", "閉じる"), ("收取", "Collect", "收取", "回収"),
    ("生命", "Health", "生命", "HP"), ("能量", "Energy", "能量", "エネルギー"), ("攻击", "Attack", "攻擊", "攻撃"),
    ("移动速度", "Speed", "移動速度", "移動速度"), ("复活时间", "Revive time", "復活時間", "復活時間"),
    ("生命恢复", "Health regen", "生命恢復", "HP回復"), ("能量恢复", "Energy regen", "能量恢復", "エネルギー回復"),
    ("大招", "Big move", "大招", "必殺技"), ("被动", "Passive", "被動", "パッシブ"), ("天赋", "Talent", "天賦", "タレント"),
    ("碎片", "Pieces", "碎片", "欠片"), ("金币", "Gold", "金幣", "ゴールド"), ("关卡", "Stage", "關卡", "ステージ"),
    ("金矿", "Gold mine", "金礦", "金鉱"), ("音效", "Sound", "音效", "効果音"), ("音乐", "Music", "音樂", "音楽"),
    ("震动", "Vibration", "震動", "振動"), ("放弃战斗", "Give up", "放棄戰鬥", "諦める"), ("双倍奖励", "Double reward", "雙倍獎勵", "報酬2倍"),
    ("召唤下一波", "Call next wave", "召喚下一波", "次のウェーブ"), ("购买", "Buy", "購買", "購入"), ("冷却", "Cooldown", "冷卻", "クールダウン"),
    ("范围", "Range", "範圍", "範囲"), ("持续时间", "Duration", "持續時間", "持続時間"), ("已解锁", "Unlocked", "已解鎖", "解放済み"),
    ("未解锁", "Locked", "未解鎖", "未解放"), ("确定", "OK", "確定", "OK"), ("取消", "Cancel", "取消", "キャンセル"),
]
for n, lab in enumerate(labels):
    text(400 + n, *lab)

# ---------------------------------------------------------------- skills
# (id, type, property, rank, ReleaseType, ReleaseRange, max level or roguelike max, PreID, icon, action,
#  release, point, bullet, hit, names(cn,en,tc,jp), detail(cn,en,tc,jp))
skills = []
actives = {}


def skill(sid, typ, prop, rank, rel, rrange, maxlv, pre, action, effects, names, detail, cost=0):
    skills.append(dict(id=sid, type=typ, prop=prop, rank=rank, rel=rel, rrange=rrange, maxlv=maxlv, pre=pre,
                       action=action, eff=effects, names=names, detail=detail, cost=cost))


E = lambda rel="", point="", bullet="", hit="": (rel, point, bullet, hit)

skill(1, 0, 0, 0, 0, 1.5, 1, 0, "attack", E(hit="HitSlash;0.2"),
      ("普通攻击", "Attack", "普通攻擊", "通常攻撃"),
      ("对目标周围{0}米内的敌人造成{1}点伤害。", "Deals {1} damage to enemies within {0} m of the target.",
       "對目標周圍{0}公尺內的敵人造成{1}點傷害。", "目標の周囲{0}m内の敵に{1}ダメージ。"))
skill(4, 3, 2, 1, 2, 0, SKILL_MAX, 0, "bigMove", E(rel="effect;TransformBloom;0"),
      ("森灵化身", "Grove Avatar", "森靈化身", "森霊化身"),
      ("化身森灵{2}秒，周身不断生长毒藤，并以{1}点伤害横扫四周。", "Becomes a grove spirit for {2}s, growing poison vines and sweeping all around for {1} damage.",
       "化身森靈{2}秒，周身不斷生長毒藤，並以{1}點傷害橫掃四周。", "{2}秒間森霊に化身し、毒のつるを生やしながら周囲に{1}ダメージ。"))
skill(7, 3, 0, 3, 2, 0, SKILL_MAX, 0, "bigMove", E(rel="effect;TransformMeteor;0"),
      ("陨星巨人", "Meteor Titan", "隕星巨人", "隕石の巨人"),
      ("化身巨人{2}秒，召唤陨星砸向敌人，造成{1}点伤害并眩晕。", "Becomes a titan for {2}s, calling meteors that deal {1} damage and stun.",
       "化身巨人{2}秒，召喚隕星砸向敵人，造成{1}點傷害並暈眩。", "{2}秒間巨人に化身し、隕石で{1}ダメージを与えスタンさせる。"))
skill(10, 2, 1, 2, 0, 0, SKILL_MAX, 0, "", E(rel="effect;StaticCharge;0", bullet="effect;SparkBullet;0"),
      ("雷霆之心", "Thunder Heart", "雷霆之心", "雷霆の心"),
      ("每隔{4,1}秒向{0}米内的{4,2}个敌人放出电光；雷电技能伤害提高。", "Every {4,1}s sends sparks at {4,2} enemies within {0} m; lightning skills deal more damage.",
       "每隔{4,1}秒向{0}公尺內的{4,2}個敵人放出電光；雷電技能傷害提高。", "{4,1}秒ごとに{0}m内の敵{4,2}体へ電撃を放つ。雷スキルのダメージ上昇。"))
skill(12, 2, 2, 2, 0, 0, SKILL_MAX, 0, "", E(),
      ("森林之心", "Forest Heart", "森林之心", "森の心"),
      ("植物技能释放后在目标处生成毒藤，持续{4,2}秒；植物技能伤害提高。", "Plant skills leave poison vines at the target for {4,2}s; plant skills deal more damage.",
       "植物技能釋放後在目標處生成毒藤，持續{4,2}秒；植物技能傷害提高。", "植物スキルの後、目標に毒のつるが{4,2}秒生える。植物スキルのダメージ上昇。"))

A = [  # id, prop, rank, release type, release range, cost, action, effects, names, detail
    (1001, 1, 0, 1, 6, 20, "castPoint", E(point="StrikePoint;0", hit="StrikeHit;0.3"),
     ("雷击", "Lightning Strike", "雷擊", "落雷"),
     ("在目标点落下雷电，对{0}米内的敌人造成{1}点伤害。", "Calls lightning on a point, dealing {1} damage within {0} m.",
      "在目標點落下雷電，對{0}公尺內的敵人造成{1}點傷害。", "地点に雷を落とし、{0}m内の敵に{1}ダメージ。")),
    (1007, 0, 0, 3, 0, 15, "sweep", E(rel="effect;SweepArc;0", hit="HitSlash;0.2"),
     ("横扫", "Sweep", "橫掃", "薙ぎ払い"),
     ("向前方{0}°扇形横扫，造成{1}点伤害，冷却{3}秒。", "Sweeps a {0}° arc in front, dealing {1} damage. Cooldown {3}s.",
      "向前方{0}°扇形橫掃，造成{1}點傷害，冷卻{3}秒。", "前方{0}°を薙ぎ払い{1}ダメージ。クールダウン{3}秒。")),
    (1013, 1, 0, 2, 0, 30, "castSelf", E(rel="body;RingAura;0", hit="StrikeHit;0"),
     ("电环", "Electric Ring", "電環", "電撃リング"),
     ("{2}秒内每{4}秒对身边{0}米内的敌人造成{1}点伤害。", "For {2}s, every {4}s deals {1} damage to enemies within {0} m.",
      "{2}秒內每{4}秒對身邊{0}公尺內的敵人造成{1}點傷害。", "{2}秒間、{4}秒ごとに周囲{0}mの敵に{1}ダメージ。")),
    (1020, 2, 1, 1, 8, 25, "summon", E(point="SummonPoint;0"),
     ("召唤灵狐", "Call Fox", "召喚靈狐", "霊狐召喚"),
     ("召唤一只灵狐，拥有英雄{4,1}%的生命与{4,2}%的攻击，最多{4,3}只。", "Calls a fox with {4,1}% of the hero's health and {4,2}% of its attack; up to {4,3} at once.",
      "召喚一隻靈狐，擁有英雄{4,1}%的生命與{4,2}%的攻擊，最多{4,3}隻。", "ヒーローのHP{4,1}%、攻撃{4,2}%の霊狐を召喚。最大{4,3}体。")),
    (1026, 2, 2, 1, 8, 30, "summon", E(point="SummonPoint;0"),
     ("召唤树灵", "Call Treant", "召喚樹靈", "樹霊召喚"),
     ("召唤一只嘲讽敌人的树灵，拥有英雄{4,1}%的生命，最多{4,3}只。", "Calls a treant that taunts enemies, with {4,1}% of the hero's health; up to {4,3} at once.",
      "召喚一隻嘲諷敵人的樹靈，擁有英雄{4,1}%的生命，最多{4,3}隻。", "敵を挑発する樹霊を召喚。ヒーローのHP{4,1}%、最大{4,3}体。")),
    (1032, 1, 2, 3, 0, 30, "castForward", E(bullet="effect;ElectricBallBullet;0"),
     ("电球", "Electric Ball", "電球", "電撃球"),
     ("向前发射电球，{2}秒内每秒对经过的敌人造成{1}点伤害。", "Fires a ball that deals {1} damage per second to enemies it passes, for {2}s.",
      "向前發射電球，{2}秒內每秒對經過的敵人造成{1}點傷害。", "電撃球を放ち、{2}秒間通過した敵に毎秒{1}ダメージ。")),
    (1038, 2, 1, 1, 6, 25, "castPoint", E(point="MistPoint;0"),
     ("毒雾", "Poison Mist", "毒霧", "毒霧"),
     ("在{0}米内散布毒雾，使敌人中毒，每秒受到{5,1}点伤害，持续{5,2}秒。", "Spreads mist within {0} m that poisons enemies for {5,1} damage per second over {5,2}s.",
      "在{0}公尺內散佈毒霧，使敵人中毒，每秒受到{5,1}點傷害，持續{5,2}秒。", "{0}m内に毒霧をまき、敵に毎秒{5,1}ダメージの毒を{5,2}秒与える。")),
    (1045, 0, 3, 2, 0, 40, "castSelf", E(rel="body;MirrorFlash;0"),
     ("镜像分身", "Mirror Image", "鏡像分身", "分身"),
     ("召唤镜像{2}秒，继承英雄{4}%的伤害。", "Summons a mirror image for {2}s that inherits {4}% of the hero's damage.",
      "召喚鏡像{2}秒，繼承英雄{4}%的傷害。", "{2}秒間分身を呼び、ヒーローのダメージの{4}%を継承する。")),
    (1051, 1, 3, 3, 0, 40, "rayStart;rayLoop;rayEnd", E(rel="effect;RayBeam;0", hit="StrikeHit;0"),
     ("雷光射线", "Thunder Ray", "雷光射線", "雷光線"),
     ("引导射线{2}秒，每秒对前方的敌人造成{1}点伤害。", "Channels a ray for {2}s, dealing {1} damage per second to enemies ahead.",
      "引導射線{2}秒，每秒對前方的敵人造成{1}點傷害。", "{2}秒間光線を放ち、前方の敵に毎秒{1}ダメージ。")),
    (1058, 0, 1, 3, 0, 20, "sprint", E(rel="body;SprintTrail;0", hit="HitSlash;0.1"),
     ("冲刺", "Sprint", "衝刺", "突進"),
     ("向前冲刺，对路径上的敌人造成{1}点伤害。", "Dashes forward, dealing {1} damage to enemies on the way.",
      "向前衝刺，對路徑上的敵人造成{1}點傷害。", "前方へ突進し、進路上の敵に{1}ダメージ。")),
    (1064, 0, 1, 2, 0, 25, "castSelf", E(rel="body;GatherWave;0", hit="HitSlash;0.2"),
     ("聚敛", "Gathering", "聚斂", "集束"),
     ("震击身边{0}米内的敌人，造成{1}点伤害。", "Slams enemies within {0} m, dealing {1} damage.",
      "震擊身邊{0}公尺內的敵人，造成{1}點傷害。", "周囲{0}mの敵を打ち、{1}ダメージ。")),
    (1070, 2, 2, 1, 6, 30, "castPoint", E(point="ToxicBurstPoint;0", hit="ToxicHit;0.2"),
     ("毒爆", "Toxic Burst", "毒爆", "毒爆発"),
     ("引爆{0}米内敌人身上的毒素，造成{1}点伤害，并额外造成毒素伤害的{4}%。", "Detonates poison within {0} m for {1} damage plus {4}% of the remaining poison.",
      "引爆{0}公尺內敵人身上的毒素，造成{1}點傷害，並額外造成毒素傷害的{4}%。", "{0}m内の敵の毒を爆発させ{1}ダメージ、さらに残りの毒の{4}%を与える。")),
]
for sid, prop, rank, rel, rr, cost, action, eff, names, detail in A:
    skill(sid, 1, prop, rank, rel, rr, SKILL_MAX, 0, action, eff, names, detail, cost)
    actives[sid] = names

# Talents: (id, pre, effects, names, detail)
T = [
    (1002, 1001, E(point="StaticFieldPoint;0"), ("静电场", "Static Field", "靜電場", "静電場"),
     ("雷击后留下静电场，每{4}秒造成{1}点伤害，持续{2}秒。", "The strike leaves a field dealing {1} damage every {4}s for {2}s.",
      "雷擊後留下靜電場，每{4}秒造成{1}點傷害，持續{2}秒。", "落雷の後に静電場が残り、{4}秒ごとに{1}ダメージを{2}秒与える。")),
    (1003, 1001, E(), ("麻痹", "Paralysis", "麻痺", "麻痺"),
     ("雷击会眩晕敌人。", "The strike stuns enemies.", "雷擊會暈眩敵人。", "落雷が敵をスタンさせる。")),
    (1008, 1007, E(), ("连环横扫", "Chain Sweep", "連環橫掃", "連続薙ぎ"),
     ("横扫连续挥出{4}次，每次伤害降低。", "The sweep strikes {4} times, each hit weaker.",
      "橫掃連續揮出{4}次，每次傷害降低。", "薙ぎ払いが{4}回連続するが、一撃は弱まる。")),
    (1009, 1007, E(), ("震慑", "Daunt", "震懾", "威圧"),
     ("横扫使敌人攻击变慢。", "The sweep slows enemy attacks.", "橫掃使敵人攻擊變慢。", "薙ぎ払いが敵の攻撃を遅くする。")),
    (1014, 1013, E(point="BeastRingPoint;0"), ("灵兽电环", "Beast Ring", "靈獸電環", "獣の電撃リング"),
     ("电环同时在身边的召唤兽周围生成小电环，每秒造成{1}点伤害。", "The ring also sparks around nearby beasts, dealing {1} damage per second.",
      "電環同時在身邊的召喚獸周圍生成小電環，每秒造成{1}點傷害。", "電撃リングが近くの召喚獣の周りにも発生し、毎秒{1}ダメージ。")),
    (1015, 1013, E(), ("斥力", "Repulsion", "斥力", "斥力"),
     ("电环将敌人推开并减速。", "The ring pushes enemies away and slows them.", "電環將敵人推開並減速。", "電撃リングが敵を押し返し減速させる。")),
    (1021, 1020, E(hit="BlastHit;0"), ("爆裂弹", "Blast Shot", "爆裂彈", "爆裂弾"),
     ("灵狐的攻击在{0}米内爆炸。", "Fox shots explode within {0} m.", "靈狐的攻擊在{0}公尺內爆炸。", "霊狐の攻撃が{0}m範囲で爆発する。")),
    (1022, 1020, E(), ("弹射", "Ricochet", "彈射", "跳弾"),
     ("灵狐的攻击会弹射到附近{4}个敌人。", "Fox shots bounce to {4} nearby enemies.", "靈狐的攻擊會彈射到附近{4}個敵人。", "霊狐の攻撃が近くの敵{4}体に跳ねる。")),
    (1027, 1026, E(point="TreantBlastPoint;0"), ("自爆", "Last Bloom", "自爆", "自爆"),
     ("树灵死亡时爆炸，对{0}米内的敌人造成{1}点伤害。", "A treant explodes on death, dealing {1} damage within {0} m.",
      "樹靈死亡時爆炸，對{0}公尺內的敵人造成{1}點傷害。", "樹霊が倒れると爆発し、{0}m内の敵に{1}ダメージ。")),
    (1028, 1026, E(), ("荆棘", "Thorns", "荊棘", "いばら"),
     ("树灵将受到伤害的{4}%反弹给攻击者。", "A treant returns {4}% of the damage it takes.", "樹靈將受到傷害的{4}%反彈給攻擊者。", "樹霊が受けたダメージの{4}%を反射する。")),
    (1033, 1032, E(point="ElectricExplosionPoint;0", hit="StrikeHit;0"), ("电爆", "Ball Burst", "電爆", "電撃爆発"),
     ("电球每{4}秒爆炸一次，对{0}米内的敌人造成{1}点伤害。", "The ball bursts every {4}s, dealing {1} damage within {0} m.",
      "電球每{4}秒爆炸一次，對{0}公尺內的敵人造成{1}點傷害。", "電撃球が{4}秒ごとに爆発し、{0}m内に{1}ダメージ。")),
    (1034, 1032, E(), ("三重电球", "Triple Ball", "三重電球", "三連電撃球"),
     ("一次发射三颗电球，两侧电球间隔{4}°。", "Fires three balls, the side ones {4}° apart.", "一次發射三顆電球，兩側電球間隔{4}°。", "電撃球を3つ放つ。両側は{4}°開く。")),
    (1039, 1038, E(), ("迟缓毒雾", "Sluggish Mist", "遲緩毒霧", "鈍化の霧"),
     ("毒雾使敌人减速。", "The mist slows enemies.", "毒霧使敵人減速。", "毒霧が敵を減速させる。")),
    (1040, 1038, E(), ("剧毒", "Venom", "劇毒", "猛毒"),
     ("毒雾额外叠加{4}层毒素。", "The mist adds {4} extra poison.", "毒霧額外疊加{4}層毒素。", "毒霧の毒が{4}重に重なる。")),
    (1046, 1045, E(), ("镜之力", "Mirror Might", "鏡之力", "鏡の力"),
     ("镜像存在时物理技能伤害提高。", "While the mirror lives, physical skills deal more damage.",
      "鏡像存在時物理技能傷害提高。", "分身がいる間、物理スキルのダメージ上昇。")),
    (1047, 1045, E(), ("镜之速", "Mirror Haste", "鏡之速", "鏡の速さ"),
     ("镜像存在时物理技能不耗能量，冷却缩短{4}%。", "While the mirror lives, physical skills cost no energy and cool down {4}% faster.",
      "鏡像存在時物理技能不耗能量，冷卻縮短{4}%。", "分身がいる間、物理スキルはエネルギー不要、クールダウン{4}%短縮。")),
    (1052, 1051, E(point="DetonatePoint;0"), ("引爆", "Detonate", "引爆", "誘爆"),
     ("被射线击中的敌人死亡时爆炸，对{0}米内造成{1}点伤害。", "Enemies hit by the ray explode on death, dealing {1} damage within {0} m.",
      "被射線擊中的敵人死亡時爆炸，對{0}公尺內造成{1}點傷害。", "光線を受けた敵が倒れると爆発し、{0}m内に{1}ダメージ。")),
    (1053, 1051, E(), ("毒素加深", "Deep Poison", "毒素加深", "毒の深化"),
     ("射线使中毒敌人的下一次毒素伤害提高。", "The ray strengthens the next poison tick of poisoned enemies.",
      "射線使中毒敵人的下一次毒素傷害提高。", "光線が毒状態の敵の次の毒ダメージを高める。")),
    (1059, 1058, E(), ("击退", "Push Back", "擊退", "押し返し"),
     ("冲刺将敌人推到前方并减速。", "The sprint pushes enemies ahead and slows them.", "衝刺將敵人推到前方並減速。", "突進が敵を前方へ押し出し減速させる。")),
    (1060, 1058, E(), ("破甲", "Armor Break", "破甲", "鎧砕き"),
     ("冲刺使敌人受到的伤害提高。", "The sprint makes enemies take more damage.", "衝刺使敵人受到的傷害提高。", "突進を受けた敵の被ダメージが上昇。")),
    (1065, 1058 + 6, E(rel="body;GatherHeal;0"), ("引力", "Pull", "引力", "引力"),
     ("聚敛将敌人拉到身边，并恢复{4}%生命。", "Gathering pulls enemies close and heals {4}% health.", "聚斂將敵人拉到身邊，並恢復{4}%生命。", "集束が敵を引き寄せ、HPを{4}%回復する。")),
    (1066, 1064, E(), ("削弱", "Weaken", "削弱", "弱体化"),
     ("聚敛使敌人的攻击降低。", "Gathering lowers enemy attack.", "聚斂使敵人的攻擊降低。", "集束が敵の攻撃力を下げる。")),
    (1071, 1070, E(), ("毒晕", "Toxic Daze", "毒暈", "毒の目眩"),
     ("毒爆会眩晕中毒的敌人。", "The burst stuns poisoned enemies.", "毒爆會暈眩中毒的敵人。", "毒爆発が毒状態の敵をスタンさせる。")),
    (1072, 1070, E(hit="ExecuteHit;0"), ("处决", "Execute", "處決", "処刑"),
     ("毒爆直接消灭生命低于{4}%的中毒敌人。", "The burst slays poisoned enemies below {4}% health.", "毒爆直接消滅生命低於{4}%的中毒敵人。", "毒爆発がHP{4}%未満の毒状態の敵を倒す。")),
]
for sid, pre, eff, names, detail in T:
    rank = next(s["rank"] for s in skills if s["id"] == pre)
    prop = next(s["prop"] for s in skills if s["id"] == pre)
    skill(sid, 4, prop, rank, 0, 0, 2, pre, "", eff, names, detail)

# Roguelike strengtheners: (id, pre, kind)
KINDS = {
    "range": (("{0}范围扩大", "{0}: wider range", "{0}範圍擴大", "{0}：範囲拡大"),
              ("{0}的范围增加{1}。", "{0} range +{1}.", "{0}的範圍增加{1}。", "{0}の範囲+{1}。")),
    "damage": (("{0}强化", "{0}: more damage", "{0}強化", "{0}：強化"),
               ("{0}的伤害提高。", "{0} deals more damage.", "{0}的傷害提高。", "{0}のダメージ上昇。")),
    "duration": (("{0}延长", "{0}: longer", "{0}延長", "{0}：延長"),
                 ("{0}的持续时间增加{1}秒。", "{0} lasts {1}s longer.", "{0}的持續時間增加{1}秒。", "{0}の持続時間+{1}秒。")),
    "count": (("{0}数量", "{0}: one more", "{0}數量", "{0}：数増加"),
              ("{0}的数量上限增加{1}。", "{0} cap +{1}.", "{0}的數量上限增加{1}。", "{0}の上限+{1}。")),
    "cooldown": (("{0}冷却", "{0}: faster", "{0}冷卻", "{0}：短縮"),
                 ("{0}的冷却缩短{1}秒。", "{0} cooldown -{1}s.", "{0}的冷卻縮短{1}秒。", "{0}のクールダウン-{1}秒。")),
    "beasthp": (("{0}坚韧", "{0}: tougher", "{0}堅韌", "{0}：強靭"),
                ("{0}的生命提高{1}%。", "{0} health +{1}%.", "{0}的生命提高{1}%。", "{0}のHP+{1}%。")),
    "poison": (("{0}毒性", "{0}: stronger poison", "{0}毒性", "{0}：毒性"),
               ("{0}的毒素伤害提高{1}%。", "{0} poison +{1}%.", "{0}的毒素傷害提高{1}%。", "{0}の毒ダメージ+{1}%。")),
    "inherit": (("{0}继承", "{0}: inheritance", "{0}繼承", "{0}：継承"),
                ("{0}的继承比例提高{1}%。", "{0} inheritance +{1}%.", "{0}的繼承比例提高{1}%。", "{0}の継承率+{1}%。")),
}
# placeholder of each kind's value in the table form
KIND_VALUE = {"range": "{0}", "damage": "", "duration": "{2}", "count": "{4}", "cooldown": "{3}",
              "beasthp": "{4}", "poison": "{4}", "inherit": "{4}"}
R = [
    (2, 1, "range"), (3, 1, "damage"), (5, 4, "duration"), (6, 4, "damage"), (8, 7, "duration"), (9, 7, "damage"),
    (11, 10, "damage"), (13, 12, "poison"),
    (1004, 1001, "range"), (1005, 1001, "damage"), (1006, 1001, "cooldown"),
    (1010, 1007, "range"), (1011, 1007, "damage"), (1012, 1007, "cooldown"),
    (1016, 1013, "duration"), (1017, 1013, "range"), (1018, 1013, "damage"), (1019, 1013, "cooldown"),
    (1023, 1020, "count"), (1024, 1020, "damage"), (1025, 1020, "cooldown"),
    (1029, 1026, "count"), (1030, 1026, "beasthp"), (1031, 1026, "cooldown"),
    (1035, 1032, "duration"), (1036, 1032, "damage"), (1037, 1032, "cooldown"),
    (1041, 1038, "duration"), (1042, 1038, "range"), (1043, 1038, "poison"), (1044, 1038, "cooldown"),
    (1048, 1045, "duration"), (1049, 1045, "inherit"), (1050, 1045, "cooldown"),
    (1054, 1051, "duration"), (1055, 1051, "range"), (1056, 1051, "damage"), (1057, 1051, "cooldown"),
    (1061, 1058, "range"), (1062, 1058, "damage"), (1063, 1058, "cooldown"),
    (1067, 1064, "range"), (1068, 1064, "damage"), (1069, 1064, "cooldown"),
    (1073, 1070, "poison"), (1074, 1070, "range"), (1075, 1070, "damage"), (1076, 1070, "cooldown"),
]
for sid, pre, kind in R:
    base = next(s for s in skills if s["id"] == pre)
    pn = base["names"]
    nm = tuple(KINDS[kind][0][i].format(pn[i]) for i in range(4))
    dt = tuple(KINDS[kind][1][i].format(pn[i], KIND_VALUE[kind]) for i in range(4))
    skill(sid, 5, base["prop"], 0, 0, 0, 3, pre, "", E(), nm, dt)

UNIT_SKILLS = [
    (5001, E(bullet="effect;FoxBullet;0", hit="FoxHit;0")), (5002, E(rel="body;TauntRoar;0")),
    (5003, E(rel="effect;VineSweep;0")), (5004, E(rel="effect;TitanStomp;0", point="MeteorPoint;0", hit="MeteorImpact;0")),
    (5005, E(hit="HitClaw;0.2")), (5006, E(hit="HitClaw;0.3")), (5007, E(hit="HitClaw;0.1")),
    (5008, E(bullet="effect;ArrowBullet;0", hit="HitArrow;0")), (5009, E(bullet="effect;HexBullet;0", hit="HitHex;0")),
    (5010, E(hit="HitSmash;0.4")), (5011, E(bullet="effect;CurseBullet;0", hit="HitCurse;0")),
]
for sid, eff in UNIT_SKILLS:
    rr = {5001: 6, 5002: 0, 5008: 6, 5009: 6, 5011: 6}.get(sid, 0)
    skill(sid, 0, 0, 0, 0, rr, 1, 0, "attack", eff, None, None)
for sid, prop in [(6001, 0), (6002, 1), (6003, 2)]:
    skill(sid, 6, prop, 0, 0, 0, 1, 0, "", E(), None, None)

skills.sort(key=lambda s: s["id"])
ids = {s["id"]: s for s in skills}

skill_rows = []
for s in skills:
    sid = s["id"]
    shown = s["names"] is not None
    name_id = 10000 + sid if shown else 0
    detail_id = 20000 + sid if shown else 0
    if shown:
        text(name_id, *s["names"])
        text(detail_id, *s["detail"])
    upg = s["maxlv"] if s["type"] not in (4, 5) else 0
    rog = s["maxlv"] if s["type"] in (4, 5) else 0
    icon = "Skill_%d" % sid if shown else ""
    skill_rows.append([sid, s["type"], s["prop"], s["rank"], name_id, detail_id, s["cost"], s["rel"], float(s["rrange"]),
                       upg, rog, s["pre"], "", icon, s["action"], *s["eff"]])

# ---------------------------------------------------------------- level values
def grow(base, lv, step=0.08):
    return int(round(base * (1 + step * (lv - 1))))


# SkillLevel: (range, damage, duration, cd, effect, show, energy, buff) per level
def active_level(sid, lv):
    if sid == 1:
        return ("0|1", 100, 0, 0.8, "", "", 0, "")
    if sid == 4:
        return ("", grow(120, lv, 0.05), 10, 0, "1,1;2;3", "", 0, "")
    if sid == 7:
        return ("", grow(250, lv, 0.05), 10, 0, "3", "", 0, "2,1|3,1")
    if sid == 10:
        return ("0|9", 5 + (lv - 1) // 4, 0, 0, "3;2;%d" % grow(80, lv, 0.05), "", 0, "")
    if sid == 12:
        return ("", 5 + (lv - 1) // 4, 0, 0, "1,1;3", "", 0, "")
    table = {
        1001: ("0|2.5", 180, 0, 6, "", "", 0, ""),
        1007: ("1|120,3", 150, 0, 4, "", "", 5, ""),
        1013: ("0|3", 60, 4, 10, "1", "", 0, ""),
        1020: ("", 0, 0, 12, "60;50;2", "", 0, ""),
        1026: ("", 0, 0, 15, "80;0;1", "", 0, ""),
        1032: ("2|10,2", 80, 3, 8, "", "", 0, ""),
        1038: ("0|3", 0, 4, 8, "", None, 0, "1,%d" % lv),
        1045: ("", 0, 12, 25, "50", "", 0, ""),
        1051: ("2|12,2", 70, 3, 14, "", "", 0, ""),
        1058: ("2|6,2", 160, 0, 7, "", "", 5, ""),
        1064: ("0|4", 120, 0, 9, "", "", 5, ""),
        1070: ("0|3", 100, 0, 10, "100", "", 0, ""),
    }
    rng, dmg, dur, cd, eff, show, en, buff = table[sid]
    if sid == 1020:
        eff = "%d;%d;2" % (grow(60, lv, 0.05), grow(50, lv, 0.05))
    if sid == 1026:
        eff = "%d;0;1" % grow(80, lv, 0.05)
    if sid == 1045:
        eff = "%d" % (50 + 2 * (lv - 1))
    if sid == 1070:
        eff = "%d" % (100 + 5 * (lv - 1))
    if sid == 1038:
        show = "%d;4" % poison_damage(lv)
    return (rng, grow(dmg, lv), dur, cd, eff, show, en, buff)


def poison_damage(lv):
    return 20 + 2 * (lv - 1)


UNIT_LEVEL = {
    5001: ("0|0.5", 100, 0, 1.5, "", "", 0, ""),
    5002: ("0|3", 0, 0, 3, "", "", 0, ""),
    5003: ("0|2.5", 100, 0, 1, "", "", 0, ""),
    5004: ("", 100, 0, 2, "", "", 0, ""),
    5005: ("", 100, 0, 1.5, "", "", 0, ""),
    5006: ("", 100, 0, 2, "", "", 0, ""),
    5007: ("", 100, 0, 1, "", "", 0, ""),
    5008: ("", 100, 0, 2, "", "", 0, ""),
    5009: ("", 100, 0, 2.5, "", "", 0, "6,3"),
    5010: ("", 100, 0, 2, "", "", 0, ""),
    5011: ("", 100, 0, 2.5, "", "", 0, "8,3"),
    6001: ("", 0, 0, 0, "0,30", "", 0, ""),
    6002: ("", 0, 0, 0, "1,30", "", 0, ""),
    6003: ("", 0, 0, 0, "2,30", "", 0, ""),
}

skill_level_rows = []
for s in skills:
    if s["type"] in (4, 5):
        continue
    top = s["maxlv"] if s["type"] != 0 and s["type"] != 6 else 1
    for lv in range(1, top + 1):
        vals = UNIT_LEVEL[s["id"]] if s["id"] in UNIT_LEVEL else active_level(s["id"], lv)
        rng, dmg, dur, cd, eff, show, en, buff = vals
        skill_level_rows.append([s["id"], lv, rng, dmg, float(dur), float(cd), eff, show, en, buff])

# RoguelikeLevel: talents set values (absolute) or append; strengtheners give each level's increment
TALENT_LEVEL = {
    1002: [("", 30, 3, 0, "1", "", ""), ("", 45, 4, 0, "1", "", "")],
    1003: [("", 0, 0, 0, "", "", "2,1|3,1"), ("", 0, 0, 0, "", "", "2,2|3,2")],
    1008: [("", 30, 0, 0, "2", "", ""), ("", 25, 0, 0, "3", "", "")],
    1009: [("", 0, 0, 0, "", "", "4,1"), ("", 0, 0, 0, "", "", "4,2")],
    1014: [("", 40, 4, 0, "", "", ""), ("", 60, 4, 0, "", "", "")],
    1015: [("", 0, 0, 0, "", "", "6,1"), ("", 0, 0, 0, "", "", "6,2")],
    1021: [("0|1.5", 120, 0, 0, "", "", ""), ("0|2", 140, 0, 0, "", "", "")],
    1022: [("0|4", 60, 0, 0, "2", "", ""), ("0|4", 80, 0, 0, "3", "", "")],
    1027: [("0|3", 200, 0, 0, "", "", ""), ("0|3.5", 300, 0, 0, "", "", "")],
    1028: [("", 0, 0, 0, "30", "", ""), ("", 0, 0, 0, "50", "", "")],
    1033: [("0|2", 60, 0, 0, "1", "", ""), ("0|2.5", 80, 0, 0, "0.8", "", "")],
    1034: [("", 40, 0, 0, "20", "", ""), ("", 25, 0, 0, "20", "", "")],
    1039: [("", 0, 0, 0, "", "", "6,1"), ("", 0, 0, 0, "", "", "6,1")],
    1040: [("", 0, 0, 0, "1", "", "1,1"), ("", 0, 0, 0, "1", "", "1,1")],
    1046: [("", 20, 0, 0, "", "", ""), ("", 30, 0, 0, "", "", "")],
    1047: [("", 0, 0, 0, "20", "", ""), ("", 0, 0, 0, "30", "", "")],
    1052: [("0|2", 100, 0, 0, "", "", ""), ("0|2.5", 150, 0, 0, "", "", "")],
    1053: [("", 50, 0, 0, "", "", ""), ("", 80, 0, 0, "", "", "")],
    1059: [("", 10, 0, 0, "", "", "6,2"), ("", 10, 0, 0, "", "", "6,2")],
    1060: [("", 0, 0, 0, "", "", "7,1"), ("", 0, 0, 0, "", "", "7,1")],
    1065: [("", 0, 0, 0, "5", "", ""), ("", 0, 0, 0, "8", "", "")],
    1066: [("", 0, 0, 0, "", "", "8,1"), ("", 0, 0, 0, "", "", "8,2")],
    1071: [("", 0, 0, 0, "", "", "2,1|3,1"), ("", 0, 0, 0, "", "", "2,2|3,2")],
    1072: [("", 0, 0, 0, "15", "", ""), ("", 0, 0, 0, "20", "", "")],
}
RANGE_STEP = {1: "0|0.3", 1001: "0|0.5", 1007: "1|15,1", 1013: "0|0.5", 1038: "0|0.5", 1051: "2|2,0",
              1058: "2|1,0", 1064: "0|0.5", 1070: "0|0.5"}


def strengthener_level(sid, pre, kind, lv):
    if kind == "range":
        return (RANGE_STEP[pre], 0, 0, 0, "", "", "")
    if kind == "damage":
        return ("", {1: 10, 4: 20, 7: 30, 10: 10}.get(pre, 15 if pre in (1013, 1051, 1032) else 20), 0, 0, "", "", "")
    if kind == "duration":
        return ("", 0, {1045: 2}.get(pre, 1), 0, "", "", "")
    if kind == "count":
        return ("", 0, 0, 0, "1", "", "")
    if kind == "cooldown":
        cd = next(r for r in skill_level_rows if r[0] == pre and r[1] == 1)[5]
        step = {1045: 1.5}.get(pre, round(cd * 0.08, 1))
        return ("", 0, 0, step, "", "", "")
    if kind == "beasthp":
        return ("", 0, 0, 0, "20", "", "")
    if kind == "poison":
        return ("", 15, 0, 0, "20", "", "")
    if kind == "inherit":
        return ("", 0, 0, 0, "10", "", "")
    raise ValueError(kind)


NEED_XP = {4: [20, 35], 5: [15, 25, 35]}
rogue_rows = []
for s in skills:
    if s["type"] not in (4, 5):
        continue
    for lv in range(1, s["maxlv"] + 1):
        if s["type"] == 4:
            rng, dmg, dur, cd, eff, show, buff = TALENT_LEVEL[s["id"]][lv - 1]
        else:
            kind = next(k for i, p, k in R if i == s["id"])
            rng, dmg, dur, cd, eff, show, buff = strengthener_level(s["id"], s["pre"], kind, lv)
        rogue_rows.append([s["id"], lv, rng, dmg, float(dur), float(cd), eff, show, buff, NEED_XP[s["type"]][lv - 1]])

# ---------------------------------------------------------------- buffs
buff_rows = []
for lv in range(1, SKILL_MAX + 1):
    buff_rows.append([1, lv, poison_damage(lv), 4.0, "0", "PoisonBuff"])
buff_rows += [
    [2, 1, 0, 1.0, "0", "StunBuff"], [2, 2, 0, 1.5, "0", "StunBuff"],
    [3, 1, 0, 3.0, "0", ""], [3, 2, 0, 3.0, "0", ""],
    [4, 1, 0, 3.0, "30", "SlowAttackBuff"], [4, 2, 0, 3.0, "50", "SlowAttackBuff"],
    [5, 1, 0, 2.0, "0", ""],
    [6, 1, 0, 2.0, "20", "SlowBuff"], [6, 2, 0, 2.0, "30", "SlowBuff"], [6, 3, 0, 2.0, "30", "SlowBuff"],
    [7, 1, 0, 3.0, "20", "VulnerableBuff"],
    [8, 1, 0, 3.0, "20", "WeakenBuff"], [8, 2, 0, 3.0, "30", "WeakenBuff"], [8, 3, 0, 3.0, "25", "WeakenBuff"],
]
buff_rows.sort(key=lambda r: (r[0], r[1]))

# ---------------------------------------------------------------- units
unit_rows = [
    [101, 2, 0.5, "5001", 100, 0, 3.0, 2, 6.0, 0, 0, 0, "Creature_101"],
    [102, 2, 0.8, "5002", 100, 0, 2.0, 3, 4.0, 0, 0, 0, "Creature_102"],
    [103, 3, 0.8, "5003", 0, 0, 5.0, 4, 9.0, 0, 0, 0, "Transformation_103"],
    [104, 3, 1.0, "5004", 0, 0, 5.0, 4, 9.0, 0, 0, 0, "Transformation_104"],
    [1010, 1, 0.5, "5005", 120, 10, 2.0, 1, 3.0, 5, 3, 10, "Monster_1010"],
    [1011, 1, 0.7, "5006;6001", 260, 16, 1.5, 1, 3.0, 8, 5, 20, "Monster_1011"],
    [1012, 1, 0.4, "5007", 80, 8, 3.5, 1, 3.0, 4, 3, 10, "Monster_1012"],
    [1020, 1, 0.5, "5008", 90, 12, 2.0, 1, 6.0, 5, 4, 10, "Monster_1020"],
    [1021, 1, 0.5, "5009;6002", 110, 10, 2.0, 1, 6.0, 6, 5, 10, "Monster_1021"],
    [2010, 4, 1.2, "5010;6001", 1500, 30, 1.5, 3, 3.0, 30, 20, 40, "Monster_2010"],
    [2020, 4, 1.0, "5011;6003", 1200, 25, 1.8, 3, 6.0, 30, 20, 40, "Monster_2020"],
]

# ---------------------------------------------------------------- hero
hero_rows = [[1, 0, 1, 0.5, "1001;1013;1007", "1", "10", "4", "Hero_1", "Head_Hero", 201]]
hero_level_rows = []
for L in range(1, HERO_MAX + 1):
    hero_level_rows.append([1, L, 800 + 80 * (L - 1), 100 + 5 * (L - 1), 12 + 2 * (L - 1), 6 + (L - 1) // 4, 100,
                            max(5, 10 - (L - 1) // 4), 40 + 6 * (L - 1), 5.0, 4, 9.0])
hero_rank_rows = [[1, L, 1, HERO_MAX, 100 * L if L < HERO_MAX else 0] for L in range(1, HERO_MAX + 1)]
skill_rank_rows = []
for r in range(4):
    for L in range(1, SKILL_MAX + 1):
        last = L == SKILL_MAX
        skill_rank_rows.append([r, L, 1, SKILL_MAX, 9999 if last else (r + 2) * L, 0 if last else (60 + 30 * r) * L])

# ---------------------------------------------------------------- stages and waves
N = 14
MINES = [3, 6, 9, 12, 14]
stage_rows = []
for s in range(1, N + 1):
    mine = s in MINES
    out = 10 + 5 * MINES.index(s) if mine else 0
    stage_rows.append([s, 1.0, 100 + round(100 * (s - 1) / (N - 1)), 3, 100 + 35 * (s - 1), 1 if mine else 0,
                       out, 60 if mine else 0, out * 120 if mine else 0])
WAVES = [3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10]


def monster_pool(s):
    pool = ["1010"]
    if s >= 3: pool.append("1012")
    if s >= 5: pool.append("1020")
    if s >= 7: pool.append("1011")
    if s >= 9: pool.append("1021")
    return ";".join(pool)


wave_rows = []
for s in range(1, N + 1):
    for w in range(1, WAVES[s - 1] + 1):
        last = w == WAVES[s - 1]
        boss = last and s >= 4
        boss_pool = ("2010" if s < 8 else "2010;2020") if boss else ""
        boss_num = (2 if s >= 12 else 1) if boss else 0
        wave_rows.append([s, w, float(25 + s), monster_pool(s), 6 + s + 2 * (w - 1), boss_pool, boss_num,
                          "0;1" if s == 1 else "0;1;2;3", 10 * (s - 1) + 5 * (w - 1), 5 * (s - 1),
                          min(20, 2 * (s - 1)), s // 3])

turn_rows = [[1, 1, 5, 1, 80, 20, 1, 3], [2, 6, 9999, 2, 70, 30, 2, 5]]
ORD = {r: ";".join(str(s["id"]) for s in skills if s["type"] in (1, 2, 3) and s["rank"] == r) for r in range(4)}
TAL = {r: ";".join(str(s["id"]) for s in skills if s["type"] == 4 and s["rank"] == r) for r in range(4)}
draw_rows = [
    [1, ORD[0], ORD[1], ORD[2], ORD[3], "60,30,10,0", TAL[0], TAL[1], TAL[2], TAL[3], "60,30,10,0"],
    [2, ORD[0], ORD[1], ORD[2], ORD[3], "50,30,15,5", TAL[0], TAL[1], TAL[2], TAL[3], "50,30,15,5"],
]

# ---------------------------------------------------------------- guide
G = [  # id, step, view, type, value, target, force, save, dialogue text, finger, aperture
    (1, 1, "MainUI", 0, "", "ChallengeBtn", 1, 0, ("守卫，裂隙又开了！点击挑战，保卫传送阵。", "Guardian, the rift is open again! Tap Challenge to defend the array.", "守衛，裂隙又開了！點擊挑戰，保衛傳送陣。", "ガーディアン、裂け目がまた開いた！挑戦をタップして転送陣を守ろう。"), 1, 1),
    (1, 2, "", 0, "", "TeleportTarget", 1, 0, ("这是传送阵。怪物到达这里就会传送，削减它的生命。", "This is the array. Monsters that reach it teleport through and drain its health.", "這是傳送陣。怪物到達這裡就會傳送，削減它的生命。", "これが転送陣。モンスターがたどり着くと転送され、耐久が減る。"), 1, 1),
    (1, 3, "", 1, "", "", 0, 0, ("英雄会自动攻击附近的敌人。", "Your hero attacks nearby enemies on its own.", "英雄會自動攻擊附近的敵人。", "ヒーローは近くの敵を自動で攻撃する。"), 0, 0),
    (1, 4, "", 0, "", "WaveCallBtn", 0, 0, ("提前召唤下一波可获得额外的肉鸽经验。", "Calling the next wave early earns extra run XP.", "提前召喚下一波可獲得額外的肉鴿經驗。", "次のウェーブを早く呼ぶと追加のラン経験値がもらえる。"), 1, 1),
    (1, 5, "", 2, "", "Skill1", 1, 0, ("按住技能并拖动瞄准，松手释放。", "Hold a skill, drag to aim and release to cast.", "按住技能並拖動瞄準，鬆手釋放。", "スキルを押したままドラッグで狙い、離して発動。"), 1, 0),
    (1, 6, "SelectedRogueLikeUI", 0, "", "", 0, 0, ("每波之间可以用经验购买强化，它们持续到本场战斗结束。", "Between waves, spend XP on upgrades that last for this battle.", "每波之間可以用經驗購買強化，它們持續到本場戰鬥結束。", "ウェーブの合間に経験値で強化を買える。効果はこの戦闘中続く。"), 0, 0),
    (1, 7, "", 0, "", "BigMoveBtn", 1, 0, ("怒气已满，释放大招！", "Your anger is full: unleash the big move!", "怒氣已滿，釋放大招！", "怒りが満タン、必殺技を放て！"), 1, 1),
    (1, 8, "", 3, "", "", 1, 0, ("化身之后，点击敌人冲向它们。", "While transformed, tap an enemy to charge at it.", "化身之後，點擊敵人衝向它們。", "化身中は敵をタップして突撃しよう。"), 1, 1),
    (1, 9, "GameOverUI", 0, "", "ContinueBtn", 1, 1, ("胜利！金币已经到手。", "Victory! The gold is yours.", "勝利！金幣已經到手。", "勝利！ゴールドを手に入れた。"), 1, 0),
    (2, 1, "MainUI", 0, "", "CollegeBtn", 1, 0, ("去学院学习新技能吧。", "Visit the college to learn new skills.", "去學院學習新技能吧。", "学院で新しいスキルを学ぼう。"), 1, 1),
    (2, 2, "CollegeUI", 4, "1020;0", "SingleDrawBtn", 1, 0, ("第一次单抽免费。", "Your first single draw is free.", "第一次單抽免費。", "最初の1回引きは無料。"), 1, 1),
    (2, 3, "DrawResultUI", 0, "", "", 0, 0, ("你学会了召唤灵狐！", "You learned Call Fox!", "你學會了召喚靈狐！", "霊狐召喚を覚えた！"), 0, 0),
    (2, 4, "CollegeUI", 0, "", "CollegeCloseBtn", 1, 1, ("返回主界面。", "Back to the main screen.", "返回主介面。", "メイン画面に戻ろう。"), 1, 0),
    (3, 1, "MainUI", 0, "", "HeroBtn", 1, 0, ("强化你的英雄。", "Make your hero stronger.", "強化你的英雄。", "ヒーローを強化しよう。"), 1, 1),
    (3, 2, "HeroUI", 6, "2;1001;5", "HeroUpgradeBtn", 1, 0, ("用金币提升英雄等级。", "Spend gold to raise the hero's level.", "用金幣提升英雄等級。", "ゴールドでヒーローのレベルを上げよう。"), 1, 1),
    (3, 3, "HeroUI", 0, "", "HeroSkillBtn", 1, 0, ("打开技能面板。", "Open the skills panel.", "打開技能面板。", "スキル画面を開こう。"), 1, 1),
    (3, 4, "SkillUI", 2, "", "SkillGrid", 1, 0, ("把新技能拖到第四个技能栏装备它。", "Drag the new skill onto the fourth slot to equip it.", "把新技能拖到第四個技能欄裝備它。", "新しいスキルを4番目の枠へドラッグして装備しよう。"), 1, 0),
    (3, 5, "SkillUI", 0, "", "SkillSlot1", 1, 0, ("点击技能查看详情。", "Tap a skill to see it.", "點擊技能查看詳情。", "スキルをタップして詳細を見よう。"), 1, 1),
    (3, 6, "UpgradeSkillUI", 0, "", "UpgradeSkillBtn", 1, 0, ("用碎片和金币升级技能。", "Upgrade the skill with pieces and gold.", "用碎片和金幣升級技能。", "欠片とゴールドでスキルを強化しよう。"), 1, 1),
    (3, 7, "HeroUI", 0, "", "HeroCloseBtn", 1, 1, ("准备好了，继续战斗吧！", "All set: back to battle!", "準備好了，繼續戰鬥吧！", "準備完了、戦いへ戻ろう！"), 1, 0),
    (4, 1, "MainUI", 5, "3", "", 0, 0, ("你夺回了一座金矿！", "You have won back a gold mine!", "你奪回了一座金礦！", "金鉱を取り戻した！"), 0, 0),
    (4, 2, "MainUI", 0, "", "GoldMine", 1, 0, ("金矿会持续产出金币。", "Gold mines keep producing gold.", "金礦會持續產出金幣。", "金鉱はゴールドを生み続ける。"), 1, 1),
    (4, 3, "MainUI", 0, "", "GoldMineCollectBtn", 1, 1, ("点击收取金币。", "Tap to collect the gold.", "點擊收取金幣。", "タップしてゴールドを回収しよう。"), 1, 1),
]
guide_rows = []
for n, (gid, step, view, typ, value, target, force, save, dlg, finger, ap) in enumerate(G):
    tid = 301 + n
    text(tid, *dlg)
    guide_rows.append([gid, step, view, typ, value, target, force, save, tid, finger, ap, 0])

GUIDE_COMMENT = ("views: MainUI HeroUI SkillUI UpgradeSkillUI CollegeUI DrawResultUI SelectedRogueLikeUI GameOverUI (empty: battle); "
                 "targets: ChallengeBtn CollegeBtn HeroBtn GoldMine GoldMineCollectBtn (main view), HeroUpgradeBtn HeroSkillBtn HeroCloseBtn (hero), "
                 "SkillGrid SkillSlot1 (skills), UpgradeSkillBtn (skill upgrade), SingleDrawBtn CollegeCloseBtn (college), "
                 "TeleportTarget WaveCallBtn Skill1 BigMoveBtn (battle), ContinueBtn (result); "
                 "types: 0 tap, 1 first hit, 2 drag, 3 enemy tap, 4 grant skill;pieces, 5 chapter above value, 6 level;skill;pieces")

# ---------------------------------------------------------------- animation timing
def fnv1a(name):
    h = 0x811C9DC5
    for b in name.encode("utf-8"):
        h ^= b
        h = (h * 0x01000193) & 0xFFFFFFFF
    return h - (1 << 32) if h >= (1 << 31) else h


BASE_STATES = ["idle", "walk", "hit", "dead"]
HERO_STATES = BASE_STATES + ["relive", "win", "lose", "generalTransform"]
hero_actions = []
for s in skills:
    if s["type"] in (0, 1, 2, 3) and s["id"] < 5000 and s["action"]:
        for a in s["action"].split(";"):
            if a not in hero_actions:
                hero_actions.append(a)
anim = {
    "Creature_101": BASE_STATES + ["attack"],
    "Creature_102": BASE_STATES + ["attack"],
    "Hero_1": HERO_STATES + hero_actions,
    "Monster_1010": BASE_STATES + ["attack"],
    "Monster_1020": BASE_STATES + ["attack"],
    "Monster_2010": BASE_STATES + ["attack"],
    "Transformation_103": BASE_STATES + ["attack"],
    "Transformation_104": BASE_STATES + ["attack"],
}
doc = {k: [{"id": i, "nameHash": fnv1a(n), "name": n} for i, n in enumerate(v)] for k, v in anim.items()}
os.makedirs(os.path.join(ROOT, "Data"), exist_ok=True)
with open(os.path.join(ROOT, "Data", "ANIMDATA.json"), "w", encoding="utf-8", newline="\n") as f:
    json.dump(doc, f, ensure_ascii=False, indent=2)
    f.write("\n")

# ---------------------------------------------------------------- write
write("BuffData", ["BuffId", "Level", "DamageValue", "DurationValue", "EffectValue", "BuffEffect"],
      ["int", "int", "int", "float", "string", "string"],
      "buff 1 poison, 2 stun, 3 stun immunity, 4 attack interval, 5 knock-back immunity, 6 speed, 7 damage taken, 8 basic damage", buff_rows)
write("DrawPool", ["Id", "SkillRank0Pool", "SkillRank1Pool", "SkillRank2Pool", "SkillRank3Pool", "SkillRate",
                   "SkillTalentRank0Pool", "SkillTalentRank1Pool", "SkillTalentRank2Pool", "SkillTalentRank3Pool", "SkillTalentRate"],
      ["int"] + ["string"] * 10, "ordinary pools hold skill types 1-3, talent pools type 4; rates are rank weights 0-3", draw_rows)
write("GLocalization", ["Id", "Chinese", "English", "TraditionalChinese", "Japanese"], ["int", "string", "string", "string", "string"],
      "201 hero name, 301- guide dialogues, 400-499 layout labels, 10000+id skill names, 20000+id skill descriptions",
      [[i, *texts[i]] for i in sorted(texts)])
write("Guide", ["Id", "Step", "ViewName", "Type", "Value", "TargetName", "IsForce", "IsSave", "DialogueID", "Finger", "Aperture", "GuideTipID"],
      ["int", "int", "string", "int", "string", "string", "int", "int", "int", "int", "int", "int"], GUIDE_COMMENT, guide_rows)
write("HeroData", ["Id", "GetWay", "Rank", "Area", "InitSkill", "InitNormalAttack", "InitPassive", "InitSuperSkill", "ModelName", "Head", "Name"],
      ["int", "int", "int", "float", "string", "string", "string", "string", "string", "string", "int"], "the one hero", hero_rows)
write("HeroLevel", ["HeroId", "Level", "Hp", "Energy", "HpRecover", "EnergyRecover", "Anger", "ReliveTime", "Damage", "Speed", "BlockNum", "SearchRange"],
      ["int"] * 9 + ["float", "int", "float"], "hero values by level", hero_level_rows)
write("HeroRank", ["Rank", "Level", "LevelStart", "LevelLimit", "UpgradeNeedGold"], ["int"] * 5,
      "gold for the next hero level; 0 at the last level", hero_rank_rows)
write("RoguelikeLevel", ["SkillId", "RoguelikeLevel", "AttackRange", "DamageValue", "DurationValue", "CD", "EffectValue", "ShowValue", "BuffID", "NeedXp"],
      ["int", "int", "string", "int", "float", "float", "string", "string", "string", "int"],
      "talents (type 4) and run upgrades (type 5); generic upgrades list each level's increment", rogue_rows)
write("SkillData", ["Id", "Type", "Property", "Rank", "Name", "Detail", "CostEnergy", "ReleaseType", "ReleaseRange", "UpgradeLevelMax",
                    "RoguelikeLevelMax", "PreID", "ExcludeID", "Icon", "Action", "ReleaseEffect", "PointEffect", "BulletEffect", "HitEffect"],
      ["int"] * 8 + ["float", "int", "int", "int"] + ["string"] * 7,
      "type 0 normal, 1 active, 2 passive, 3 big move, 4 talent, 5 run upgrade, 6 resistance; effects anchor;effect;delay or effect;delay", skill_rows)
write("SkillLevel", ["SkillId", "Level", "AttackRange", "DamageValue", "DurationValue", "CD", "EffectValue", "ShowValue", "EnergyValue", "BuffID"],
      ["int", "int", "string", "int", "float", "float", "string", "string", "int", "string"],
      "range: empty single, 0|r circle, 1|angle,radius sector, 2|length,width rectangle", skill_level_rows)
write("SkillRank", ["Rank", "Level", "LevelStart", "LevelLimit", "UpgradeNeedDebris", "UpgradeNeedGold"], ["int"] * 6,
      "pieces and gold for the next skill level; 0 gold at the last level", skill_rank_rows)
write("StageData", ["Id", "BaseRange", "BaseHp", "BaseReadOut", "GoldBonus", "HasGoldMine", "GoldOutput", "GoldCycle", "GoldLimit"],
      ["int", "float"] + ["int"] * 7, "stages in map segments of seven", stage_rows)
write("Turns", ["Id", "FirstStage", "LastStage", "DrawPoolId", "SkillOdds", "SkillTalentOdds", "DebrisLower", "DebrisUpper"], ["int"] * 8,
      "stage brackets for the college draws", turn_rows)
write("UnitData", ["Id", "Type", "Area", "InitSkill", "Hp", "Damage", "Speed", "BlockNum", "SearchRange", "FallAnger", "FallXp", "DeductBaseHp", "ModelName"],
      ["int", "int", "float", "string", "int", "int", "float", "int", "float", "int", "int", "int", "string"],
      "type 1 monster, 2 beast, 3 transformation, 4 boss", unit_rows)
write("WaveData", ["StageID", "Wave", "IntervalTime", "MonsterPool", "MonsterNum", "BossPool", "BossNum", "Position", "HpBonus", "DamageBonus", "SpeedBonus", "XpBonus"],
      ["int", "int", "float", "string", "int", "string", "int", "string", "int", "int", "int", "int"], "waves of each stage", wave_rows)
print("tables written:", len(skills), "skills,", len(texts), "texts")
