/*
 * Enters a renderer in the world's RenderSystem on enable and takes it out on disable, doing
 * nothing where that service is absent.
 */
#include "engine/core/render/Renderer.h"

#include "engine/core/object/World.h"
#include "engine/core/render/RenderSystem.h"

namespace engine {

void Renderer::OnEnable() {
  if (RenderSystem* system = GetWorld().Service<RenderSystem>()) system->Register(*this);
}

void Renderer::OnDisable() {
  if (RenderSystem* system = GetWorld().Service<RenderSystem>()) system->Unregister(*this);
}

void Renderer::Submit(DrawList& out, DrawCommand command) const {
  // Overwrites an order the caller set on the command.
  command.order = sortingOrder;
  out.Add(std::move(command));
}

void Renderer::Submit(DrawList& out, TextCommand text) const {
  text.order = sortingOrder;
  out.AddText(std::move(text));
}

}  // namespace engine
