#pragma once
#include <optional>

#include "engine/core/object/Component.h"
#include "engine/core/resources/ResourceAssets.h"

namespace riftguard {

// The grey death screen: while it is on the main camera, the whole picture
// is drawn through its material (a full-screen tint of the material's colour).
class ScreenGray : public engine::Component {
 public:
  static constexpr const char* kMaterialPath = "Material/DeathScreenMaterial";
  std::optional<engine::MaterialAsset> material;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace riftguard
