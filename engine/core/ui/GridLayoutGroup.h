#pragma once
#include <glm/vec2.hpp>

#include "engine/core/ui/LayoutGroup.h"

namespace engine {

// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.f};
  glm::vec2 spacing{0.f};
  int columns = 0;  // 0: as many as fit the width, at least one

  int ColumnCount() const;
  void ArrangeAxis(RectAxis axis) override;
  float PreferredLayoutSize(RectAxis axis) const override;
};

}  // namespace engine
