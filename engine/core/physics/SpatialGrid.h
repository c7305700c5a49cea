#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// A uniform grid over the x–y plane holding small circles by the cell of
// their centre. The items sit in one flat array sorted by cell, row by row,
// with a start offset for every cell of a dense box around them, so a query
// reads the cells of each row it touches as one run of packed items. It is
// laid out afresh by Rebuild; items that stay in their cell can be changed
// in place.
class SpatialGrid {
 public:
  // What a query tests, packed: 20 bytes.
  struct Item {
    float x = 0.0f, y = 0.0f, radius = 0.0f;
    std::uint32_t layerBit = 0;  // 0 while disabled
    std::uint32_t index = 0;     // the owner's index for this item
  };

  explicit SpatialGrid(float cellSize);

  float CellSize() const { return m_cellSize; }

  // Lays these items out; each needs a finite centre. Within a cell they
  // keep the order given. Cells grow (by powers of two) when the items are
  // spread so thinly that the dense box would dwarf their number.
  void Rebuild(const std::vector<Item>& items);
  std::size_t Size() const { return m_items.size(); }
  // Where the n-th item given to Rebuild now sits.
  std::uint32_t SlotOf(std::size_t n) const { return m_slotOfInput[n]; }
  Item& At(std::uint32_t slot) { return m_items[slot]; }
  // Whether a centre at (x, y) belongs to the same cell as the item in `slot`.
  bool SameCell(std::uint32_t slot, float x, float y) const;

  // Visits every item whose centre lies in a cell touched by the closed box
  // [lo, hi]. False, visiting nothing, when the box is not finite.
  template <typename Visit>
  bool ForEachInBox(glm::vec2 lo, glm::vec2 hi, Visit&& visit) const {
    if (!(lo.x <= hi.x && lo.y <= hi.y) || !Finite(lo) || !Finite(hi)) return false;
    if (m_items.empty()) return true;
    const std::int64_t x0 = std::max<std::int64_t>(CellX(lo.x), 0);
    const std::int64_t x1 = std::min<std::int64_t>(CellX(hi.x), m_width - 1);
    const std::int64_t y0 = std::max<std::int64_t>(CellY(lo.y), 0);
    const std::int64_t y1 = std::min<std::int64_t>(CellY(hi.y), m_height - 1);
    if (x0 > x1 || y0 > y1) return true;
    for (std::int64_t y = y0; y <= y1; ++y) {
      const std::size_t row = static_cast<std::size_t>(y * m_width);
      const std::uint32_t end = m_cellStart[row + static_cast<std::size_t>(x1) + 1];
      for (std::uint32_t i = m_cellStart[row + static_cast<std::size_t>(x0)]; i < end; ++i) visit(m_items[i]);
    }
    return true;
  }

 private:
  static bool Finite(glm::vec2 p);
  // Cell coordinates relative to the box's first cell; may fall outside it.
  std::int64_t CellX(float x) const;
  std::int64_t CellY(float y) const;

  float m_cellSize;
  float m_inverseCellSize;      // of the cells in use, which may be grown
  double m_originX = 0.0, m_originY = 0.0;  // first cell, in cells
  std::int64_t m_width = 0, m_height = 0;
  std::vector<std::uint32_t> m_cellStart;  // width * height + 1 offsets into m_items
  std::vector<Item> m_items;
  std::vector<std::uint32_t> m_slotOfInput;
  std::vector<std::uint32_t> m_cellOfInput;  // scratch for Rebuild
  std::vector<std::uint32_t> m_fill;         // scratch for Rebuild
};

}  // namespace engine
