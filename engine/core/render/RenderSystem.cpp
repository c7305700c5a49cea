/*
 * Keeps the set of enabled renderers and, on Draw, has the visible ones append to the frame from
 * back to front. The camera settings go into the frame first, because the context handed to the
 * renderers is built from them. Entries are then purged of dead renderers, filtered into a reused
 * queue, sorted and drawn.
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
  m_entries[renderer.Id().Packed()] = Entry{&renderer, renderer.Id(), m_nextSequence++};
}

void RenderSystem::Unregister(const Renderer& renderer) { m_entries.erase(renderer.Id().Packed()); }

void RenderSystem::Draw(World& world, FrameDrawData& frame, glm::vec2 screenSize) {
  RenderContext context;
  context.screenSize = screenSize;
  if (const Camera* camera = Camera::Main(world)) {
    camera->FillFrame(frame);
    context.pixelsPerUnit = camera->PixelsPerUnit(screenSize);
  }
  // Without a camera this is the view the caller left in the frame, and pixelsPerUnit stays 0.
  context.view = frame.camera;
  frame.overlay = m_overlay;

  std::vector<Queued>& queue = m_queue;
  queue.clear();
  queue.reserve(m_entries.size());
  // A renderer freed without being disabled leaves a dead entry; drop it.
  auto alive = [](const Entry& entry) { return ObjectRegistry::Resolve(entry.id) == entry.renderer; };
  std::erase_if(m_entries, [&](const auto& item) { return !alive(item.second); });
  for (const auto& [id, entry] : m_entries) {
    const Renderer* renderer = entry.renderer;
    if (!renderer->visible || !renderer->IsActiveAndEnabled()) continue;
    const float z = renderer->GetTransform().Position().z;
    // NaN would break the sort.
    queue.push_back({renderer, renderer->sortingOrder, std::isnan(z) ? 0.f : z, entry.sequence});
  }
  // Sequences are unique, so this is a total order whatever the map's order.
  std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  // DrawList::Sorted breaks ties by submission, so calling in queue order is what carries the z
  // ordering through to commands that share a sortingOrder.
  for (const Queued& q : queue) q.renderer->Draw(context, frame.world);
}

}  // namespace engine
