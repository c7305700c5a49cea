#pragma once
#include "engine/core/ui/RectTransform.h"

namespace engine {

// The size an object would like along an axis: its enabled LayoutElement's
// value when set, else the largest its other layout elements ask for, else
// its current size.
float PreferredSizeOf(const RectTransform& rect, RectAxis axis);

class LayoutRebuilder {
 public:
  // Runs the content size fitters and layout groups under root (root
  // included) now, so positions and sizes can be read straight away. Per
  // axis, horizontal first: fitters bottom up (children know their size
  // before their parents measure them), then groups top down.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
