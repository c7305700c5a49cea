#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"
#include "presentation/FieldCamera.h"

namespace engine {
class Canvas;
class RectTransform;
class World;
}  // namespace engine

namespace riftguard {

// How far the HUD reaches in from each edge of the screen: each panel widens
// the band of the edge it lies thinnest against (a side edge on a tie, where
// the skill column already makes a band).
ScreenInsets InsetsOf(const std::vector<engine::Rect>& panelsOnScreen, glm::vec2 screen);

// The battle HUD's panels the gates are kept clear of, found by their names
// under the HUD canvas: the corner panels, the wave, experience and array
// panels, the big move, the wave countdown with its hint and the skill
// buttons.
class HudPanels {
 public:
  HudPanels(engine::Canvas& canvas);
  // The panels' rectangles in screen pixels, shown now or not (a skill
  // button only while it holds a skill), or only those shown now.
  std::vector<engine::Rect> OnScreen(glm::vec2 screen, bool shownOnly = false) const;

 private:
  engine::Handle<engine::Canvas> m_canvas;
  std::vector<engine::Handle<engine::RectTransform>> m_panels;
};

// Gives the main camera's field camera the insets of the HUD on `canvas`,
// so that at its limits the gates lie in the part of the screen the HUD
// leaves free. Call it once the HUD is built.
void KeepFieldClearOfHud(engine::World& world, engine::Canvas& canvas);

}  // namespace riftguard
