/*
 * Keeps circles in dense arrays and answers overlap and segment queries in the x–y plane. Each
 * collider's array index is filed either in the grid or in the oversized list, and a hash map
 * leads from its id to that index. Every change has to keep the entries, the packed shapes, the id
 * map and that filing in step. Queries gather candidates from the grid and the oversized list, or
 * from a full scan, run exact tests on them, and then order the results so that neither storage
 * order nor repeated visits show.
 */
#include "engine/core/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/app/Log.h"

namespace engine {
namespace {

// Widens query bounds by a few float ulps of their magnitude, so a pair the
// distance test calls touching is never split across a cell border by rounding.
constexpr float kBoundsPadding = 1e-5f;

float ValidColliderRadius(float radius) {
  if (radius >= 0.0f) return radius;  // NaN fails this too
  LogWarning("PhysicsWorld: collider radius " + std::to_string(radius) + " treated as 0");
  return 0.0f;
}

int ValidLayer(int layer) {
  if (layer >= 0 && layer < kLayerCount) return layer;
  LogWarning("PhysicsWorld: layer " + std::to_string(layer) + " out of range, using Default");
  return kDefaultLayer;
}

// A negative query radius asks about the centre point alone.
float ValidQueryRadius(float radius) { return radius > 0.0f ? radius : 0.0f; }

bool Matches(const SphereCollider& collider, LayerMask mask) {
  return collider.enabled && mask.Contains(collider.layer);
}

// Compares squares to avoid a root, which is valid because neither radius is negative. Centres 3
// and 4 apart on the axes with radii 2 and 3 give 25 <= 25, so bare contact counts. A NaN centre
// makes the comparison false.
bool Touches(const SphereCollider& collider, glm::vec3 center, float radius) {
  const float dx = collider.center.x - center.x;
  const float dy = collider.center.y - center.y;
  const float reach = collider.radius + radius;
  return dx * dx + dy * dy <= reach * reach;
}

void SortUnique(std::vector<ColliderId>& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

struct Segment {
  glm::vec3 from;
  glm::vec3 to;
  glm::vec2 direction;  // unit, in the plane
  float length;
};

std::optional<Segment> MakeSegment(glm::vec3 from, glm::vec3 to) {
  const glm::vec2 delta = glm::vec2(to) - glm::vec2(from);
  const float length = glm::length(delta);
  // The negated comparison also catches a NaN length. Past this line the division is sound and the
  // direction is a unit vector, which EntryDistance and MakeHit rely on.
  if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
  return Segment{from, to, delta / length, length};
}

// Distance along the segment at which it enters the circle, if it does.
std::optional<float> EntryDistance(const Segment& segment, const SphereCollider& collider) {
  // Projects the centre onto the segment's line, then steps back by half the chord. From (0,0)
  // along (1,0) towards a circle at (5,3) with radius 5: the squared start distance is 34, along
  // is 5, missSq is 34 - 25 = 9, and entry is 5 - sqrt(25 - 9) = 1.
  const glm::vec2 toCenter = glm::vec2(collider.center) - glm::vec2(segment.from);
  const float startDistanceSq = glm::dot(toCenter, toCenter);
  const float radiusSq = collider.radius * collider.radius;
  if (!(startDistanceSq > radiusSq)) return std::nullopt;  // starts on or inside it
  const float along = glm::dot(toCenter, segment.direction);
  if (along < 0.0f) return std::nullopt;  // moving away from a circle it is outside of
  const float missSq = startDistanceSq - along * along;
  // missSq is the squared distance from the centre to the line. Leaving here when it exceeds the
  // squared radius also keeps the root below from getting a negative argument.
  if (!(missSq <= radiusSq)) return std::nullopt;
  const float entry = along - std::sqrt(radiusSq - missSq);
  // The circle lies ahead on the line, but the segment ends before reaching it.
  if (!(entry <= segment.length)) return std::nullopt;
  return std::max(entry, 0.0f);  // rounding can put a grazing start a hair behind
}

RaycastHit MakeHit(const Segment& segment, float distance, ColliderId id, std::uint64_t userData) {
  // The distance is measured in the plane, so dividing by the planar length gives a fraction that
  // applies to z as well. From (0,0,0) to (4,0,2), distance 1 gives (1,0,0.5).
  const glm::vec3 point = segment.from + (segment.to - segment.from) * (distance / segment.length);
  return RaycastHit{id, point, distance, userData};
}

bool HitOrder(const RaycastHit& a, const RaycastHit& b) {
  // Equal distances fall back to the lower id, which makes the order independent of the order of
  // visits.
  return std::tie(a.distance, a.collider) < std::tie(b.distance, b.collider);
}

}  // namespace

// Visits a superset of the colliders that can meet the box from lo to hi, and may visit one
// several times, once per shared cell. Callers must do their own exact test and tolerate repeats.
template <typename Visit>
void PhysicsWorld::ForEachCandidate(glm::vec2 lo, glm::vec2 hi, Visit&& visit) const {
  const float magnitude = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  // The padding grows with the coordinates because float spacing does: at magnitude 100 it is
  // about 0.001.
  const float pad = kBoundsPadding * (1.0f + magnitude);
  const auto rect = m_grid.RectFor(lo - pad, hi + pad);
  // A query spanning more cells than there are colliders is cheaper as a scan.
  if (!rect || rect->CellCount() > static_cast<std::int64_t>(m_entries.size())) {
    // The scan also serves bounds the grid cannot express, such as infinite ones. It already
    // includes the oversized colliders, since they live in m_entries too.
    for (const Entry& entry : m_entries) visit(entry);
    return;
  }
  m_grid.ForEachInRect(*rect, [&](std::uint32_t index) { visit(m_entries[index]); });
  for (const std::uint32_t index : m_oversized) visit(m_entries[index]);
}

// A disabled collider gets no bit at all, so a single AND with the mask rejects both disabled and
// filtered colliders. The shift needs a layer from 0 to 31, which ValidLayer ensures before a
// collider is stored.
PhysicsWorld::Shape PhysicsWorld::ShapeOf(const SphereCollider& collider) {
  return Shape{collider.center.x, collider.center.y, collider.radius,
               collider.enabled ? std::uint32_t{1} << collider.layer : 0u};
}

PhysicsWorld::PhysicsWorld(float cellSize)
    : m_grid(cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : kDefaultCellSize) {
  // The stored size differs from the requested one only when it was replaced. NaN compares unequal
  // to everything, so it is reported too.
  if (m_grid.CellSize() != cellSize) {
    LogWarning("PhysicsWorld: invalid cell size " + std::to_string(cellSize) + ", using the default");
  }
}

ColliderId PhysicsWorld::AddSphere(glm::vec3 center, float radius, int layer, std::uint64_t userData) {
  const ColliderId id{m_nextId++};
  const SphereCollider collider{center, ValidColliderRadius(radius), ValidLayer(layer), true, userData};
  const auto index = static_cast<std::uint32_t>(m_entries.size());
  m_entries.push_back(Entry{id, collider, CellsFor(collider)});
  m_shapes.push_back(ShapeOf(collider));
  m_indexById.emplace(id.value, index);
  // Place reads the entry back by index, so it must run after the entry has been pushed.
  Place(index);
  return id;
}

bool PhysicsWorld::Remove(ColliderId id) {
  const auto found = m_indexById.find(id.value);
  if (found == m_indexById.end()) return false;
  const std::uint32_t index = found->second;
  m_indexById.erase(found);
  // This needs the entry's own cells, so it has to come before another entry is moved over it.
  Unplace(index);

  // Fill the hole with the last entry and tell the grid about its new index.
  const auto last = static_cast<std::uint32_t>(m_entries.size() - 1);
  if (index != last) {
    Entry& moved = m_entries[last];
    // The grid and the oversized list refer to colliders by index, so whichever holds the moved
    // one must be updated. Removing index 1 of four entries moves entry 3 into its place, and
    // every stored 3 for that collider becomes 1.
    if (moved.cells) {
      m_grid.Rename(*moved.cells, last, index);
    } else {
      std::replace(m_oversized.begin(), m_oversized.end(), last, index);
    }
    m_indexById[moved.id.value] = index;
    m_entries[index] = moved;
    m_shapes[index] = m_shapes[last];
  }
  m_entries.pop_back();
  m_shapes.pop_back();
  return true;
}

bool PhysicsWorld::SetCenter(ColliderId id, glm::vec3 center) {
  const std::optional<std::uint32_t> index = IndexOf(id);
  if (!index) return false;
  // Edits a copy, so that Replace can still compare against the cells the stored entry is filed
  // under.
  SphereCollider updated = m_entries[*index].collider;
  updated.center = center;
  Replace(*index, updated);
  return true;
}

bool PhysicsWorld::SetRadius(ColliderId id, float radius) {
  const std::optional<std::uint32_t> index = IndexOf(id);
  if (!index) return false;
  SphereCollider updated = m_entries[*index].collider;
  updated.radius = ValidColliderRadius(radius);
  Replace(*index, updated);
  return true;
}

bool PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
  const std::optional<std::uint32_t> index = IndexOf(id);
  if (!index) return false;
  // Disabled colliders stay in the grid: queries skip them, and toggling stays cheap.
  m_entries[*index].collider.enabled = enabled;
  // The packed shape carries the enabled state in its layer bit, so it must be refreshed or
  // overlap queries would go on using the old state.
  m_shapes[*index] = ShapeOf(m_entries[*index].collider);
  return true;
}

const SphereCollider* PhysicsWorld::Get(ColliderId id) const {
  const std::optional<std::uint32_t> index = IndexOf(id);
  return index ? &m_entries[*index].collider : nullptr;
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask) const {
  std::vector<ColliderId> ids;
  OverlapSphere(center, radius, mask, ids);
  return ids;
}

void PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                 std::vector<ColliderId>& out) const {
  out.clear();
  radius = ValidQueryRadius(radius);
  const glm::vec2 center2(center);
  const glm::vec2 lo = center2 - radius, hi = center2 + radius;
  const float magnitude = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  const float pad = kBoundsPadding * (1.0f + magnitude);
  // Candidates are chosen as in ForEachCandidate, but visited by index, so that the test reads the
  // packed shape and touches the full entry only for a match.
  const auto rect = m_grid.RectFor(lo - pad, hi + pad);
  if (!rect || rect->CellCount() > static_cast<std::int64_t>(m_entries.size())) {
    OverlapSphereBruteForce(center, radius, mask, out);
    return;
  }
  // The same tests as Matches and Touches, on the packed shapes.
  const std::uint32_t bits = mask.Bits();
  auto test = [&](std::uint32_t index) {
    const Shape& s = m_shapes[index];
    if ((s.layerBit & bits) == 0) return;
    const float dx = s.x - center.x;
    const float dy = s.y - center.y;
    const float reach = s.radius + radius;
    if (dx * dx + dy * dy <= reach * reach) out.push_back(m_entries[index].id);
  };
  m_grid.ForEachInRect(*rect, test);
  for (const std::uint32_t index : m_oversized) test(index);
  SortUnique(out);  // large colliders turn up once per shared cell
}

std::vector<ColliderId> PhysicsWorld::OverlapSphereBruteForce(glm::vec3 center, float radius,
                                                              LayerMask mask) const {
  std::vector<ColliderId> ids;
  OverlapSphereBruteForce(center, radius, mask, ids);
  return ids;
}

void PhysicsWorld::OverlapSphereBruteForce(glm::vec3 center, float radius, LayerMask mask,
                                           std::vector<ColliderId>& out) const {
  out.clear();
  radius = ValidQueryRadius(radius);
  for (const Entry& entry : m_entries) {
    if (Matches(entry.collider, mask) && Touches(entry.collider, center, radius)) out.push_back(entry.id);
  }
  // Each entry is seen once, so there are no duplicates to drop. Sorting is still needed because
  // Remove moves the last entry into the hole and breaks id order.
  std::sort(out.begin(), out.end());
}

std::optional<RaycastHit> PhysicsWorld::SegmentCast(glm::vec3 from, glm::vec3 to, LayerMask mask) const {
  const std::optional<Segment> segment = MakeSegment(from, to);
  if (!segment) return std::nullopt;
  std::optional<RaycastHit> best;
  // A segment can run in any direction, so its box is built per axis: from (5,1) to (2,4) it spans
  // (2,1) to (5,4).
  ForEachCandidate(glm::min(glm::vec2(from), glm::vec2(to)), glm::max(glm::vec2(from), glm::vec2(to)),
                   [&](const Entry& entry) {
                     if (!Matches(entry.collider, mask)) return;
                     const std::optional<float> distance = EntryDistance(*segment, entry.collider);
                     if (!distance) return;
                     const RaycastHit hit = MakeHit(*segment, *distance, entry.id, entry.collider.userData);
                     // A collider visited again yields an equal hit, which never sorts before the
                     // current best, so repeats need no special handling here.
                     if (!best || HitOrder(hit, *best)) best = hit;
                   });
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 from, glm::vec3 to, LayerMask mask) const {
  std::vector<RaycastHit> hits;
  const std::optional<Segment> segment = MakeSegment(from, to);
  if (!segment) return hits;
  ForEachCandidate(glm::min(glm::vec2(from), glm::vec2(to)), glm::max(glm::vec2(from), glm::vec2(to)),
                   [&](const Entry& entry) {
                     if (!Matches(entry.collider, mask)) return;
                     if (const auto distance = EntryDistance(*segment, entry.collider)) {
                       hits.push_back(MakeHit(*segment, *distance, entry.id, entry.collider.userData));
                     }
                   });
  // HitOrder puts equal distances in id order, so repeats of one collider end up adjacent even
  // when another collider is hit at the same distance.
  std::sort(hits.begin(), hits.end(), HitOrder);
  // Duplicates are identical, so after sorting they sit side by side.
  const auto sameCollider = [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; };
  hits.erase(std::unique(hits.begin(), hits.end(), sameCollider), hits.end());
  return hits;
}

// The index holds only until the next Remove, which may move entries, so look it up afresh for
// each operation.
std::optional<std::uint32_t> PhysicsWorld::IndexOf(ColliderId id) const {
  const auto found = m_indexById.find(id.value);
  if (found == m_indexById.end()) return std::nullopt;
  return found->second;
}

// Bounds are not padded here because the query side does that. With cells of size 2, a circle at
// the origin with radius 15 covers cells -8 to 7 on each axis, 256 in all, and still fits. Radius
// 16 covers -8 to 8, or 289, and goes to the oversized list, as does a centre that is not finite.
std::optional<PhysicsWorld::CellRect> PhysicsWorld::CellsFor(const SphereCollider& collider) const {
  const glm::vec2 center(collider.center);
  const auto rect = m_grid.RectFor(center - collider.radius, center + collider.radius);
  if (!rect || rect->CellCount() > kMaxCellsPerCollider) return std::nullopt;
  return rect;
}

void PhysicsWorld::Place(std::uint32_t index) {
  const Entry& entry = m_entries[index];
  if (entry.cells) {
    m_grid.Insert(*entry.cells, index);
  } else {
    m_oversized.push_back(index);
  }
}

void PhysicsWorld::Unplace(std::uint32_t index) {
  const Entry& entry = m_entries[index];
  if (entry.cells) {
    m_grid.Erase(*entry.cells, index);
  } else {
    // An entry without cells is in this list by invariant, so the search finds it. Erasing the end
    // iterator would be undefined.
    m_oversized.erase(std::find(m_oversized.begin(), m_oversized.end(), index));
  }
}

void PhysicsWorld::Replace(std::uint32_t index, const SphereCollider& updated) {
  Entry& entry = m_entries[index];
  const std::optional<CellRect> cells = CellsFor(updated);
  // Most moves stay inside the same cells and leave the grid alone.
  if (cells != entry.cells) {
    Unplace(index);
    entry.cells = cells;
    Place(index);
  }
  entry.collider = updated;
  m_shapes[index] = ShapeOf(updated);
}

}  // namespace engine
