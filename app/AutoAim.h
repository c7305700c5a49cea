#pragma once
#include <glm/vec3.hpp>

#include "combat/SkillTypes.h"

namespace riftguard {

// The geometry the automatic player aims with, on the field's plane (z is
// ignored): how far each release shape reaches and what it covers.

// How far ahead of the hero a skill released in place reaches: a sector's
// radius, a rectangle's length (the skill keeps that length in its angle).
float ReachAhead(SkillAttackRange shape, float radius, float angle);

// Whether a monster at `point`, of body radius `slack`, lies in the shape
// released from `from` towards `towards`.
bool CoveredAhead(SkillAttackRange shape, float radius, float angle, const glm::vec3& from, const glm::vec3& towards,
                  const glm::vec3& point, float slack);

// Where beasts go to meet a crowd: `lead` from the crowd towards the array,
// so the wave walks into them; never past the array's centre.
glm::vec3 SummonPoint(const glm::vec3& crowd, const glm::vec3& arrayCentre, float lead);

}  // namespace riftguard
