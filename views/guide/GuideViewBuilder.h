#pragma once
#include "engine/core/resources/ResourceStore.h"

namespace riftguard {

// Registers the tutorial overlay's template "Prefab/View/NewBeeUI": a
// full-screen layer with the mask, the hole, the dialogue, the tips, the
// buttons and the pointing finger with its ring.
void RegisterGuideViewTemplate(engine::ResourceStore& resources);

}  // namespace riftguard
