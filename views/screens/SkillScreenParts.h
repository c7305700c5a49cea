#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/text/TextLayout.h"

namespace engine {
class Button;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class SkillCell;
class TalentSkillCell;
class UISkill;

// The pieces the skill screens are built from.
namespace skillscreen {

// A collection card and the place that holds it (slot or grid cell).
inline constexpr glm::vec2 kCellSize{200.f, 116.f};
// The pieces bar's fill, dark enough for the count written over it.
inline constexpr engine::Color kPiecesFill{0.2f, 0.48f, 0.78f, 1.f};

// A label with best fit between two thirds of its size and its size.
engine::Text& FitLabel(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize,
                       engine::Color color, engine::TextAlignment alignment);

// The compact card of the collection: icon, name, level, talent dots and
// the pieces bar, centred in its parent at kCellSize.
UISkill& BuildCollectionCard(engine::World& world, engine::Transform& parent);

// A slot or grid cell: the empty place, the add and lock panels (slots),
// the selection glow and the card (a drag source with a button).
SkillCell& BuildSkillCell(engine::World& world, engine::Transform& parent, const std::string& name,
                          glm::vec2 anchor, glm::vec2 offset, bool withPanels);

// A buy button: the caption on top, a coin and the price below.
engine::Button& PriceButton(engine::World& world, const std::string& name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, std::int32_t captionId,
                            engine::Handle<engine::Text>& price);

// A figure row: caption, value and the gain of the next level.
struct FigureLabels {
  engine::Handle<engine::Text> caption;
  engine::Handle<engine::Text> value;
  engine::Handle<engine::Text> gain;
};
FigureLabels FigureRow(engine::World& world, engine::Transform& parent, const std::string& name, float y,
                       float width, const std::string& caption);

// A talent place: the talent's card and figures, or its locked face.
TalentSkillCell& BuildTalentCell(engine::World& world, engine::Transform& parent, const std::string& name,
                                 glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

}  // namespace skillscreen
}  // namespace riftguard
