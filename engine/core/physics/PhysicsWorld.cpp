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

bool Touches(const SphereCollider& collider, glm::vec3 center, float radius) {
  const float dx = collider.center.x - center.x;
  const float dy = collider.center.y - center.y;
  const float reach = collider.radius + radius;
  return dx * dx + dy * dy <= reach * reach;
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
  if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
  return Segment{from, to, delta / length, length};
}

// Distance along the segment at which it enters the circle, if it does.
std::optional<float> EntryDistance(const Segment& segment, const SphereCollider& collider) {
  const glm::vec2 toCenter = glm::vec2(collider.center) - glm::vec2(segment.from);
  const float startDistanceSq = glm::dot(toCenter, toCenter);
  const float radiusSq = collider.radius * collider.radius;
  if (!(startDistanceSq > radiusSq)) return std::nullopt;  // starts on or inside it
  const float along = glm::dot(toCenter, segment.direction);
  if (along < 0.0f) return std::nullopt;  // moving away from a circle it is outside of
  const float missSq = startDistanceSq - along * along;
  if (!(missSq <= radiusSq)) return std::nullopt;
  const float entry = along - std::sqrt(radiusSq - missSq);
  if (!(entry <= segment.length)) return std::nullopt;
  return std::max(entry, 0.0f);  // rounding can put a grazing start a hair behind
}

RaycastHit MakeHit(const Segment& segment, float distance, ColliderId id, std::uint64_t userData) {
  const glm::vec3 point = segment.from + (segment.to - segment.from) * (distance / segment.length);
  return RaycastHit{id, point, distance, userData};
}

bool HitOrder(const RaycastHit& a, const RaycastHit& b) {
  return std::tie(a.distance, a.collider) < std::tie(b.distance, b.collider);
}

}  // namespace

template <typename Visit>
void PhysicsWorld::ForEachCandidate(glm::vec2 lo, glm::vec2 hi, Visit&& visit) const {
  Refresh();
  // A collider in the grid sits in its centre's cell, so the box widens by
  // the largest radius there.
  lo -= m_largestGridRadius;
  hi += m_largestGridRadius;
  const float magnitude = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  const float pad = kBoundsPadding * (1.0f + magnitude);
  const bool gridded = m_grid.ForEachInBox(lo - pad, hi + pad, [&](const SpatialGrid::Item& item) { visit(item.index); });
  if (!gridded) {
    for (std::uint32_t i = 0; i < m_entries.size(); ++i) visit(i);
    return;
  }
  for (const std::uint32_t index : m_oversized) visit(index);
}

bool PhysicsWorld::InGrid(const SphereCollider& collider) const {
  return std::isfinite(collider.center.x) && std::isfinite(collider.center.y) &&
         collider.radius <= m_grid.CellSize();
}

SpatialGrid::Item PhysicsWorld::ItemOf(const SphereCollider& collider, std::uint32_t index) const {
  return SpatialGrid::Item{collider.center.x, collider.center.y, collider.radius,
                           collider.enabled ? std::uint32_t{1} << collider.layer : 0u, index};
}

void PhysicsWorld::Refresh() const {
  if (!m_stale) return;
  m_stale = false;
  m_scratch.clear();
  m_oversized.clear();
  m_slotOf.assign(m_entries.size(), kNoSlot);
  m_largestGridRadius = 0.0f;
  for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
    const SphereCollider& collider = m_entries[i].collider;
    if (!InGrid(collider)) {
      m_oversized.push_back(i);
      continue;
    }
    m_scratch.push_back(ItemOf(collider, i));
    m_largestGridRadius = std::max(m_largestGridRadius, collider.radius);
  }
  m_grid.Rebuild(m_scratch);
  for (std::size_t n = 0; n < m_scratch.size(); ++n) m_slotOf[m_scratch[n].index] = m_grid.SlotOf(n);
}

void PhysicsWorld::Update(std::uint32_t index) {
  if (m_stale) return;
  const SphereCollider& collider = m_entries[index].collider;
  const std::uint32_t slot = m_slotOf[index];
  const bool stays = slot != kNoSlot && InGrid(collider) && collider.radius <= m_largestGridRadius &&
                     m_grid.SameCell(slot, collider.center.x, collider.center.y);
  if (!stays) {
    // Leaving the grid or the oversized list, or crossing cells: lay out anew.
    if (slot != kNoSlot || InGrid(collider)) m_stale = true;
    return;
  }
  m_grid.At(slot) = ItemOf(collider, index);
}

PhysicsWorld::PhysicsWorld(float cellSize)
    : m_grid(cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : kDefaultCellSize) {
  if (m_grid.CellSize() != cellSize) {
    LogWarning("PhysicsWorld: invalid cell size " + std::to_string(cellSize) + ", using the default");
  }
}

ColliderId PhysicsWorld::AddSphere(glm::vec3 center, float radius, int layer, std::uint64_t userData) {
  const ColliderId id{m_nextId++};
  const SphereCollider collider{center, ValidColliderRadius(radius), ValidLayer(layer), true, userData};
  const auto index = static_cast<std::uint32_t>(m_entries.size());
  m_entries.push_back(Entry{id, collider});
  m_indexById.emplace(id.value, index);
  m_stale = true;
  return id;
}

bool PhysicsWorld::Remove(ColliderId id) {
  const auto found = m_indexById.find(id.value);
  if (found == m_indexById.end()) return false;
  const std::uint32_t index = found->second;
  m_indexById.erase(found);
  // Fill the hole with the last entry.
  const auto last = static_cast<std::uint32_t>(m_entries.size() - 1);
  if (index != last) {
    m_entries[index] = m_entries[last];
    m_indexById[m_entries[index].id.value] = index;
  }
  m_entries.pop_back();
  m_stale = true;
  return true;
}

bool PhysicsWorld::SetCenter(ColliderId id, glm::vec3 center) {
  const std::optional<std::uint32_t> index = IndexOf(id);
  if (!index) return false;
  m_entries[*index].collider.center = center;
  Update(*index);
  return true;
}

bool PhysicsWorld::SetRadius(ColliderId id, float radius) {
  const std::optional<std::uint32_t> index = IndexOf(id);
  if (!index) return false;
  m_entries[*index].collider.radius = ValidColliderRadius(radius);
  Update(*index);
  return true;
}

bool PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
  const std::optional<std::uint32_t> index = IndexOf(id);
  if (!index) return false;
  // Disabled colliders stay in the grid: queries skip them, and toggling stays cheap.
  m_entries[*index].collider.enabled = enabled;
  Update(*index);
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
  Refresh();
  const glm::vec2 center2(center);
  const glm::vec2 lo = center2 - (radius + m_largestGridRadius), hi = center2 + (radius + m_largestGridRadius);
  const float magnitude = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  const float pad = kBoundsPadding * (1.0f + magnitude);
  // The same tests as Matches and Touches, on the packed items.
  const std::uint32_t bits = mask.Bits();
  const auto touches = [&](float x, float y, float r) {
    const float dx = x - center.x;
    const float dy = y - center.y;
    const float reach = r + radius;
    return dx * dx + dy * dy <= reach * reach;
  };
  const bool gridded = m_grid.ForEachInBox(lo - pad, hi + pad, [&](const SpatialGrid::Item& item) {
    if ((item.layerBit & bits) != 0 && touches(item.x, item.y, item.radius)) out.push_back(m_entries[item.index].id);
  });
  if (!gridded) {
    OverlapSphereBruteForce(center, radius, mask, out);
    return;
  }
  for (const std::uint32_t index : m_oversized) {
    const SphereCollider& c = m_entries[index].collider;
    if (Matches(c, mask) && Touches(c, center, radius)) out.push_back(m_entries[index].id);
  }
  std::sort(out.begin(), out.end());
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
  std::sort(out.begin(), out.end());
}

std::optional<RaycastHit> PhysicsWorld::SegmentCast(glm::vec3 from, glm::vec3 to, LayerMask mask) const {
  const std::optional<Segment> segment = MakeSegment(from, to);
  if (!segment) return std::nullopt;
  std::optional<RaycastHit> best;
  ForEachCandidate(glm::min(glm::vec2(from), glm::vec2(to)), glm::max(glm::vec2(from), glm::vec2(to)),
                   [&](std::uint32_t index) {
                     const Entry& entry = m_entries[index];
                     if (!Matches(entry.collider, mask)) return;
                     const std::optional<float> distance = EntryDistance(*segment, entry.collider);
                     if (!distance) return;
                     const RaycastHit hit = MakeHit(*segment, *distance, entry.id, entry.collider.userData);
                     if (!best || HitOrder(hit, *best)) best = hit;
                   });
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 from, glm::vec3 to, LayerMask mask) const {
  std::vector<RaycastHit> hits;
  const std::optional<Segment> segment = MakeSegment(from, to);
  if (!segment) return hits;
  ForEachCandidate(glm::min(glm::vec2(from), glm::vec2(to)), glm::max(glm::vec2(from), glm::vec2(to)),
                   [&](std::uint32_t index) {
                     const Entry& entry = m_entries[index];
                     if (!Matches(entry.collider, mask)) return;
                     if (const auto distance = EntryDistance(*segment, entry.collider)) {
                       hits.push_back(MakeHit(*segment, *distance, entry.id, entry.collider.userData));
                     }
                   });
  std::sort(hits.begin(), hits.end(), HitOrder);
  // Duplicates are identical, so after sorting they sit side by side.
  const auto sameCollider = [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; };
  hits.erase(std::unique(hits.begin(), hits.end(), sameCollider), hits.end());
  return hits;
}

std::optional<std::uint32_t> PhysicsWorld::IndexOf(ColliderId id) const {
  const auto found = m_indexById.find(id.value);
  if (found == m_indexById.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
