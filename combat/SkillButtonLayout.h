#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace riftguard {

// Local positions of the equipped-skill buttons for a hero with skillCount
// skills (the first three are the normal attack, passive and big move): a
// column centred on 0, 150 apart, bulging towards the middle.
inline std::vector<glm::vec2> SkillButtonPositions(std::int32_t skillCount) {
  static const std::vector<std::vector<float>> kColumnX = {
      {-148.f}, {-148.f, -148.f}, {-163.f, -148.f, -163.f}, {-163.f, -148.f, -148.f, -163.f},
      {-213.f, -163.f, -148.f, -163.f, -213.f}};
  std::vector<glm::vec2> positions;
  const std::int32_t shown = skillCount - 3;
  if (shown <= 0) return positions;
  const std::vector<float>& xs = kColumnX[static_cast<std::size_t>(std::min(shown, 5) - 1)];
  for (std::int32_t i = 0; i < shown && i < 5; ++i) {
    float y = static_cast<float>((-i + (skillCount - 3) / 2) * 150);
    if (skillCount % 2 != 0) y -= 75.f;
    positions.emplace_back(xs[static_cast<std::size_t>(i)], y);
  }
  return positions;
}

}  // namespace riftguard
