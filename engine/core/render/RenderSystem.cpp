/*
 * Turns the registered renderers into one frame's world draw list. Renderers come and go through
 * Register and Unregister; Draw then sets up the view, drops dead entries, queues what is visible,
 * sorts it and lets each renderer append to frame.world. Entries are packed without gaps beside an
 * index from packed id to position, and the two must change together.
 */
#include "engine/core/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Renderer.h"

namespace engine {

void RenderSystem::Register(const Renderer& renderer) {
  const Entry entry{&renderer, renderer.Id(), m_nextSequence++};
  // The size is read before the push, so it is the position the new entry will take. An id already
  // present keeps its position but gets the new sequence.
  const auto [found, added] = m_indexOf.try_emplace(renderer.Id().Packed(), m_entries.size());
  if (added)
    m_entries.push_back(entry);
  else
    m_entries[found->second] = entry;
}

void RenderSystem::Unregister(const Renderer& renderer) {
  if (const auto found = m_indexOf.find(renderer.Id().Packed()); found != m_indexOf.end()) RemoveAt(found->second);
}

void RenderSystem::RemoveAt(std::size_t index) {
  m_indexOf.erase(m_entries[index].id.Packed());
  // The last entry fills the hole: removing 1 of 0..3 moves entry 3 to 1. Removing the last itself
  // must skip this, or its just-erased id would return to the index.
  if (index + 1 != m_entries.size()) {
    m_entries[index] = m_entries.back();
    m_indexOf[m_entries[index].id.Packed()] = index;
  }
  m_entries.pop_back();
}

void RenderSystem::Draw(World& world, FrameDrawData& frame, glm::vec2 screenSize) {
  RenderContext context;
  context.screenSize = screenSize;
  if (const Camera* camera = Camera::Main(world)) {
    camera->FillFrame(frame);
    context.pixelsPerUnit = camera->PixelsPerUnit(screenSize);
  }
  // Without a main camera the frame keeps the view it came with and pixelsPerUnit stays 0.
  context.view = frame.camera;
  frame.overlay = m_overlay;

  std::vector<Queued>& queue = m_queue;
  queue.clear();
  queue.reserve(m_entries.size());
  // A renderer freed without being disabled leaves a dead entry; drop it.
  auto alive = [](const Entry& entry) { return ObjectRegistry::Resolve(entry.id) == entry.renderer; };
  for (std::size_t i = 0; i < m_entries.size();) {
    const Entry& entry = m_entries[i];
    if (!alive(entry)) {
      RemoveAt(i);  // the last entry moves here and is looked at next
      continue;
    }
    ++i;
    const Renderer* renderer = entry.renderer;
    if (!renderer->visible || !renderer->IsActiveAndEnabled()) continue;
    const float z = renderer->GetTransform().Position().z;
    // NaN would break the sort.
    queue.push_back({renderer, renderer->sortingOrder, std::isnan(z) ? 0.f : z, entry.sequence});
  }
  // Sequences are unique, so this is a total order whatever the entries' order.
  std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  for (const Queued& q : queue) q.renderer->Draw(context, frame.world);
}

}  // namespace engine
