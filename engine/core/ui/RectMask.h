#pragma once
#include "engine/core/object/Component.h"

namespace engine {

// Clips the drawing of every descendant to this object's rectangle, and
// keeps pointers outside it from hitting them (scroll view viewports).
class RectMask : public Component {};

}  // namespace engine
