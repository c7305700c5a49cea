/*
 * Sets the hero up from the tables and the save, keeps its energy and anger with their HUD
 * read-outs, and runs its relive countdown, timed passive, big move and transformation. OnInit
 * loads the numbers before BuildSkills lays out the fixed skill slots that the other methods
 * index. A death arms a countdown in CompleteDeath, ReBirth runs it down, and StartRelive gives
 * health back after the relive pose; a death while transformed waits for OnHeroBackInForm.
 * TransformUnitStart swaps the attack, speed, ranges and model, and TransformUnitEnd restores them
 * from normalSkill and the kept table rows. Delayed callbacks hold a handle to the hero and do
 * nothing once it is gone.
 */
#include "combat/Hero.h"

#include <algorithm>
#include <cmath>

#include "combat/GameController.h"
#include "engine/core/object/World.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Timer.h"
#include "combat/Skill.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/CellLists.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// The casts cut fractions off rather than rounding, so 99.9 of 100 reads "99/100".
std::string IntPair(float a, float b) {
  return std::to_string(static_cast<std::int64_t>(a)) + "/" + std::to_string(static_cast<std::int64_t>(b));
}

// A skill without a save record, or with a level of zero or less, counts as level 1.
std::int32_t SavedSkillLevel(std::int32_t id) {
  const SkillsData* record = PlayerDataClass::GetOneSkillsData(id);
  return record && record->skill_level > 0 ? record->skill_level : 1;
}

// Null for a mirror image or outside a battle, so the setters below still change their numbers
// there but leave the HUD alone.
BattleHud* HudOf(const Hero& hero) {
  GameController* controller = GameController::Instance();
  return controller && hero.IsBattleHero() ? &controller->hud : nullptr;
}

}  // namespace

bool Hero::IsBattleHero() const {
  GameController* controller = GameController::Instance();
  return !isMirror && controller && controller->hero.Get() == this;
}

// TransformUnitStart lowers the time speed to 0.6; the unscaled delta keeps the transformed hero's
// own steps and idle timer from slowing with it.
float Hero::HeroDeltaTime() const {
  const engine::Time& time = GetWorld().GetTime();
  return isTransformed && !ifGuiding ? time.UnscaledDeltaTime() : time.DeltaTime();
}

// The argument is a change, not a new value, and a negative one spends energy: at 90 of 100, +30
// gives 100 and -30 gives 60. A mirror image ignores the call.
void Hero::SetMpValue(float f) {
  if (isMirror) return;
  m_mp = std::min(m_mp + f, m_maxMp);
  if (BattleHud* hud = HudOf(*this)) {
    hud->mpSlider = m_maxMp > 0.f ? m_mp / m_maxMp : 0.f;
    hud->mpText = IntPair(m_mp, m_maxMp);
    GameController::OnHeroMpChangedEvent.Invoke();
  }
}

// A change as well, capped at maxAnger. To reach a given value, callers pass the difference from
// m_anger, as the big move's drain does.
void Hero::SetAngerValue(float a) {
  m_anger = std::min(m_anger + a, static_cast<float>(maxAnger));
  if (BattleHud* hud = HudOf(*this)) {
    hud->angerSlider = maxAnger > 0 ? m_anger / static_cast<float>(maxAnger) : 0.f;
    // Whole points: the drain of the big move would otherwise show long fractions.
    hud->angerText = std::to_string(std::lround(m_anger)) + "/" + std::to_string(maxAnger);
    hud->angerMaxShown = m_anger >= static_cast<float>(maxAnger);
  }
}

void Hero::OnHpChange() {
  if (BattleHud* hud = HudOf(*this)) {
    hud->hpSlider = m_maxHp > 0.f ? m_hp / m_maxHp : 0.f;
    hud->hpText = IntPair(m_hp, m_maxHp);
  }
}

// A series other than these three gets no bonus.
float Hero::SeriesDamageBonus(std::int32_t property) const {
  switch (static_cast<SkillProperty>(property)) {
    case SkillProperty::Physics: return PhysicalSkillDamageBonus;
    case SkillProperty::Lightning: return LightningSkillDamageBonus;
    case SkillProperty::Botany: return PlantSkillDamageBonus;
  }
  return 0.f;
}

// While transformed, effects hang on the first child of the new model, or on nothing if it has no
// child; otherwise they hang on the hero's own body.
engine::Transform* Hero::FxAnchorParent() const {
  engine::GameObject* trans = transModel.Get();
  if (isTransformed && trans) return trans->GetTransform().ChildCount() > 0 ? trans->GetTransform().GetChild(0) : nullptr;
  engine::GameObject* body = mainBody.Get();
  return body ? &body->GetTransform() : nullptr;
}

// --- Set-up ---

void Hero::OnInit() {
  BaseRole::OnInit();
  GameController* controller = GameController::Instance();
  // The body has to be found here, as the first child, because a transformation later adds its
  // model under the same transform.
  if (GetTransform().ChildCount() > 0) mainBody = &GetTransform().GetChild(0)->GetGameObject();
  isMirrorDelay = false;
  isTransformed = false;
  // Outside a battle (a bare field of units) the hero keeps what its maker sets.
  if (!controller) return;
  heroId = controller->heroId;
  const HerosData* saved = PlayerDataClass::GetOneHerosData(heroId);
  heroLv = saved && saved->hero_level > 0 ? saved->hero_level : 1;
  const HeroData* data = TableDataClassCode::HeroDataTable().Find(heroId);
  const HeroLevel* level = TableDataClassCode::HeroLevelTable().Find(TableKey(heroId, heroLv));
  // Both rows are needed. Without them the hero stops here, before its numbers are set and its
  // skills are built.
  if (!data || !level) {
    DLog::Error("未找到英雄数据：" + TableKey(heroId, heroLv));
    return;
  }
  heroTableData = *data;
  heroLevelTableData = *level;
  area = data->Area;
  rank = data->Rank;
  m_maxHp = static_cast<float>(level->Hp);
  SetHpValue(static_cast<float>(level->Hp), true, true);
  m_maxMp = static_cast<float>(level->Energy);
  // SetMpValue adds and caps, so the maximum must be set and the old energy cleared first; with
  // Energy 100 this gives 0 + 100, a full bar.
  m_mp = 0.f;
  SetMpValue(static_cast<float>(level->Energy));
  maxAnger = level->Anger;
  m_anger = 0.f;
  // Adding nothing still redraws the anger bar, now against the new maximum.
  SetAngerValue(0.f);
  reliveTime = level->ReliveTime;
  m_damageBonus = 0.f;
  m_atkSpeed = 1.f;
  m_basicDamange = static_cast<float>(level->Damage);
  m_speed = level->Speed;
  blockNum = level->BlockNum;
  searchRange = level->SearchRange;
  Util::curHeroBasicDamage = m_basicDamange;
  BuildSkills();
  skInx = 0;
}

void Hero::BuildSkills() {
  Skills.clear();
  heroSkillIds.clear();
  const HerosData* saved = PlayerDataClass::GetOneHerosData(heroId);
  auto known = [](std::int32_t id) { return id != 0 && TableDataClassCode::SkillDataTable().Contains(id); };
  // The normal attack fills slot 0 at level 1 whatever the save holds, so Skills has an entry even
  // for a hero without a saved record.
  Skills.push_back(Skill::Create(Config::SetIntValue(heroTableData->InitNormalAttack), 1, this));
  // The passive and the big move keep their places even when empty.
  for (std::int32_t id : {saved ? saved->passive_skill : 0, saved ? saved->bigmove_skill : 0}) {
    // Id 0 is an empty slot and passes silently, while an unknown id is logged. Both push a null
    // pointer, which keeps the equipped skills starting at index 3; users of slots 1 and 2 must
    // check for null.
    if (id != 0 && !known(id)) DLog::L("未知技能：" + std::to_string(id), LogLevel::warning);
    Skills.push_back(known(id) ? Skill::Create(id, SavedSkillLevel(id), this) : std::shared_ptr<Skill>());
  }
  if (saved)
    for (std::string_view cell : SplitCell(saved->equip_skills, ';')) {
      const std::int32_t id = Config::SetIntValue(cell);
      if (!known(id) || !PlayerDataClass::IfContainsSkillData(id)) {
        // An empty, unknown or unowned slot is left out.
        DLog::L("跳过装备技能：" + std::string(cell), LogLevel::warning);
        continue;
      }
      Skills.push_back(Skill::Create(id, SavedSkillLevel(id), this));
    }
  normalSkill = Skills[0];
  pSIntervalTime = 0.f;
  const std::shared_ptr<Skill> passive = Skills[kPassiveIndex];
  // Leaving here keeps the interval at 0, which switches PassiveSkillAttack off.
  if (!passive) return;
  // The passive's rogue logic runs once per equipped skill of its own series: with two lightning
  // skills beside a lightning passive it runs twice.
  for (std::size_t i = kFirstEquippedIndex; i < Skills.size(); ++i)
    if (Skills[i]->skillProperty == passive->skillProperty) passive->TriggerRogueSkillLogic(passive->skillID);
  if (passive->skillProperty == SkillProperty::Lightning) {
    // The first field of the effect value is the interval in seconds between casts, so "5;20"
    // gives 5.
    const std::vector<std::string_view> fields = SplitCell(passive->effectVal, ';');
    pSIntervalTime = fields.empty() ? 0.f : Config::SetFloatValue(fields[0]);
  }
}

const std::vector<std::int32_t>& Hero::GetAllSkillIDs() {
  // Built on first use and kept until BuildSkills clears it. Empty slots are listed as 0, so
  // positions match those in Skills.
  if (heroSkillIds.empty())
    for (const auto& s : Skills) heroSkillIds.push_back(s ? s->skillID : 0);
  return heroSkillIds;
}

// --- Death and relive ---

void Hero::SetRoleDead() {
  // The base class's part of dying may remove this object, so the handle is checked before any
  // member is touched again.
  const engine::Handle<BaseRole> self(this);
  BaseRole::SetRoleDead();
  if (!self) return;
  // A mirror image has no relive: it drops its effects and is switched off.
  if (isMirror) {
    ClearAllSkillEffect(false);
    GetGameObject().SetActive(false);
    return;
  }
  if (isTransformed) return;  // completed when the transformation ends
  CompleteDeath();
}

void Hero::CompleteDeath() {
  if (ModelController* m = model.Get()) m->PlayAnimationBool(S::dead, true);
  ClearAllSkillEffect(false);
  // A positive rebirthTime is what lets ReBirth count.
  rebirthTime = static_cast<float>(reliveTime);
  rtime = 0.f;
  GameController::OnRebirthTimeChanged.Invoke(static_cast<float>(reliveTime));
  if (GameController* controller = GameController::Instance()) controller->RoleDeathEffect();
}

void Hero::ReBirth() {
  // A rebirthTime of zero or less means that no countdown is armed or that it has run out. The
  // second case stops StartRelive from running again while health is still zero during the relive
  // pose.
  if (m_hp > 0.f || rebirthTime <= 0.f || isTransformed) return;
  rtime += GetWorld().GetTime().DeltaTime();
  if (rtime < 1.f) return;
  rebirthTime -= rtime;
  rtime -= 1.f;
  // Listeners get whole seconds rounded up, so 8.98 left is announced as 9, and never a negative
  // number.
  GameController::OnRebirthTimeChanged.Invoke(rebirthTime < 0.f ? 0.f : std::ceil(rebirthTime));
  if (rebirthTime <= 0.f) StartRelive();
}

void Hero::StartRelive() {
  if (GameController* controller = GameController::Instance()) controller->EndRoleDeathEffect();
  ModelController* m = model.Get();
  if (m) m->PlayAnimationBool(S::dead, false);
  // Health comes back only when the relive clip has played out, so the hero still counts as dead
  // until then. Without a model the wait is 0.
  const float wait = m ? m->GetClipLength(S::relive) : 0.f;
  auto timer = Timer::Create(wait, true, false);
  timer->onEnd = [self = engine::Handle<Hero>(this)] {
    Hero* h = self.Get();
    if (!h) return;
    // With RecoveryPercent 50 and a maximum of 200 this passes 100. The energy below is added to
    // what was left at death, up to its maximum.
    h->SetHpValue(h->m_maxHp * Config::RecoveryPercent / 100.f, false, true);
    h->SetMpValue(h->m_maxMp * Config::RecoveryPercent / 100.f);
    h->status = Status::Idle;
    h->skInx = 0;
  };
}

// --- Passive and big move ---

void Hero::PassiveSkillAttack() {
  // The timer stands still while the hero is dead or transformed and goes on from the same point
  // afterwards. BuildSkills sets a positive interval only when there is a passive.
  if (IsDead() || isTransformed || pSIntervalTime <= 0.f) return;
  pStime += GetWorld().GetTime().DeltaTime();
  if (pStime < pSIntervalTime) return;
  // Subtracting the interval instead of clearing the timer keeps the overshoot: at interval 5, a
  // reading of 5.02 leaves 0.02, so casts do not drift later.
  pStime -= pSIntervalTime;
  if (const std::shared_ptr<Skill> passive = Skills[kPassiveIndex]) passive->TriggerSkillLogic(passive->skillID, this, nullptr);
}

void Hero::BigMoveSkillAttack() {
  // Needs full anger. The size check covers a hero whose skills were not built, the null check
  // below an empty slot.
  if (IsDead() || m_anger < static_cast<float>(maxAnger) || Skills.size() <= kBigMoveIndex) return;
  const std::shared_ptr<Skill> bigMove = Skills[kBigMoveIndex];
  if (!bigMove) return;
  skInx = 0;
  // In this state CheckTargetUnit only keeps the hero standing, so it neither walks nor attacks.
  status = Status::SelectedSkill;
  bigMove->TriggerSkillLogic(bigMove->skillID, this, nullptr);
  const float total = bigMove->GetSkillDuration();
  const float start = m_anger;
  // Without a duration there is nothing to drain over, and the division below would be by zero.
  if (total <= 0.f) {
    SetAngerValue(-m_anger);
    return;
  }
  auto timer = Timer::Create(total, true, false);
  timer->SetUseScaleTime(true);
  // Anger drains linearly from full to empty over the big move.
  auto drain = [self = engine::Handle<Hero>(this), weak = std::weak_ptr<Timer>(timer), start, total] {
    Hero* h = self.Get();
    auto t = weak.lock();
    if (!h || !t) return;
    // From 100 anger over 4 s, with 1 s remaining, the goal is 100 * 1 / 4 = 25. The difference
    // from the current value is then added, so anger gained during the drain is overwritten.
    const float goal = start * std::max(0.f, t->GetRemainTime()) / total;
    h->SetAngerValue(goal - h->m_anger);
  };
  timer->onStay = drain;
  // Takes off whatever the last drain step left, so the bar ends at exactly zero.
  timer->onEnd = [self = engine::Handle<Hero>(this)] {
    if (Hero* h = self.Get()) h->SetAngerValue(-h->m_anger);
  };
}

// --- Transformation ---

void Hero::TransformUnitStart(std::int32_t id) {
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(id);
  GameController* controller = GameController::Instance();
  isTransformed = true;
  if (controller) controller->SetTimeSpeed(0.6f);
  if (!unit) return;
  if (engine::GameObject* made = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit->ModelName), &GetTransform())) {
    // Scale zero hides the new model while the old one plays its change; OnHeroTransformVisible
    // sets it to one.
    made->GetTransform().SetLocalScale(glm::vec3(0.f));
    made->GetOrAddComponent<ModelController>();
    transModel = engine::Handle<engine::GameObject>(made);
  }
  // The new form shows once the hero's own model has played its change.
  auto visible = [self = engine::Handle<Hero>(this)] {
    if (Hero* h = self.Get(); h && h->isTransformed) h->OnHeroTransformVisible();
  };
  if (ModelController* own = model.Get())
    own->OnModelTriggerActionFinished(S::generalTransform, visible);
  else
    visible();
  area = unit->Area;
  const std::vector<std::int32_t> skills = unit->InitSkillIds();
  // Only slot 0 is replaced, and normalSkill still holds the hero's own attack for the way back. A
  // unit without skills keeps the hero's attack.
  if (!skills.empty()) Skills[0] = Skill::Create(skills[0], 1, this);
  m_speed = unit->Speed;
  searchRange = unit->SearchRange;
  if (controller) controller->hud.skillPanelShown = false;
}

void Hero::OnHeroTransformVisible() {
  ClearAllSkillEffect(true);
  if (engine::GameObject* trans = transModel.Get()) {
    if (engine::GameObject* body = mainBody.Get()) body->SetActive(false);
    trans->GetTransform().SetLocalScale(glm::vec3(1.f));
    if (ModelController* form = trans->GetComponent<ModelController>()) {
      if (Skills[0]) form->PlayAnimationBool(Skills[0]->action, true);
      // From here on, poses asked for through `model` play on the new form instead of the hidden
      // body.
      model = engine::Handle<ModelController>(form);
    }
  }
  status = Status::Idle;
  GameController::OnHeroTransformUnit.Invoke();
  MoveDamageNumber(-kTransformNumberDrop);
  if (GameController* controller = GameController::Instance()) controller->TransformSkillEffect();
}

void Hero::TransformUnitEnd() {
  // Cleared first, so that a pending OnHeroTransformVisible callback finds it false and does
  // nothing.
  isTransformed = false;
  GameController* controller = GameController::Instance();
  if (controller) controller->SetTimeSpeed(1.f);
  status = Status::Idle;
  ShowClickMarker(false);
  if (Skills.size() > kBigMoveIndex && Skills[kBigMoveIndex])
    Skills[kBigMoveIndex]->TriggerSkillEffect(this, Skills[kBigMoveIndex]->releaseEffect, SkillEffectType::Release,
                                              nullptr, false, false, nullptr);
  auto back = [self = engine::Handle<Hero>(this)] {
    if (Hero* h = self.Get()) h->OnHeroBackInForm();
  };
  engine::GameObject* trans = transModel.Get();
  ModelController* form = trans ? trans->GetComponent<ModelController>() : nullptr;
  if (form) {
    // Must come before slot 0 is restored below, since the pose to stop belongs to the unit's
    // attack.
    if (Skills[0]) form->PlayAnimationBool(Skills[0]->action, false);
    form->OnModelTriggerActionFinished(S::generalTransform, back);
  }
  if (heroTableData) area = heroTableData->Area;
  Skills[0] = normalSkill;
  if (heroLevelTableData) {
    m_speed = heroLevelTableData->Speed;
    searchRange = heroLevelTableData->SearchRange;
  }
  if (controller) controller->hud.skillPanelShown = true;
  // Without a form to change back from, the hero is back at once.
  if (!form) OnHeroBackInForm();
}

void Hero::OnHeroBackInForm() {
  if (isTransformed) return;  // transformed again meanwhile
  if (engine::GameObject* body = mainBody.Get()) body->SetActive(true);
  engine::GameObject& self = GetGameObject();
  // The model handle goes back to the hero's own controller before the form that held the other
  // one is destroyed.
  model = engine::Handle<ModelController>(&self.GetOrAddComponent<ModelController>());
  if (engine::GameObject* trans = transModel.Get()) {
    MoveDamageNumber(kTransformNumberDrop);
    GetWorld().Destroy(*trans);
  }
  transModel.Reset();
  if (GameController* controller = GameController::Instance()) controller->EndTransformSkillEffect();
  // A hero felled while transformed completes its death now (its fall as a
  // unit was announced when it happened).
  if (m_hp <= 0.f) CompleteDeath();
}

// The shift is relative to the current position, so repeated calls add up.
void Hero::MoveDamageNumber(float dz) {
  if (DamageNumberView* number = dNum.Get()) {
    engine::Transform& t = number->GetTransform();
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.f, 0.f, dz));
  }
}

// --- Facing ---

void Hero::TowardToTarget(const glm::vec3& targetPos) {
  // The angle is measured from straight down the field.
  const float a = Util::GetAngle(GetTransform(), targetPos, glm::vec3(0.f, -1.f, 0.f));
  if (engine::GameObject* trans = transModel.Get(); isTransformed && trans) {
    trans->GetTransform().SetEulerAngles({0.f, 0.f, -a});
  } else if (engine::GameObject* body = mainBody.Get()) {
    // The body is turned half round about y, which reverses the sense of a turn about z; hence `a`
    // here and `-a` for the transformed model. This branch also serves a transformed hero that has
    // no model of its own.
    body->GetTransform().SetEulerAngles({0.f, 180.f, a});
  }
}

void Hero::TowardTarget(const engine::Transform& targetTran) { TowardToTarget(targetTran.Position()); }

}  // namespace riftguard
