/*
 * Draws each top-level canvas into one shared screen list whose units are those of the first
 * canvas. For every canvas the root is sized, then laid out, then its graphics are visited; when
 * its scale differs, they go through a private list and are converted before being added.
 */
#include "engine/core/ui/CanvasSystem.h"

#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/LayoutRebuilder.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiTraversal.h"

namespace engine {
namespace {

void Rescale(DrawCommand& command, float k) {
  for (DrawVertex& v : command.vertices) v.position *= k;
  command.clipRect = {command.clipRect.x * k, command.clipRect.y * k, command.clipRect.width * k,
                      command.clipRect.height * k};
}

void Rescale(TextCommand& text, float k) {
  text.position *= k;
  text.size *= k;
  text.clipRect = {text.clipRect.x * k, text.clipRect.y * k, text.clipRect.width * k, text.clipRect.height * k};
}

}  // namespace

void CanvasSystem::Draw(World& world, FrameDrawData& frame, glm::vec2 screenSize) {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(world);
  if (canvases.empty()) return;
  const float frameScale = canvases.front()->ScaleFactor(screenSize);
  frame.canvasSize = canvases.front()->CanvasSize(screenSize);

  for (Canvas* canvas : canvases) {
    RectTransform& root = *canvas->GetRectTransform();
    canvas->ApplyScreenSize(screenSize);
    // Runs after the resize so that the layout works from the new root size.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // Converts canvas units to frame units: scale 3 against a frame scale of 2 gives k = 1.5, so
    // 100 units become 150.
    const float k = canvas->ScaleFactor(screenSize) / frameScale;
    if (k == 1.f) {
      ForEachGraphic(root, canvas->sortingOrder, [&](const GraphicVisit& visit) {
        visit.graphic->Populate(frame.screen, visit.worldRect, visit.context);
      });
      continue;
    }
    // A separate list keeps the rescaling away from commands that other canvases have already
    // added.
    DrawList own;
    ForEachGraphic(root, canvas->sortingOrder, [&](const GraphicVisit& visit) {
      visit.graphic->Populate(own, visit.worldRect, visit.context);
    });
    for (const DrawList::Item& item : own.Sorted()) {
      if (item.command) {
        DrawCommand command = *item.command;
        Rescale(command, k);
        frame.screen.Add(std::move(command));
      } else {
        TextCommand text = *item.text;
        Rescale(text, k);
        frame.screen.AddText(std::move(text));
      }
    }
  }
}

}  // namespace engine
