#include "app/AutoPlayer.h"

#include "app/AutoAim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/GameController.h"
#include "combat/Hero.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "views/screens/GameOverView.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/SummonRoom.h"

namespace riftguard {
namespace {

constexpr double kSelectedSkillPatience = 2.0;  // seconds before a stuck selection is replaced
constexpr int kMaxPurchasesPerOpening = 3;
constexpr double kSteerEvery = 1.5;   // real seconds between taps for the transformed hero
constexpr float kCrowdRadius = 3.f;  // what counts as one cluster for the transformed hero
constexpr int kBigMoveCrowd = 3;     // monsters near the hero worth a big move
constexpr double kResultReadTime = 3.0;  // real seconds the result stays up before continue
constexpr float kSummonLead = 2.f;       // how far before the crowd, towards the array, beasts go

bool Alive(const Monster* m) { return m && !m->IsDead() && m->GetGameObject().ActiveInHierarchy(); }

// The monster with the most others within `radius` of it, among those
// within `maxDistance` of the hero; the nearer one of equals. `crowd`, when
// given, gets how many that is (the monster itself included).
Monster* DensestMonster(GameController& controller, const Hero& hero, float maxDistance, float radius,
                        int* crowd = nullptr) {
  Monster* best = nullptr;
  int bestCount = -1;
  float bestDistance = 0.f;
  for (const auto& handle : controller.monsterPoolList) {
    Monster* m = handle.Get();
    if (!Alive(m)) continue;
    const float d = hero.CalculationOfDistance(m->GetTransform().Position());
    if (d >= maxDistance) continue;
    int count = 0;
    for (const auto& other : controller.monsterPoolList)
      if (Alive(other.Get()) &&
          glm::length(other->GetTransform().Position() - m->GetTransform().Position()) <= radius)
        ++count;
    if (count > bestCount || (count == bestCount && d < bestDistance)) {
      best = m;
      bestCount = count;
      bestDistance = d;
    }
  }
  if (crowd) *crowd = bestCount;
  return best;
}

glm::vec3 ArrayCentreOf(GameController& controller) {
  const engine::Transform* centre = controller.teleportTarget.Get();
  return centre ? centre->Position() : glm::vec3(0.f);
}

Monster* NearestMonster(GameController& controller, const Hero& hero, float maxDistance) {
  Monster* best = nullptr;
  float bestDistance = maxDistance;
  for (const auto& handle : controller.monsterPoolList) {
    Monster* m = handle.Get();
    if (!m || m->IsDead() || !m->GetGameObject().ActiveInHierarchy()) continue;
    const float d = hero.CalculationOfDistance(m->GetTransform().Position());
    if (d < bestDistance) {
      bestDistance = d;
      best = m;
    }
  }
  return best;
}

// The marker's turn for a directional skill aimed from `from` at `to`, as
// the finger turns it: the angle from straight up, mirrored on the right,
// plus half the sector's angle.
float AimTurn(const glm::vec3& from, const glm::vec3& to, float sectorAngle) {
  const glm::vec2 v(to.x - from.x, to.y - from.y);
  const float length = glm::length(v);
  const float e = length > 0.f ? glm::degrees(std::acos(std::clamp(v.y / length, -1.f, 1.f))) : 0.f;
  return (to.x > from.x ? -e : e) + sectorAngle * 0.5f;
}

}  // namespace

void AutoPlayer::OnStart() {
  GameController* controller = GetGameObject().GetComponent<GameController>();
  if (!controller) controller = GameController::Instance();
  if (!controller) return;
  const engine::Handle<AutoPlayer> self(this);
  controller->showRoguelikeChoice = [self](GameController::CloseCallback close) {
    if (AutoPlayer* p = self.Get())
      if (GameController* c = GameController::Instance()) p->ChooseRoguelike(*c);
    close();
  };
  controller->showReliveOffer = [](GameController::ReliveAnswer answer) { answer(false); };
  m_releaseSubscription = GameController::OnHeroAttackSkillIDEvent.Add([self](std::int32_t id) {
    if (AutoPlayer* p = self.Get()) p->OnSkillReleased(id);
  });
}

void AutoPlayer::OnDestroy() { m_releaseSubscription.Reset(); }

bool AutoPlayer::IsReady(std::int32_t index) const {
  const auto found = m_readyAt.find(index);
  return found == m_readyAt.end() || GetWorld().GetTime().GameTime() >= found->second;
}

// What the skill button does on release: pay the energy, start the cooldown.
void AutoPlayer::OnSkillReleased(std::int32_t skillID) {
  GameController* controller = GameController::Instance();
  Hero* hero = controller ? controller->hero.Get() : nullptr;
  if (!hero) return;
  const bool buttonsPay = controller->skillButtonsPay;
  for (std::size_t i = Hero::kFirstEquippedIndex; i < hero->Skills.size(); ++i) {
    const auto& s = hero->Skills[i];
    if (!s || s->skillID != skillID) continue;
    if (!buttonsPay && !(hero->PhysicalSkillCostMp && s->skillProperty == SkillProperty::Physics))
      hero->SetMpValue(-static_cast<float>(s->costEnergy));
    m_readyAt[static_cast<std::int32_t>(i)] = GetWorld().GetTime().GameTime() + s->GetSkillCD();
    return;
  }
}

void AutoPlayer::ChooseRoguelike(GameController& controller) {
  Hero* hero = controller.hero.Get();
  if (!hero || !buysPicks) return;
  m_offers.Open(*hero);
  for (int bought = 0; bought < kMaxPurchasesPerOpening; ++bought) {
    std::size_t cheapest = 3;
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const auto& offer = m_offers.Offers()[slot];
      if (offer.skillID == 0 || offer.needXp > controller.XpValue) continue;
      if (cheapest == 3 || offer.needXp < m_offers.Offers()[cheapest].needXp) cheapest = slot;
    }
    if (cheapest == 3 || !m_offers.Buy(cheapest, controller)) return;
    ++purchases;
  }
}

// The best use of one ready equipped skill now, if it has one: where its
// marker goes and what it is worth. Worth is the monsters it would catch,
// weighed by the skill's rank, so a stronger skill goes first.
std::optional<AutoPlayer::Plan> AutoPlayer::PlanFor(GameController& controller, const Hero& hero, const Skill& s,
                                                    std::int32_t index, bool someoneNear) const {
  float angle = 0.f;
  const float radius = s.GetSkillAttackRange(angle);
  const float rankWeight = 1.f + static_cast<float>(s.quality);
  const glm::vec3 from = hero.GetTransform().Position();
  // With nobody in reach, a skill that walks the hero (one aimed at a point)
  // goes after the nearest crowd wherever it is.
  const float pointReach = someoneNear ? hero.searchRange : std::numeric_limits<float>::max();
  Plan plan;
  plan.index = index;
  if (s.skillID == kShooterSummonSkillId || s.skillID == kTaunterSummonSkillId) {
    // A summon at its cap replaces its oldest beast: only worth it to walk
    // the hero to a crowd out of reach.
    if (someoneNear && !SummonHasRoom(s)) return std::nullopt;
    int crowdSize = 0;
    Monster* crowd = DensestMonster(controller, hero, pointReach, kCrowdRadius, &crowdSize);
    if (!crowd) return std::nullopt;
    plan.marker = SummonPoint(crowd->GetTransform().Position(), ArrayCentreOf(controller), kSummonLead);
    plan.value = rankWeight * static_cast<float>(1 + crowdSize);
    return plan;
  }
  const bool directional = (s.releaseType == SkillReleaseType::Click || s.releaseType == SkillReleaseType::Owner) &&
                           s.rangeType != SkillAttackRange::Rotundity;
  if (directional) {
    // Released where the hero stands: aimed at the monster whose line
    // catches the most, among those the shape reaches.
    const float reach = ReachAhead(s.rangeType, radius, angle);
    int bestHits = 0;
    for (const auto& handle : controller.monsterPoolList) {
      Monster* aim = handle.Get();
      if (!Alive(aim) || hero.CalculationOfDistance(aim->GetTransform().Position()) > reach + aim->area) continue;
      int hits = 0;
      for (const auto& other : controller.monsterPoolList)
        if (Alive(other.Get()) && CoveredAhead(s.rangeType, radius, angle, from, aim->GetTransform().Position(),
                                               other->GetTransform().Position(), other->area))
          ++hits;
      if (hits > bestHits) {
        bestHits = hits;
        plan.marker = aim->GetTransform().Position();
      }
    }
    if (bestHits == 0) return std::nullopt;
    plan.directional = true;
    plan.turn = AimTurn(from, plan.marker, s.rangeType == SkillAttackRange::Sector ? angle : 0.f);
    plan.value = rankWeight * static_cast<float>(bestHits);
    return plan;
  }
  // An area on a point (or around the hero, who walks there first).
  const float cluster = radius > 0.f ? radius : kCrowdRadius;
  int crowdSize = 0;
  Monster* crowd = DensestMonster(controller, hero, pointReach, cluster, &crowdSize);
  if (!crowd) return std::nullopt;
  plan.marker = crowd->GetTransform().Position();
  plan.value = rankWeight * static_cast<float>(crowdSize);
  return plan;
}

bool AutoPlayer::TryEquippedSkill(GameController& controller, Hero& hero) {
  const bool someoneNear = NearestMonster(controller, hero, hero.searchRange) != nullptr;
  std::optional<Plan> best;
  for (std::size_t i = Hero::kFirstEquippedIndex; i < hero.Skills.size(); ++i) {
    const auto& s = hero.Skills[i];
    const auto index = static_cast<std::int32_t>(i);
    if (!s || !IsReady(index)) continue;
    std::optional<Plan> plan = PlanFor(controller, hero, *s, index, someoneNear);
    if (plan && (!best || plan->value > best->value)) best = plan;  // the first slot of equals
  }
  // Energy is saved for the best skill rather than spent on a lesser one.
  if (!best) return false;
  const Skill& chosen = *hero.Skills[static_cast<std::size_t>(best->index)];
  const bool free = hero.PhysicalSkillCostMp && chosen.skillProperty == SkillProperty::Physics;
  if (!free && hero.Mp() < static_cast<float>(chosen.costEnergy)) return false;
  // Drag start: the marker on the aim (or, for a skill released in place, on
  // the hero and turned to the aim), the world slowed, the buttons hidden.
  if (engine::Transform* marker = WarningMarker::InitWarningObj()) {
    if (best->directional) {
      const glm::vec3 from = hero.GetTransform().Position();
      marker->SetPosition({from.x, from.y, -0.1f});
      marker->SetLocalEulerAngles({0.f, 0.f, best->turn});
    } else {
      marker->SetPosition(best->marker);
    }
  }
  hero.status = Status::SelectedSkill;
  controller.SetTimeSpeed(0.6f);
  controller.ShowOrHideSkillUI(false);
  m_aiming = best->index;
  return true;
}

bool AutoPlayer::CrowdNear(GameController& controller, const Hero& hero) const {
  int near = 0, alive = 0;
  for (const auto& handle : controller.monsterPoolList) {
    if (!Alive(handle.Get())) continue;
    ++alive;
    if (hero.CalculationOfDistance(handle->GetTransform().Position()) < hero.searchRange) ++near;
  }
  // The last few of a wave are a crowd too.
  return near > 0 && near >= std::min(kBigMoveCrowd, alive);
}

// A tap into the thickest crowd on the field, once the hero has arrived.
void AutoPlayer::SteerTransformed(GameController& controller, Hero& hero) {
  const double now = GetWorld().GetTime().RealtimeSinceStartup();
  const engine::GameObject* body = hero.mainBody.Get();
  if (now < m_nextSteer || hero.status == Status::BigMove || (body && body->ActiveSelf())) return;
  m_nextSteer = now + kSteerEvery;
  if (Monster* crowd = DensestMonster(controller, hero, std::numeric_limits<float>::max(), kCrowdRadius))
    hero.MoveToTapped(crowd->GetTransform().Position());
}

// A person reads the result, then presses continue.
void AutoPlayer::PressContinueOnResult() {
  if (m_continuePressed) return;
  GameOverView* view = GetWorld().FindObjectOfType<GameOverView>();
  engine::Button* button = view ? view->continueBtn.Get() : nullptr;
  if (!button || !button->GetGameObject().ActiveInHierarchy()) return;
  const double now = GetWorld().GetTime().RealtimeSinceStartup();
  if (m_resultSeenAt < 0.0) m_resultSeenAt = now;
  if (now - m_resultSeenAt < kResultReadTime) return;
  m_continuePressed = true;
  button->Invoke();
}

void AutoPlayer::Update() {
  GameController* controller = GameController::Instance();
  if (controller && controller->resultShown) PressContinueOnResult();
  if (!controller || controller->isGameOver || controller->IsPaused() || controller->IsReliveOfferPending()) return;
  Hero* hero = controller->hero.Get();
  if (!hero) return;
  const double now = GetWorld().GetTime().GameTime();
  if (m_aiming > 0) {
    // Drag end outside the cancel zone: release.
    const std::int32_t index = m_aiming;
    m_aiming = 0;
    controller->SetTimeSpeed(1.f);
    controller->ShowOrHideSkillUI(true);
    if (!hero->IsDead() && hero->status == Status::SelectedSkill) hero->OnSelectedSkillAttack(index);
    m_selectedSince = now;
    return;
  }
  if (hero->IsDead()) return;
  if (hero->isTransformed) {
    SteerTransformed(*controller, *hero);
    return;
  }
  // The big move waits for a crowd: a transformation over an empty field
  // is wasted (and holds the next wave back).
  if (hero->maxAnger > 0 && hero->Anger() >= static_cast<float>(hero->maxAnger) && CrowdNear(*controller, *hero) &&
      hero->status != Status::SelectedSkill && hero->Skills.size() > Hero::kBigMoveIndex && hero->Skills[Hero::kBigMoveIndex]) {
    hero->BigMoveSkillAttack();
    return;
  }
  if (hero->status == Status::SelectedSkill) return;
  // A selected skill that found nothing to do is replaced by the normal
  // attack; a hero still walking to its aim is making progress.
  if (hero->status == Status::Move) m_selectedSince = now;
  if (hero->skInx > 0 && !hero->target && m_selectedSince >= 0.0 && now - m_selectedSince > kSelectedSkillPatience &&
      hero->status != Status::WaitActionFinish) {
    hero->status = Status::Idle;
    hero->OnSelectedSkillAttack(0);
  }
  if (hero->skInx == 0 && hero->status != Status::WaitActionFinish && TryEquippedSkill(*controller, *hero)) return;
  const bool fieldClear = std::none_of(controller->monsterPoolList.begin(), controller->monsterPoolList.end(),
                                       [](const auto& m) { return m && !m->IsDead(); });
  if (fieldClear && controller->isCreationCompleted && controller->waveIntervalTime > 0.f) controller->CallNextWaveEarly();
}

}  // namespace riftguard
