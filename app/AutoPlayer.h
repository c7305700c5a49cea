#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/RoguelikeOffers.h"
#include "engine/core/object/Component.h"
#include "base/Subscription.h"

namespace riftguard {

class GameController;
class Hero;
class Skill;

// Plays the battle through the operations a person's input uses: drags the
// ready equipped skill worth most onto the monsters it catches best when the
// hero has the energy (summons between the crowd and the array, a skill
// released in place as far as its shape reaches), walks the hero to far
// monsters by aiming a point skill at them, fires the big move at full anger and steers the
// transformed hero into the crowd by taps, calls the next wave early when
// the field is clear, buys the cheapest affordable roguelike offers and
// declines the relive, and presses continue on the result. Put it on the
// controller's object.
class AutoPlayer : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  std::int32_t purchases = 0;
  bool buysPicks = true;  // false: every roguelike choice is closed without buying

 protected:
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSkillReleased(std::int32_t skillID);
  void ChooseRoguelike(GameController& controller);
  // One way to fire a skill: its slot, its marker and what it is worth.
  struct Plan {
    std::int32_t index = 0;
    float value = 0.f;
    glm::vec3 marker{0.f};
    bool directional = false;  // released where the hero stands, turned to `marker`
    float turn = 0.f;
  };
  // `someoneNear`: a monster is within the hero's search range.
  std::optional<Plan> PlanFor(GameController& controller, const Hero& hero, const Skill& s, std::int32_t index,
                              bool someoneNear) const;
  bool TryEquippedSkill(GameController& controller, Hero& hero);
  void SteerTransformed(GameController& controller, Hero& hero);
  bool CrowdNear(GameController& controller, const Hero& hero) const;
  bool IsReady(std::int32_t index) const;
  void PressContinueOnResult();

  std::map<std::int32_t, double> m_readyAt;  // skill index -> game time its cooldown ends
  std::int32_t m_aiming = 0;                 // index being aimed, released next frame
  double m_nextSteer = 0.0;  // real time of the next tap for the transformed hero
  double m_selectedSince = -1.0;
  Subscription m_releaseSubscription;
  double m_resultSeenAt = -1.0;  // real time the result view was first seen
  bool m_continuePressed = false;
  RoguelikeOffers m_offers;
};

}  // namespace riftguard
