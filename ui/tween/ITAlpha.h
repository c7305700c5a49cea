#pragma once

namespace riftguard {

// Implemented by components that want the alpha of an alpha tween above them
// (widgets that fade something other than a graphic's colour).
class ITAlpha {
 public:
  virtual ~ITAlpha() = default;
  virtual void SetAlpha(float a) = 0;
};

}  // namespace riftguard
