#pragma once
#include <glm/vec2.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Object.h"

namespace engine {

// One finger's state as the event system reports it to handlers. Positions
// are in the units of the canvas the finger pressed on.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};          // since the previous event of this finger
  glm::vec2 pressPosition{0.f};
  glm::vec2 screenPosition{0.f}; // screen pixels
  Handle<GameObject> pressed;    // the object that took the press (down or click handler)
  Handle<GameObject> hovered;    // the object hit under the finger, at the latest event
  bool dragging = false;
};

// Handlers are components; the event system sends each event to the first
// active, enabled component implementing its interface on the hit object or
// the nearest parent.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
