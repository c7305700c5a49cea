#pragma once

namespace engine {
class World;
}

namespace riftguard {

// The transformed hero's view: a violet wash over the battlefield with a
// darkened, breathing vignette, hung under the main camera so it follows
// the view. Off removes it; calling it twice the same way changes nothing.
void SetTransformLook(engine::World& world, bool on);
bool TransformLookShown(engine::World& world);

}  // namespace riftguard
