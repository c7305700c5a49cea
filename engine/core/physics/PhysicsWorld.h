#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/physics/Layers.h"
#include "engine/core/physics/SpatialGrid.h"

namespace engine {

// Handed out in increasing creation order and never reused within a world.
// Every query reports in id order, so results don't depend on how colliders
// were moved or stored.
struct ColliderId {
  std::uint32_t value = 0;  // 0 is never handed out

  constexpr bool IsValid() const { return value != 0; }
  friend constexpr auto operator<=>(ColliderId, ColliderId) = default;
};

// A circle on the battlefield plane: queries read only center.x and center.y.
struct SphereCollider {
  glm::vec3 center{0.0f};
  float radius = 0.0f;
  int layer = kDefaultLayer;
  bool enabled = true;
  std::uint64_t userData = 0;  // owner's handle, opaque to physics
};

struct RaycastHit {
  ColliderId collider;
  glm::vec3 point{0.0f};  // on the segment, z interpolated along it
  float distance = 0.0f;  // from the segment start, in the x–y plane
  std::uint64_t userData = 0;
};

// Circle colliders with layer-filtered overlap and segment queries, bucketed
// in a uniform grid so a query costs what is near it rather than the whole world.
class PhysicsWorld {
 public:
  static constexpr float kDefaultCellSize = 2.0f;
  // A collider covering more cells than this is checked by every query instead
  // of being copied into all its cells.
  static constexpr std::int64_t kMaxCellsPerCollider = 256;

  explicit PhysicsWorld(float cellSize = kDefaultCellSize);

  // A negative or NaN radius is logged and treated as 0; an out-of-range layer
  // is logged and replaced by Default. A collider whose centre is not finite
  // never matches a query.
  ColliderId AddSphere(glm::vec3 center, float radius, int layer, std::uint64_t userData = 0);
  // These return false, changing nothing, for an id that is not (or no longer) in the world.
  bool Remove(ColliderId id);
  bool SetCenter(ColliderId id, glm::vec3 center);
  bool SetRadius(ColliderId id, float radius);
  bool SetEnabled(ColliderId id, bool enabled);

  // Null for an unknown id. The pointer is valid until the next AddSphere or Remove.
  const SphereCollider* Get(ColliderId id) const;
  std::size_t Count() const { return m_entries.size(); }
  float CellSize() const { return m_grid.CellSize(); }

  // Enabled colliders on a layer in the mask whose circle touches or overlaps
  // the query circle (distance <= sum of radii), in ascending id order.
  // The filling overload clears `out` first and reuses its capacity.
  std::vector<ColliderId> OverlapSphere(glm::vec3 center, float radius, LayerMask mask) const;
  void OverlapSphere(glm::vec3 center, float radius, LayerMask mask, std::vector<ColliderId>& out) const;
  // The same answer by scanning every collider; the reference for the grid.
  std::vector<ColliderId> OverlapSphereBruteForce(glm::vec3 center, float radius, LayerMask mask) const;
  void OverlapSphereBruteForce(glm::vec3 center, float radius, LayerMask mask,
                               std::vector<ColliderId>& out) const;

  // The first collider whose circle the segment enters, by distance then id.
  // Colliders whose circle holds the start point (on or inside) are skipped, so
  // a projectile never hits the body it leaves. A zero-length segment hits nothing.
  std::optional<RaycastHit> SegmentCast(glm::vec3 from, glm::vec3 to, LayerMask mask) const;
  // Every collider SegmentCast could report, sorted by distance then id.
  std::vector<RaycastHit> RaycastAll(glm::vec3 from, glm::vec3 to, LayerMask mask) const;

 private:
  using CellRect = SpatialGrid::CellRect;

  struct Entry {
    ColliderId id;
    SphereCollider collider;
    std::optional<CellRect> cells;  // nullopt: kept in m_oversized instead of the grid
  };

  std::optional<std::uint32_t> IndexOf(ColliderId id) const;
  std::optional<CellRect> CellsFor(const SphereCollider& collider) const;
  void Place(std::uint32_t index);
  void Unplace(std::uint32_t index);
  void Replace(std::uint32_t index, const SphereCollider& updated);
  template <typename Visit>
  void ForEachCandidate(glm::vec2 lo, glm::vec2 hi, Visit&& visit) const;

  // What an overlap test reads, packed apart from the entries so a query
  // walks 16 bytes per candidate.
  struct Shape {
    float x = 0.0f, y = 0.0f, radius = 0.0f;
    std::uint32_t layerBit = 0;  // 0 while disabled
  };
  static Shape ShapeOf(const SphereCollider& collider);

  SpatialGrid m_grid;
  std::vector<Entry> m_entries;  // dense; order changes on removal
  std::vector<Shape> m_shapes;   // by entry index
  std::unordered_map<std::uint32_t, std::uint32_t> m_indexById;
  std::vector<std::uint32_t> m_oversized;  // entry indices of colliders not in the grid
  std::uint32_t m_nextId = 1;
};

}  // namespace engine
