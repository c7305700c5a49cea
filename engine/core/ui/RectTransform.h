#pragma once
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "engine/core/object/Transform.h"
#include "engine/core/render/DrawList.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI object, laid out against its parent's rectangle.
// Units are canvas units (the canvas' reference pixels), origin bottom
// left, y up. Anchors are fractions of the parent's rectangle; the pivot is
// the fraction of this rectangle that sits at the anchored position.
//
// The local position is the only stored position: it is the pivot's offset
// from the parent's pivot. The anchored position (the pivot's offset from
// the anchor reference point) is derived from it, so Transform's position
// setters and the anchored setters always agree. When a rectangle changes
// size, anchors or pivot through these setters, its own anchored position
// and those of every UI descendant are kept, so children follow their
// anchors. Reparenting follows Transform's rules (the world pose stays by
// default) and the anchored position is then read against the new parent.
// UI layout ignores rotation; only scale is honoured.
class RectTransform : public Transform {
 public:
  glm::vec2 AnchorMin() const { return m_anchorMin; }
  glm::vec2 AnchorMax() const { return m_anchorMax; }
  glm::vec2 Pivot() const { return m_pivot; }
  glm::vec2 SizeDelta() const { return m_sizeDelta; }
  glm::vec2 AnchoredPosition() const;

  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 sizeDelta);
  void SetAnchoredPosition(glm::vec2 position);
  // Sets the size along one axis, whatever the anchors stretch it by.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // The rectangle in local units, relative to the pivot.
  engine::Rect Rect() const;
  glm::vec2 Size() const;
  // The rectangle in canvas units, through the parents' positions and scales
  // up to the top UI object (the canvas), whose bottom left is the origin.
  engine::Rect WorldRect() const;
  glm::vec2 LocalToCanvas(glm::vec2 local) const;
  glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
  // Canvas units per local unit (the product of the parents' scales).
  glm::vec2 CanvasScale() const;

  // The parent's rectangle, when the parent is a UI object.
  const RectTransform* ParentRect() const;

 private:
  glm::vec2 AnchorReference() const;
  // Runs a change to this rectangle keeping the anchored positions of this
  // object and every UI descendant.
  template <class Change>
  void Reshape(Change&& change);
  void CollectSubtree(std::vector<std::pair<RectTransform*, glm::vec2>>& out);

  glm::vec2 m_anchorMin{0.5f};
  glm::vec2 m_anchorMax{0.5f};
  glm::vec2 m_pivot{0.5f};
  glm::vec2 m_sizeDelta{100.f};
};

inline float AxisValue(glm::vec2 v, RectAxis axis) { return axis == RectAxis::Horizontal ? v.x : v.y; }

}  // namespace engine
