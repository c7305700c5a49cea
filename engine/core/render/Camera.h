#pragma once
#include <glm/glm.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/physics/Ray.h"
#include "engine/core/render/DrawList.h"

namespace engine {

class World;

// Orthographic view of the battlefield. The camera sits at negative z (say
// z = -10) and looks along +z onto the x-y plane; only its x, y position and
// its turn about z shape the picture, so z merely starts the rays.
// Screen points are pixels with the origin bottom left and y up.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float orthographicSize = 5.f;  // half the visible height in world units
  Color backgroundColor = Color::Black();

  // The first active, enabled camera tagged "MainCamera" in creation order,
  // else the first active, enabled camera; null when there is none.
  static Camera* Main(World& world);

  CameraView View() const;
  // Sets the frame's camera view and clear colour.
  void FillFrame(FrameDrawData& frame) const;

  // Screen pixels per world unit for a screen of this size.
  float PixelsPerUnit(glm::vec2 screenSize) const;
  glm::vec2 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
  // The point on the battlefield plane (z = 0) under the screen point.
  glm::vec3 ScreenToWorldPoint(glm::vec2 screen, glm::vec2 screenSize) const;
  // Starts at the camera's z and runs along +z through the screen point.
  Ray ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
