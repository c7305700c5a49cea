#pragma once

namespace riftguard {

class Skill;

// Whether a summon (the shooters' or the taunters') can call a beast without
// the oldest of its kind dying first: its living beasts are below the cap of
// its "health;damage;maximum" cell plus its run upgrades.
bool SummonHasRoom(const Skill& summon);

}  // namespace riftguard
