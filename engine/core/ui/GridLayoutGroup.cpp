/*
 * Places children in equal cells by index and reports the size those cells need. Both ArrangeAxis
 * and PreferredLayoutSize take their column count from ColumnCount, which may read the group's
 * current width, so the width must be settled before the vertical axis is handled.
 */
#include "engine/core/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  const RectTransform* own = OwnRect();
  if (!own || cellSize.x + spacing.x <= 0.f) return 1;
  const float inner = own->Size().x - PaddingAlong(RectAxis::Horizontal);
  // n cells have only n - 1 gaps, so one spacing is added before dividing: inner 320, cells 100
  // and spacing 10 give 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::ArrangeAxis(RectAxis axis) {
  const int columnCount = ColumnCount();
  const int i = static_cast<int>(axis);
  int index = 0;
  for (RectTransform* child : LayoutChildren()) {
    const int cell = axis == RectAxis::Horizontal ? index % columnCount : index / columnCount;
    PlaceChild(*child, axis, StartPadding(axis) + static_cast<float>(cell) * (cellSize[i] + spacing[i]), cellSize[i]);
    ++index;
  }
}

float GridLayoutGroup::PreferredLayoutSize(RectAxis axis) const {
  const int count = static_cast<int>(LayoutChildren().size());
  const int columnCount = ColumnCount();
  // Rows round up: 7 children in 3 columns give (7 + 2) / 3 = 3.
  const int cells = axis == RectAxis::Horizontal ? std::min(count, columnCount)
                                                 : (count + columnCount - 1) / columnCount;
  const int i = static_cast<int>(axis);
  if (cells == 0) return PaddingAlong(axis);
  return static_cast<float>(cells) * cellSize[i] + static_cast<float>(cells - 1) * spacing[i] + PaddingAlong(axis);
}

}  // namespace engine
