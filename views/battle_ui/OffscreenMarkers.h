#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"
#include "views/battle_ui/HudFieldClearance.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

// One unit outside the view, as the markers see it.
struct OffscreenUnit {
  glm::vec2 screen{0.f};  // where it stands, in screen pixels (outside the view)
  bool beast = false;
  bool teleporting = false;
};

// One marker on the edge of the view: where it sits (screen pixels), the
// direction to what it stands for, how many units share it and whether one
// of them is teleporting.
struct EdgeMarker {
  glm::vec2 at{0.f};
  glm::vec2 towards{0.f, 1.f};
  int count = 0;
  bool beast = false;
  bool teleporting = false;
};

// The markers for units outside `view`: each sits where the line from the
// view's centre to its unit leaves `view` (pulled in by `inset`), and units
// of one side whose markers would lie closer than `merge` along an edge
// share one marker with their count.
std::vector<EdgeMarker> PlaceEdgeMarkers(const std::vector<OffscreenUnit>& units, const engine::Rect& view,
                                         float inset, float merge);

// Markers at the edge of the battlefield's view (the part the HUD's shown
// panels leave free) for the monsters and beasts outside it, pointing at them, with a
// count when several share a place; a monster teleporting at the array
// pulses violet. Reads the battle through the controller; sits on the HUD
// canvas' marker layer.
class OffscreenMarkers : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  static constexpr float kSize = 64.f;  // canvas units of a marker's badge

  // The markers shown last frame, for tests and the guide.
  const std::vector<EdgeMarker>& Shown() const { return m_shown; }

 protected:
  void LateUpdate() override;

 private:
  engine::GameObject& MarkerAt(std::size_t index);
  std::optional<HudPanels> m_panels;  // found once the HUD is built
  std::vector<engine::Handle<engine::GameObject>> m_pool;
  std::vector<EdgeMarker> m_shown;
};

// Builds the marker layer under the HUD canvas `root`.
OffscreenMarkers& BuildOffscreenMarkers(engine::World& world, engine::Transform& root);

}  // namespace riftguard
