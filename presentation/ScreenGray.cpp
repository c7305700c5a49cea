/*
 * Lays the material's tint over the picture while the component is enabled and sets a clear
 * overlay on disable; a loaded material is kept for later enables.
 */
#include "presentation/ScreenGray.h"

#include "engine/core/object/World.h"
#include "engine/core/render/RenderSystem.h"
#include "base/ResLoader.h"

namespace riftguard {

void ScreenGray::OnEnable() {
  if (!material) material = ResLoader::Load<engine::MaterialAsset>(kMaterialPath);
  if (auto* rendering = GetWorld().Service<engine::RenderSystem>(); rendering && material)
    rendering->SetOverlay(material->tint);
}

void ScreenGray::OnDisable() {
  if (auto* rendering = GetWorld().Service<engine::RenderSystem>()) rendering->SetOverlay(engine::Color::Clear());
}

}  // namespace riftguard
