#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/render/DrawList.h"
#include "presentation/ShapeParts.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

// The silhouette families units are told apart by, before colour.
enum class BodyForm : std::uint8_t { Round, Block, Dart, Diamond, Pentagon, Hexagon, Spiky, Bloom, Boulder };

// How one unit model is drawn: a body of one form and colour with an
// outline, a shadow, eyes and a facing mark at its front (local -y, where
// the battle's facing points), and the model's own extras.
struct UnitLook {
  std::string modelName;
  BodyForm form = BodyForm::Round;
  float radius = 0.6f;  // of the body, world units
  engine::Color body;
  engine::Color accent;    // facing mark and trims
  engine::Color sideRing;  // ring on the ground under the unit; alpha 0 for none
  bool boss = false;
  // Drawn size over the table's, for the look only (bosses tower, the hero
  // and the small fox stand out); colliders and ranges never read it.
  float sizeFactor = 1.f;
};

// How far from the unit's centre its drawn pieces reach, whichever way it
// faces: overhead widgets sit above this.
float ReachOfLook(const UnitLook& look);

// The look of a model by name; an unknown name gets a plain look in the
// colours of its layer so that it still reads as friend or foe.
UnitLook LookOfModel(std::string_view modelName, int layer, float area);

// The models that have a look of their own, in a fixed order.
const std::vector<std::string>& ModelsWithOwnLook();

// The look's pieces in drawing order: shadow, side ring, extras behind, the
// outlined body with its highlight, eyes and extras in front, facing mark.
std::vector<ShapePart> UnitLookParts(const UnitLook& look);

// Adds the look's pieces under `mesh` (all drawn at `baseOrder`, the shadow
// one below so that shadows never cover a neighbour).
void BuildUnitLook(engine::World& world, engine::Transform& mesh, const UnitLook& look, int baseOrder);

}  // namespace riftguard
