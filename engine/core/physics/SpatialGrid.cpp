/*
 * Implements the grid as a hash table from cell coordinates to lists of item indices. Cells sit
 * densely in two parallel arrays, one of keys and one of item lists, and the slots map a key to
 * its position there by linear probing. Insert makes cells on demand, while Erase and Rename
 * expect the rectangle the item was inserted with and skip cells they don't find. A cell that
 * empties keeps its place until a rebuild drops it.
 */
#include "engine/core/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Floats hold every integer up to 2^24 exactly; beyond that neighbouring cells
// would collapse into one coordinate.
constexpr float kMaxCellCoordinate = 16777216.0f;

std::optional<int> CellCoordinate(float value, float inverseCellSize) {
  // Rounds down rather than towards zero: with cells of size 2, -0.5 belongs to cell -1, while
  // truncation would put it in cell 0 together with 0.5.
  const float cell = std::floor(value * inverseCellSize);
  if (!(std::abs(cell) <= kMaxCellCoordinate)) return std::nullopt;  // also NaN and inf
  return static_cast<int>(cell);
}

}  // namespace

std::size_t SpatialGrid::Hash(std::uint64_t key) {
  // Mix so neighbouring cells spread over the slots.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key);
}

SpatialGrid::SpatialGrid(float cellSize) : m_cellSize(cellSize), m_inverseCellSize(1.0f / cellSize) {
  m_slots.resize(64);
}

void SpatialGrid::Rebuild(std::size_t slotCount, bool dropEmpty) {
  if (dropEmpty) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_cellItems.size(); ++i) {
      if (m_cellItems[i].empty()) continue;
      if (kept != i) {  // a vector moved onto itself would come out empty
        m_cellItems[kept] = std::move(m_cellItems[i]);
        m_cellKeys[kept] = m_cellKeys[i];
      }
      ++kept;
    }
    m_cellItems.resize(kept);
    m_cellKeys.resize(kept);
    m_used = kept;
    m_emptyCells = 0;
  }
  // Compaction changes cell positions and a new size changes the mask, so all slots are refilled
  // from the keys. The keys are distinct, so probing only has to find a free slot.
  m_slots.assign(slotCount, Slot{});
  const std::size_t mask = slotCount - 1;
  for (std::size_t cell = 0; cell < m_cellKeys.size(); ++cell) {
    std::size_t i = Hash(m_cellKeys[cell]) & mask;
    while (m_slots[i].cell != kNoCell) i = (i + 1) & mask;
    m_slots[i] = Slot{m_cellKeys[cell], static_cast<std::uint32_t>(cell)};
  }
}

std::vector<std::uint32_t>& SpatialGrid::CellFor(std::uint64_t key) {
  if (const std::uint32_t cell = Find(key); cell != kNoCell) {
    // Insert adds an item to the returned list at once, so an empty cell stops counting as empty
    // here.
    if (m_cellItems[cell].empty()) --m_emptyCells;
    return m_cellItems[cell];
  }
  // Keeps at least half the slots free, so a probe for an absent key always reaches a free one.
  // With 64 slots, the 32nd cell still fits and the 33rd triggers a rebuild.
  if ((m_used + 1) * 2 > m_slots.size()) {
    // With 2048 slots, 1024 cells and 700 of them empty, 700 exceeds both 256 and the 324
    // occupied. Those 324 are kept and the slot count stays as it is.
    const bool compact = m_emptyCells > 256 && m_emptyCells > m_used - m_emptyCells;
    const std::size_t live = compact ? m_used - m_emptyCells : m_used;
    std::size_t slots = m_slots.size();
    while ((live + 1) * 2 > slots) slots *= 2;
    Rebuild(slots, compact);
  }
  const auto cell = static_cast<std::uint32_t>(m_cellItems.size());
  m_cellItems.emplace_back();
  m_cellKeys.push_back(key);
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = Hash(key) & mask;
  while (m_slots[i].cell != kNoCell) i = (i + 1) & mask;
  m_slots[i] = Slot{key, cell};
  ++m_used;
  // The reference lasts only until the next call, since adding a cell can reallocate the outer
  // vector.
  return m_cellItems[cell];
}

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
    for (int x = rect.minX; x <= rect.maxX; ++x) CellFor(Key(x, y)).push_back(item);
  }
}

void SpatialGrid::Erase(const CellRect& rect, std::uint32_t item) {
  for (int y = rect.minY; y <= rect.maxY; ++y) {
    for (int x = rect.minX; x <= rect.maxX; ++x) {
      const std::uint32_t cell = Find(Key(x, y));
      if (cell == kNoCell) continue;
      std::vector<std::uint32_t>& items = m_cellItems[cell];
      const auto found = std::find(items.begin(), items.end(), item);
      // An item that isn't in the cell leaves the counters alone, so a cell that is already empty
      // is not counted twice.
      if (found == items.end()) continue;
      *found = items.back();  // order inside a cell carries no meaning
      items.pop_back();
      if (items.empty()) ++m_emptyCells;
    }
  }
}

void SpatialGrid::Rename(const CellRect& rect, std::uint32_t from, std::uint32_t to) {
  for (int y = rect.minY; y <= rect.maxY; ++y) {
    for (int x = rect.minX; x <= rect.maxX; ++x) {
      const std::uint32_t cell = Find(Key(x, y));
      if (cell == kNoCell) continue;
      // The list keeps its length, so neither the used nor the empty count changes.
      std::replace(m_cellItems[cell].begin(), m_cellItems[cell].end(), from, to);
    }
  }
}

}  // namespace engine
