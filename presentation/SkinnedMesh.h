#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/render/DrawList.h"

namespace riftguard {

// A unit model's body: its list of material names. While one of them is the
// hit material the model's pose tints it (ModelPose); the mirror image's
// material draws it as a pale ghost.
class SkinnedMesh : public engine::Component {
 public:
  bool UsesFrameUpdates() const override { return false; }  // the pose reads it
  static constexpr engine::Color kHitTint{1.f, 0.35f, 0.35f, 1.f};

  const std::vector<std::string>& Materials() const { return m_materials; }
  void SetMaterials(std::vector<std::string> materials) { m_materials = std::move(materials); }

  bool IsFlashing() const;
  bool IsMirrorImage() const;

 private:
  std::vector<std::string> m_materials{"Default"};
};

}  // namespace riftguard
