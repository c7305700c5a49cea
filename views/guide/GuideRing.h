#pragma once
#include "engine/core/ui/Image.h"

namespace riftguard {

// A circle drawn as a band only, so that what it rings stays in sight: the
// guide's highlight ring and the mark at a drag's destination.
class GuideRing : public engine::Image {
 public:
  float bandWidth = 12.f;  // in the rectangle's own units
  // A rounded frame along the rectangle's edges instead of a circle.
  bool frame = false;

  void Populate(engine::DrawList& out, const engine::Rect& worldRect,
                const engine::GraphicDrawContext& context) const override;
};

}  // namespace riftguard
