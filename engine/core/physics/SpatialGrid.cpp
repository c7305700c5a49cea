#include "engine/core/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The dense box may have this many cells per item (plus a few), no more.
constexpr double kCellsPerItem = 4.0;
constexpr double kSpareCells = 64.0;

double CellOf(float value, double inverseCellSize) { return std::floor(static_cast<double>(value) * inverseCellSize); }

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : m_cellSize(cellSize), m_inverseCellSize(1.0f / cellSize) {}

bool SpatialGrid::Finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

std::int64_t SpatialGrid::CellX(float x) const {
  const double cell = CellOf(x, m_inverseCellSize) - m_originX;
  return static_cast<std::int64_t>(std::clamp(cell, -1.0, static_cast<double>(m_width)));
}

std::int64_t SpatialGrid::CellY(float y) const {
  const double cell = CellOf(y, m_inverseCellSize) - m_originY;
  return static_cast<std::int64_t>(std::clamp(cell, -1.0, static_cast<double>(m_height)));
}

bool SpatialGrid::SameCell(std::uint32_t slot, float x, float y) const {
  const Item& item = m_items[slot];
  return CellOf(x, m_inverseCellSize) == CellOf(item.x, m_inverseCellSize) &&
         CellOf(y, m_inverseCellSize) == CellOf(item.y, m_inverseCellSize);
}

void SpatialGrid::Rebuild(const std::vector<Item>& items) {
  m_items.clear();
  m_slotOfInput.assign(items.size(), 0);
  m_width = m_height = 0;
  m_cellStart.assign(1, 0);
  m_inverseCellSize = 1.0f / m_cellSize;
  if (items.empty()) return;

  float minX = items[0].x, maxX = minX, minY = items[0].y, maxY = minY;
  for (const Item& item : items) {
    minX = std::min(minX, item.x);
    maxX = std::max(maxX, item.x);
    minY = std::min(minY, item.y);
    maxY = std::max(maxY, item.y);
  }
  const double limit = kCellsPerItem * static_cast<double>(items.size()) + kSpareCells;
  double width = 0.0, height = 0.0;
  for (;;) {
    width = CellOf(maxX, m_inverseCellSize) - CellOf(minX, m_inverseCellSize) + 1.0;
    height = CellOf(maxY, m_inverseCellSize) - CellOf(minY, m_inverseCellSize) + 1.0;
    if (width * height <= limit) break;
    m_inverseCellSize *= 0.5f;  // exact: a power of two
  }
  m_originX = CellOf(minX, m_inverseCellSize);
  m_originY = CellOf(minY, m_inverseCellSize);
  m_width = static_cast<std::int64_t>(width);
  m_height = static_cast<std::int64_t>(height);

  // A counting sort by cell, stable, so a cell keeps the order given.
  const auto cells = static_cast<std::size_t>(m_width * m_height);
  m_cellStart.assign(cells + 1, 0);
  m_cellOfInput.resize(items.size());
  for (std::size_t n = 0; n < items.size(); ++n) {
    const auto cell = static_cast<std::uint32_t>(CellY(items[n].y) * m_width + CellX(items[n].x));
    m_cellOfInput[n] = cell;
    ++m_cellStart[cell + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
  m_items.resize(items.size());
  std::vector<std::uint32_t>& next = m_slotOfInput;  // filled with slots below
  std::vector<std::uint32_t>& fill = m_fill;
  fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
  for (std::size_t n = 0; n < items.size(); ++n) {
    const std::uint32_t slot = fill[m_cellOfInput[n]]++;
    m_items[slot] = items[n];
    next[n] = slot;
  }
}

}  // namespace engine
