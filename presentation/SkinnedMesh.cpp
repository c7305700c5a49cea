/*
 * Answers what a unit's material names mean for its drawing, by substring search: any name can
 * signal a hit, only the first a mirror image.
 */
#include "presentation/SkinnedMesh.h"

#include <algorithm>

namespace riftguard {

bool SkinnedMesh::IsFlashing() const {
  return std::any_of(m_materials.begin(), m_materials.end(),
                     [](const std::string& name) { return name.find("BeAttackMaterial") != std::string::npos; });
}

bool SkinnedMesh::IsMirrorImage() const {
  return !m_materials.empty() && m_materials.front().find("superman2") != std::string::npos;
}

}  // namespace riftguard
