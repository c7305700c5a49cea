#pragma once
#include <cstdint>
#include <optional>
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
    if (m_used == 0) return;
    for (int y = rect.minY; y <= rect.maxY; ++y) {
      for (int x = rect.minX; x <= rect.maxX; ++x) {
        const std::uint32_t cell = Find(Key(x, y));
        if (cell == kNoCell) continue;
        for (const std::uint32_t item : m_cellItems[cell]) visit(item);
      }
    }
  }

  // Cells that hold at least one item.
  std::size_t OccupiedCells() const { return m_used - m_emptyCells; }

 private:
  static constexpr std::uint32_t kNoCell = 0xffffffffu;
  // One slot of the open-addressing index from cell keys to cell storage.
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t cell = kNoCell;  // kNoCell: a free slot
  };

  static std::uint64_t Key(int x, int y) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
  }
  static std::size_t Hash(std::uint64_t key);
  std::uint32_t Find(std::uint64_t key) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.cell == kNoCell) return kNoCell;
      if (slot.key == key) return slot.cell;
    }
  }
  std::vector<std::uint32_t>& CellFor(std::uint64_t key);
  void Rebuild(std::size_t slotCount, bool dropEmpty);

  float m_cellSize;
  float m_inverseCellSize;
  // Cells stay once made, empty or not, so moving items never leave holes
  // in the index; it is compacted when empty cells outnumber the occupied.
  std::vector<Slot> m_slots;  // a power of two long, at most half in use
  std::vector<std::uint64_t> m_cellKeys;
  std::vector<std::vector<std::uint32_t>> m_cellItems;
  std::size_t m_used = 0;
  std::size_t m_emptyCells = 0;
};

}  // namespace engine
