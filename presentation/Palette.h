#pragma once
#include <cstdint>

#include "engine/core/render/DrawList.h"

namespace riftguard {

// The battle's colours in one place, so sides and skill series stay
// recognisable everywhere: the hero's blue, friendly green for summons,
// warm reds and violets for monsters, and one pair per skill series.
namespace palette {

inline constexpr engine::Color kOutline{0.07f, 0.06f, 0.09f, 1.f};
inline constexpr engine::Color kShadow{0.f, 0.f, 0.f, 0.32f};
inline constexpr engine::Color kEyeWhite{0.97f, 0.96f, 0.9f, 1.f};
inline constexpr engine::Color kPupil{0.08f, 0.06f, 0.1f, 1.f};
inline constexpr engine::Color kGold{1.f, 0.82f, 0.28f, 1.f};
inline constexpr engine::Color kBone{0.93f, 0.88f, 0.76f, 1.f};
inline constexpr engine::Color kSteel{0.8f, 0.84f, 0.9f, 1.f};

// The battlefield's own: grass, the stone of gates and array, the array's
// glow and the gates' magenta; screens that picture the battle take them too.
inline constexpr engine::Color kGrass{0.17f, 0.24f, 0.15f, 1.f};
inline constexpr engine::Color kStone{0.38f, 0.37f, 0.42f, 1.f};
inline constexpr engine::Color kArrayGlow{0.4f, 0.9f, 1.f, 1.f};
inline constexpr engine::Color kPortal{0.95f, 0.3f, 0.75f, 1.f};

// Core (bright centre) and glow (wide, translucent edge) of an effect.
struct Tint {
  engine::Color core;
  engine::Color glow;
};

// Skill series as the tables number them: 0 physics, 1 lightning, 2 plant.
Tint SeriesTint(std::int32_t property);
inline constexpr Tint kHostileTint{{1.f, 0.45f, 0.4f, 1.f}, {0.75f, 0.12f, 0.3f, 1.f}};
inline constexpr Tint kFriendlyTint{{0.75f, 1.f, 0.55f, 1.f}, {0.25f, 0.8f, 0.35f, 1.f}};

engine::Color Mix(engine::Color a, engine::Color b, float t);
engine::Color WithAlpha(engine::Color c, float alpha);
// Same hue, darker (factor < 1) or lighter (factor > 1, capped at 1).
engine::Color Shade(engine::Color c, float factor);

}  // namespace palette
}  // namespace riftguard
