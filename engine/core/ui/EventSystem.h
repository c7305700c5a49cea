#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Input;
class World;

struct UiRaycastHit {
  Handle<GameObject> object;
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;
  glm::vec2 canvasPosition{0.f};
};

// Turns touches into pointer events on UI widgets, registered as a world
// service and run once a frame after Input (step 2 of the frame).
//
// Each touch hits the topmost raycast-target graphic under it: canvases
// from the highest sorting order down, and within a canvas the graphic
// drawn last. Press goes to the nearest IPointerDownHandler from the hit
// object up, release to the nearest IPointerUpHandler found at the press. A
// click needs press and release on the same click handler and no drag. A
// drag starts once the finger has moved more than dragThreshold canvas units
// from where it pressed, and only when there is an IDragHandler from the hit
// object up; begin and end go to that same component when it implements
// them. Fingers are handled in finger id order.
class EventSystem {
 public:
  EventSystem() = default;
  explicit EventSystem(World& world) : m_world(&world) {}

  float dragThreshold = 10.f;  // canvas units

  // Dispatches this frame's touches over the world given at construction,
  // or the one last passed to Process.
  void Process(Input& input);
  void Process(World& world, Input& input) {
    m_world = &world;
    Process(input);
  }

  // The topmost raycast-target graphic at a screen point, over canvases as
  // last sized (by Process or the canvas drawing step).
  std::optional<UiRaycastHit> Raycast(glm::vec2 screenPosition, glm::vec2 screenSize) const;

  // Whether this finger is down over a raycast-target graphic (also in the
  // frame it lifts).
  bool IsPointerOverGameObject(int fingerId) const;

  GameObject* CurrentSelected() const { return m_selected.Get(); }
  void SetSelected(GameObject* object) { m_selected = Handle<GameObject>(object); }

 private:
  struct Pointer {
    PointerEventData data;
    Handle<Canvas> canvas;  // whose units the positions are in
    Handle<Component> downHandler, upHandler, clickHandler, dragHandler;
    bool overUi = false;
    bool tracking = false;  // seen to begin; fingers already down when we started are ignored
    bool finished = false;
  };

  void Press(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize);
  void Move(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize);
  void Release(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize, bool canceled);
  // Raycasts and updates the pointer's position and what is under it.
  std::optional<UiRaycastHit> Track(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize);
  void Place(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize, const std::optional<UiRaycastHit>& hit);
  std::optional<UiRaycastHit> RaycastOver(const std::vector<Handle<Canvas>>& canvases, glm::vec2 screenPosition,
                                          glm::vec2 screenSize) const;

  World* m_world = nullptr;
  std::map<int, Pointer> m_pointers;  // by finger id
  std::vector<Handle<Canvas>> m_canvases;  // this frame's, in drawing order; found once per Process
  Handle<GameObject> m_selected;
};

}  // namespace engine
