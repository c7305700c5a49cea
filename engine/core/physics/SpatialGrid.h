#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// A uniform grid over the x–y plane: buckets item indices by the square cells
// their bounds cover. It stores no geometry, so callers filter candidates
// themselves; an item spanning several cells is visited once per cell.
class SpatialGrid {
 public:
  // Inclusive range of cell coordinates.
  struct CellRect {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    std::int64_t CellCount() const {
      return (std::int64_t{maxX} - minX + 1) * (std::int64_t{maxY} - minY + 1);
    }
    friend bool operator==(const CellRect&, const CellRect&) = default;
  };

  explicit SpatialGrid(float cellSize);

  float CellSize() const { return m_cellSize; }
  // Cells touched by the closed box [lo, hi]. Nullopt when a bound is not
  // finite or so far out that cell coordinates would lose precision.
  std::optional<CellRect> RectFor(glm::vec2 lo, glm::vec2 hi) const;

  void Insert(const CellRect& rect, std::uint32_t item);
  void Erase(const CellRect& rect, std::uint32_t item);
  // Renames an item in place, for callers that compact their storage.
  void Rename(const CellRect& rect, std::uint32_t from, std::uint32_t to);

  template <typename Visit>
  void ForEachInRect(const CellRect& rect, Visit&& visit) const {
    for (int y = rect.minY; y <= rect.maxY; ++y) {
      for (int x = rect.minX; x <= rect.maxX; ++x) {
        const auto cell = m_cells.find(Key(x, y));
        if (cell == m_cells.end()) continue;
        for (const std::uint32_t item : cell->second) visit(item);
      }
    }
  }

 private:
  struct KeyHash {
    std::size_t operator()(std::uint64_t key) const;
  };

  static std::uint64_t Key(int x, int y) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
  }

  float m_cellSize;
  float m_inverseCellSize;
  // Empty cells are dropped so the map stays proportional to what is occupied.
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>, KeyHash> m_cells;
};

}  // namespace engine
