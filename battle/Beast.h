#pragma once
#include <cstdint>
#include <functional>

#include "battle/BaseRole.h"

namespace riftguard {

// A summoned beast as the skills see it.
class Beast : public BaseRole {
 public:
  std::int32_t property = 0;  // beast kind
  // Damage a monster dealt to this beast, for the rebound skill.
  std::function<void(BaseRole& monster, float damage)> reboundCB;
};

}  // namespace riftguard
