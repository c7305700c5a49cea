#include "app/AutoPlayer.h"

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

namespace riftguard {
namespace {

constexpr double kSelectedSkillPatience = 2.0;  // seconds before a stuck selection is replaced
constexpr int kMaxPurchasesPerOpening = 3;
constexpr double kSteerEvery = 1.5;   // real seconds between taps for the transformed hero
constexpr float kCrowdRadius = 3.f;  // what counts as one cluster for the transformed hero
constexpr int kBigMoveCrowd = 3;     // monsters near the hero worth a big move
constexpr double kResultReadTime = 3.0;  // real seconds the result stays up before continue

bool Alive(const Monster* m) { return m && !m->IsDead() && m->GetGameObject().ActiveInHierarchy(); }

// The monster with the most others within `radius` of it, among those
// within `maxDistance` of the hero; the nearer one of equals.
Monster* DensestMonster(GameController& controller, const Hero& hero, float maxDistance, float radius) {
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
  return best;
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
  if (!hero) return;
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

bool AutoPlayer::TryEquippedSkill(GameController& controller, Hero& hero) {
  for (std::size_t i = Hero::kFirstEquippedIndex; i < hero.Skills.size(); ++i) {
    const auto& s = hero.Skills[i];
    const auto index = static_cast<std::int32_t>(i);
    if (!s || !IsReady(index)) continue;
    const bool free = hero.PhysicalSkillCostMp && s->skillProperty == SkillProperty::Physics;
    if (!free && hero.Mp() < static_cast<float>(s->costEnergy)) continue;
    // Only what the hero itself would go for: monsters within its search
    // range; an area skill goes onto the thickest cluster there.
    const bool directional = (s->releaseType == SkillReleaseType::Click || s->releaseType == SkillReleaseType::Owner) &&
                             s->rangeType != SkillAttackRange::Rotundity;
    float angle = 0.f;
    const float radius = s->GetSkillAttackRange(angle);
    Monster* aim = directional || radius <= 0.f ? NearestMonster(controller, hero, hero.searchRange)
                                                : DensestMonster(controller, hero, hero.searchRange, radius);
    if (!aim) return false;
    const float reach = radius + aim->area;
    // A skill released in place waits until the monster is within its reach.
    if (directional && hero.CalculationOfDistance(aim->GetTransform().Position()) > reach) continue;
    // Drag start: the marker on the monster (or, for a directional skill, on
    // the hero and turned to the monster), the world slowed, the buttons hidden.
    if (engine::Transform* marker = WarningMarker::InitWarningObj()) {
      if (directional) {
        const glm::vec3 from = hero.GetTransform().Position();
        marker->SetPosition({from.x, from.y, -0.1f});
        marker->SetLocalEulerAngles({0.f, 0.f, AimTurn(from, aim->GetTransform().Position(), s->rangeType == SkillAttackRange::Sector ? angle : 0.f)});
      } else {
        marker->SetPosition(aim->GetTransform().Position());
      }
    }
    hero.status = Status::SelectedSkill;
    controller.SetTimeSpeed(0.6f);
    controller.ShowOrHideSkillUI(false);
    m_aiming = index;
    return true;
  }
  return false;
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
