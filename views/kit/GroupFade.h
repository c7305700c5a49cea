#pragma once
#include "engine/core/object/Component.h"
#include "ui/tween/ITAlpha.h"

namespace riftguard {

// Hands an alpha tween's value to the canvas group on the same object, so
// a whole view fades as one without the tween touching each graphic's own
// colour (cards recolour themselves while a view opens).
class GroupFade : public engine::Component, public ITAlpha {
 public:
  void SetAlpha(float a) override;
};

}  // namespace riftguard
