#pragma once
#include <string>

#include "engine/core/object/GameObject.h"

namespace riftguard {

class BaseRole;
class Skill;

// Effect objects that big moves and passives lay on the field themselves
// (instead of through the skill's own effect cells).

// Made at the holder's anchor (logged and made at the root when the anchor
// is missing), then laid flat on the field under the aim marker's parent, at
// its place or on the marker, and listed among the holder's effects.
engine::GameObject* LayOnField(BaseRole& holder, const std::string& anchorName, const std::string& path, bool onMarker);

// The plant area: poisons (this skill's buffs) whatever stands in it, once a
// second, for `lifetime` seconds.
engine::GameObject* SpawnPlantArea(Skill& skill, BaseRole& holder, float lifetime, bool onMarker);

}  // namespace riftguard
