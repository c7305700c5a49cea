#pragma once
#include <cstdint>

#include "combat/TrialLoadout.h"
#include "engine/core/object/Component.h"

namespace riftguard {

// Shows one skill at work, for screenshots and for trying a skill out: the
// hero carries it (its talent or upgrade bought on its pre-skill), a crowd
// of the stage's monsters stands in front of the hero from the start, a big
// move starts with full anger, and the automatic player fires it. Put it on
// the battle controller's object with an AutoPlayer.
class SkillShowcase : public engine::Component {
 public:
  std::int32_t skillID = 0;
  static constexpr int kCrowd = 14;

  // What the hero must carry to show `skillID`.
  static TrialLoadout LoadoutFor(std::int32_t skillID);

 protected:
  void Update() override;

 private:
  bool m_ready = false;
};

}  // namespace riftguard
