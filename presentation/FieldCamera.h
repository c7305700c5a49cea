#pragma once
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"

namespace riftguard {

// Screen pixels the HUD covers along each edge of the screen.
struct ScreenInsets {
  float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;
};

// What the camera keeps in view: a point it centres on and the world units
// round it that must show inside the part of the screen the HUD leaves free.
struct FieldFocus {
  glm::vec2 point{0.f};
  float reach = 0.f;
};

// The battle's camera: follows a point of the field (the hero) with a short
// ease, keeping it in the middle of the part of the screen the HUD leaves
// free, close enough that units read at any window shape, and pulls out as
// far as the reach round that point asks. Its centre is held where the
// field's edge (the gates with their glow) meets the edge of the part of the
// screen the HUD leaves free, so a gate at the limit is never under a panel.
// Without a focus it frames the whole field. The zoom follows the rule the
// battle's HUD canvas scales by, so the field keeps its size against the HUD
// at every window shape. Sits on the battle's camera; eases in scaled time,
// so it stands still while the battle is paused.
class FieldCamera : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  // World units from the centre to the field's edge: the gates (26 out)
  // with their glow.
  float fieldHalfExtent = 30.5f;
  // World units from the centre to the top of the view at the reference
  // shape while following.
  float viewHalfExtent = 11.f;
  // Seconds for the camera to close about two thirds of the way to its aim.
  float easeSeconds = 0.2f;

  // Where to look; unset or empty: the whole field.
  std::function<std::optional<FieldFocus>()> focus;
  // What the HUD covers on a screen of this size; unset: nothing.
  std::function<ScreenInsets(glm::vec2 screen)> hudInsets;

  // For this frame only: keep at least `reach` world units round the focus
  // in view (the aim marker's area while a skill is aimed).
  void KeepInView(float reach);
  // Jumps to the aim at once (a new battle, a test).
  void Snap() { m_snap = true; }

  // The camera's half height that shows `halfExtent` from the centre to
  // the top at the reference shape, for this screen.
  static float HalfHeightFor(glm::vec2 screen, float halfExtent);
  // The half height that shows `reach` round the centre inside the free
  // part of the screen, never less than `least`.
  static float HalfHeightShowing(glm::vec2 screen, const ScreenInsets& insets, float reach, float least);
  // The range of the camera's centre: at either end the field's edge lies
  // on the free part's edge. An axis on which the free part is wider than
  // the field has one place, the field centred in it.
  struct CentreRange {
    glm::vec2 min{0.f}, max{0.f};
    glm::vec2 Clamp(glm::vec2 p) const;
  };
  static CentreRange CentreRangeFor(glm::vec2 screen, float halfHeight, const ScreenInsets& insets,
                                    float fieldHalfExtent);

 protected:
  void LateUpdate() override;

 private:
  float m_extraReach = 0.f;
  bool m_snap = true;
};

}  // namespace riftguard
