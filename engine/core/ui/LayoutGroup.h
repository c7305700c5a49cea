#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

struct RectPadding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

// Base of the components that place their children. Children are placed
// from the parent's top left: a group drives their anchors to that corner
// and sets their positions (and sizes, where it controls them). Inactive
// children and those whose LayoutElement ignores layout are left alone.
// Groups run when the canvas is drawn, or at once through LayoutRebuilder.
class LayoutGroup : public Component, public ILayoutElement {
 public:
  RectPadding padding;

  // Sizes and places the children along one axis; horizontal runs first.
  virtual void ArrangeAxis(RectAxis axis) = 0;

 protected:
  RectTransform* OwnRect() const;
  std::vector<RectTransform*> LayoutChildren() const;
  float PaddingAlong(RectAxis axis) const;
  float StartPadding(RectAxis axis) const;  // left or top
  // Puts a child `inset` in from the parent's left (horizontal) or top
  // (vertical) edge with the given size along that axis.
  static void PlaceChild(RectTransform& child, RectAxis axis, float inset, float size);
};

// Children in a row or a column, one after another with spacing between.
class StackLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.f;
  // Stacking axis: size each child to its preferred size, else keep its own.
  bool childControlSize = false;
  // Other axis: stretch each child across the inner size, else keep its own.
  bool childStretchAcross = true;

  void ArrangeAxis(RectAxis axis) override;
  float PreferredLayoutSize(RectAxis axis) const override;

 protected:
  explicit StackLayoutGroup(RectAxis stackAxis) : m_stackAxis(stackAxis) {}

 private:
  RectAxis m_stackAxis;
};

// Top to bottom.
class VerticalLayoutGroup : public StackLayoutGroup {
 public:
  VerticalLayoutGroup() : StackLayoutGroup(RectAxis::Vertical) {}
};

// Left to right.
class HorizontalLayoutGroup : public StackLayoutGroup {
 public:
  HorizontalLayoutGroup() : StackLayoutGroup(RectAxis::Horizontal) {}
};

}  // namespace engine
