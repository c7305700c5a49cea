#include "engine/core/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Floats hold every integer up to 2^24 exactly; beyond that neighbouring cells
// would collapse into one coordinate.
constexpr float kMaxCellCoordinate = 16777216.0f;

std::optional<int> CellCoordinate(float value, float inverseCellSize) {
  const float cell = std::floor(value * inverseCellSize);
  if (!(std::abs(cell) <= kMaxCellCoordinate)) return std::nullopt;  // also NaN and inf
  return static_cast<int>(cell);
}

}  // namespace

std::size_t SpatialGrid::KeyHash::operator()(std::uint64_t key) const {
  // The standard hash is the identity for integers; mix so neighbouring cells
  // spread over buckets.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key);
}

SpatialGrid::SpatialGrid(float cellSize) : m_cellSize(cellSize), m_inverseCellSize(1.0f / cellSize) {}

std::optional<SpatialGrid::CellRect> SpatialGrid::RectFor(glm::vec2 lo, glm::vec2 hi) const {
  const auto minX = CellCoordinate(lo.x, m_inverseCellSize);
  const auto minY = CellCoordinate(lo.y, m_inverseCellSize);
  const auto maxX = CellCoordinate(hi.x, m_inverseCellSize);
  const auto maxY = CellCoordinate(hi.y, m_inverseCellSize);
  if (!minX || !minY || !maxX || !maxY || *minX > *maxX || *minY > *maxY) return std::nullopt;
  return CellRect{*minX, *minY, *maxX, *maxY};
}

void SpatialGrid::Insert(const CellRect& rect, std::uint32_t item) {
  for (int y = rect.minY; y <= rect.maxY; ++y) {
    for (int x = rect.minX; x <= rect.maxX; ++x) m_cells[Key(x, y)].push_back(item);
  }
}

void SpatialGrid::Erase(const CellRect& rect, std::uint32_t item) {
  for (int y = rect.minY; y <= rect.maxY; ++y) {
    for (int x = rect.minX; x <= rect.maxX; ++x) {
      const auto cell = m_cells.find(Key(x, y));
      if (cell == m_cells.end()) continue;
      std::vector<std::uint32_t>& items = cell->second;
      const auto found = std::find(items.begin(), items.end(), item);
      if (found == items.end()) continue;
      *found = items.back();  // order inside a cell carries no meaning
      items.pop_back();
      if (items.empty()) m_cells.erase(cell);
    }
  }
}

void SpatialGrid::Rename(const CellRect& rect, std::uint32_t from, std::uint32_t to) {
  for (int y = rect.minY; y <= rect.maxY; ++y) {
    for (int x = rect.minX; x <= rect.maxX; ++x) {
      const auto cell = m_cells.find(Key(x, y));
      if (cell == m_cells.end()) continue;
      std::replace(cell->second.begin(), cell->second.end(), from, to);
    }
  }
}

}  // namespace engine
