#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object/ComponentRoster.h"
#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"

namespace engine {

class Renderer;
class World;

// Collects the world's renderers into the frame, registered as a service of
// the world. Draw order: sortingOrder ascending, then world z descending
// (the camera looks along +z, so farther objects go first and nearer ones
// cover them), then registration order; a renderer that is disabled and
// enabled again registers anew and moves behind its equals.
class RenderSystem {
 public:
  // Appends every visible renderer on an active object to frame.world, and
  // sets the camera view and clear colour from the main camera (if any) and
  // the overlay colour. The caller clears the frame beforehand.
  void Draw(World& world, FrameDrawData& frame, glm::vec2 screenSize);

  // Full-screen colour over everything (the grey death screen); clear is off.
  void SetOverlay(Color overlay) { m_overlay = overlay; }
  Color Overlay() const { return m_overlay; }

  std::size_t RegisteredCount() const { return m_entries.size(); }
  // The enabled cameras, kept by the cameras themselves.
  ComponentRoster& Cameras() { return m_cameras; }

 private:
  friend class Renderer;
  void Register(const Renderer& renderer);
  void Unregister(const Renderer& renderer);

  struct Entry {
    const Renderer* renderer = nullptr;
    ObjectId id;  // the renderer is alive while its id still resolves to it
    std::uint64_t sequence = 0;
  };
  struct Queued {
    const Renderer* renderer;
    int sortingOrder;
    float z;
    std::uint64_t sequence;
  };
  std::unordered_map<std::uint64_t, Entry> m_entries;  // by packed object id
  std::vector<Queued> m_queue;  // kept between frames for its capacity
  std::uint64_t m_nextSequence = 0;
  Color m_overlay = Color::Clear();
  ComponentRoster m_cameras;
};

}  // namespace engine
