#pragma once
#include "engine/core/ui/Image.h"

namespace riftguard {

// A solid image with rounded corners: the panels, badges and card frames
// of the game's screens, which are drawn without picture files. A radius of
// half the shorter side or more gives a pill or a circle. Filled images
// (bars, sweeps) stay square-cornered.
class RoundedImage : public engine::Image {
 public:
  float cornerRadius = 16.f;  // in the rectangle's own units

  void Populate(engine::DrawList& out, const engine::Rect& worldRect,
                const engine::GraphicDrawContext& context) const override;
};

}  // namespace riftguard
