#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

// A component that knows how big its object would like to be (texts,
// layout groups). Negative means no opinion.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float PreferredLayoutSize(RectAxis axis) const = 0;
};

// Overrides the preferred size of its object per axis, or takes the object
// out of its parent's layout group altogether.
class LayoutElement : public Component, public ILayoutElement {
 public:
  float preferredWidth = -1.f;   // negative: leave it to the other components
  float preferredHeight = -1.f;
  bool ignoreLayout = false;

  float PreferredLayoutSize(RectAxis axis) const override {
    return axis == RectAxis::Horizontal ? preferredWidth : preferredHeight;
  }
};

}  // namespace engine
