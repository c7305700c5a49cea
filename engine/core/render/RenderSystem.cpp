#include "engine/core/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Renderer.h"

namespace engine {

void RenderSystem::Register(const Renderer& renderer) {
  m_entries[renderer.Id().Packed()] = Entry{Handle<Renderer>(&renderer), m_nextSequence++};
}

void RenderSystem::Unregister(const Renderer& renderer) { m_entries.erase(renderer.Id().Packed()); }

void RenderSystem::Draw(World& world, FrameDrawData& frame, glm::vec2 screenSize) {
  RenderContext context;
  context.screenSize = screenSize;
  if (const Camera* camera = Camera::Main(world)) {
    camera->FillFrame(frame);
    context.pixelsPerUnit = camera->PixelsPerUnit(screenSize);
  }
  context.view = frame.camera;
  frame.overlay = m_overlay;

  struct Queued {
    const Renderer* renderer;
    float z;
    std::uint64_t sequence;
  };
  std::vector<Queued> queue;
  queue.reserve(m_entries.size());
  // A renderer freed without being disabled leaves a dead handle; drop it.
  std::erase_if(m_entries, [](const auto& item) { return !item.second.renderer; });
  for (const auto& [id, entry] : m_entries) {
    const Renderer* renderer = entry.renderer.Get();
    if (!renderer || !renderer->visible || !renderer->IsActiveAndEnabled()) continue;
    const float z = renderer->GetTransform().Position().z;
    queue.push_back({renderer, std::isnan(z) ? 0.f : z, entry.sequence});  // NaN would break the sort
  }
  // Sequences are unique, so this is a total order whatever the map's order.
  std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  for (const Queued& q : queue) q.renderer->Draw(context, frame.world);
}

}  // namespace engine
