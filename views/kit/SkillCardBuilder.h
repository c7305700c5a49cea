#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/render/DrawList.h"

namespace engine {
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class IconTile;
class UISkill;

// Colours that stand in for the card pictures: the frame by rank (common,
// rare, epic, legendary), the icon by property (physics, lightning, botany).
// Out-of-range values take the nearest end.
engine::Color RankColor(std::int32_t rank);
engine::Color RankTopColor(std::int32_t rank);   // the darker name strip
engine::Color CardBackColor(std::int32_t rank);  // the card's body, a dark tint of the rank
engine::Color PropertyColor(std::int32_t property);

// Makes `rect` (of side `size`) the card's icon: a tile framed by the
// skill's rank and tinted by its property, filled with the card.
IconTile& AddSkillIcon(engine::World& world, UISkill& card, engine::RectTransform& rect, float size);

// Skill cards built in code; each returns the card's UISkill, not filled.
// The battle's detail card shown while a skill button is held: icon, name,
// rank, property, level, energy cost and description, kDetailCardSize,
// placed by its centre at `position` in the parent's space.
inline constexpr glm::vec2 kDetailCardSize{600.f, 310.f};
UISkill& BuildSkillDetailCard(engine::World& world, engine::Transform& parent, glm::vec2 position = {0.f, 0.f});
// The roguelike offer: name strip, icon, property and rank badges, the
// offered level as stars and the description; kOfferCardSize, hanging from
// the top centre of the parent.
inline constexpr glm::vec2 kOfferCardSize{440.f, 540.f};
inline constexpr int kOfferCardStars = 3;
UISkill& BuildRoguelikeOfferCard(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
