#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object to the preferred size of its other components (a text,
// a layout group): the list content that grows with its items.
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void FitAxis(RectAxis axis);
};

}  // namespace engine
