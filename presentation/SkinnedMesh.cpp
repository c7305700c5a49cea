#include "presentation/SkinnedMesh.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/render/Renderer.h"

namespace riftguard {

void SkinnedMesh::SetMaterials(std::vector<std::string> materials) {
  m_materials = std::move(materials);
  const bool flashing = std::any_of(m_materials.begin(), m_materials.end(), [](const std::string& name) {
    return name.find("BeAttackMaterial") != std::string::npos;
  });
  for (engine::Renderer* renderer : GetGameObject().GetComponents<engine::Renderer>())
    renderer->color = flashing ? kHitTint : engine::Color::White();
}

}  // namespace riftguard
