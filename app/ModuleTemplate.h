#pragma once
#include "engine/core/resources/ResourceStore.h"
#include "app/ShellSettings.h"

namespace riftguard {

// Registers "Prefab/Module" (the module root with the shell's long-lived
// components, the shell first), the language font resources and the
// generated sounds.
void RegisterModuleTemplate(engine::ResourceStore& resources, const ShellSettings& settings);

}  // namespace riftguard
