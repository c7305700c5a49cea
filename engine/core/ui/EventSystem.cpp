/*
 * Turns one frame's touches into handler calls on UI components. Process snapshots the canvases,
 * sizes them to the screen, then routes each touch by phase to Press, Move or Release, which
 * raycast against that snapshot and refresh the pointer's data through Place before calling
 * handlers. Press chooses the components that serve the whole gesture and keeps them as handles;
 * later steps resolve these again, since a handler may remove or disable objects. A finished
 * pointer stays in m_pointers until the next Process, so questions about a lifted finger still
 * have an answer.
 */
#include "engine/core/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/app/Log.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiTraversal.h"

namespace engine {
namespace {

// Walks from the start object up its parents, skipping inactive or disabled components, so a
// disabled handler lets an ancestor take the event. A null start gives null. Returns the Component
// rather than the interface so that callers can keep it in a handle and compare it by identity.
template <class Interface>
Component* FindHandler(GameObject* start) {
  for (GameObject* object = start; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (dynamic_cast<Interface*>(component.get()) && component->IsActiveAndEnabled()) return component.get();
  return nullptr;
}

// Checks again at call time: a handler that has gone or been disabled since the press gives null,
// and its event is dropped rather than passed on to a parent.
template <class Interface>
Interface* Resolve(const Handle<Component>& handler) {
  Component* component = handler.Get();
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Interface*>(component) : nullptr;
}

// Handles rather than raw pointers, because the list is used across handler calls that may destroy
// a canvas.
std::vector<Handle<Canvas>> CanvasHandles(const World& world) {
  std::vector<Handle<Canvas>> handles;
  for (Canvas* canvas : CanvasesInDrawOrder(world)) handles.emplace_back(canvas);
  return handles;
}

}  // namespace

std::optional<UiRaycastHit> EventSystem::Raycast(glm::vec2 screenPosition, glm::vec2 screenSize) const {
  if (!m_world) return std::nullopt;
  return RaycastOver(CanvasHandles(*m_world), screenPosition, screenSize);
}

std::optional<UiRaycastHit> EventSystem::RaycastOver(const std::vector<Handle<Canvas>>& canvases,
                                                     glm::vec2 screenPosition, glm::vec2 screenSize) const {
  // Canvases come in drawing order, so walking backwards meets the topmost first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = it->Get();
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;  // gone during this frame's handlers
    const glm::vec2 point = canvas->ScreenToCanvas(screenPosition, screenSize);
    std::optional<UiRaycastHit> hit;
    // There is no early exit: each later match overwrites the earlier one, which leaves the
    // graphic visited last as the hit.
    ForEachGraphic(*canvas->GetRectTransform(), canvas->sortingOrder, [&](const GraphicVisit& visit) {
      if (!visit.graphic->raycastTarget || !visit.blocksRaycasts) return;
      if (!visit.worldRect.Contains(point)) return;
      if (visit.context.clip && !visit.context.clipRect.Contains(point)) return;
      hit = UiRaycastHit{Handle<GameObject>(&visit.graphic->GetGameObject()), Handle<Graphic>(visit.graphic),
                         Handle<Canvas>(canvas), point};
    });
    // A hit here hides the canvases below; they are not tested.
    if (hit) return hit;
  }
  return std::nullopt;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  const auto it = m_pointers.find(fingerId);
  return it != m_pointers.end() && it->second.overUi;
}

void EventSystem::Process(Input& input) {
  if (!m_world) {
    LogError("the event system has no world to send pointer events into");
    return;
  }
  const glm::vec2 screenSize = input.ScreenSize();
  m_canvases = CanvasHandles(*m_world);
  for (const Handle<Canvas>& canvas : m_canvases) canvas->ApplyScreenSize(screenSize);
  // Drops pointers that finished in the previous run. Erasing them on release instead would make
  // IsPointerOverGameObject false in the frame the finger lifts.
  std::erase_if(m_pointers, [](const auto& entry) { return entry.second.finished; });

  std::map<int, bool> seen;
  for (std::size_t i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    seen[touch.fingerId] = true;
    // Creates an untracked pointer for an unknown finger. If its first phase is not Began, it gets
    // an entry but no events.
    Pointer& pointer = m_pointers[touch.fingerId];
    pointer.data.pointerId = touch.fingerId;
    switch (touch.phase) {
      case TouchPhase::Began:
        Press(pointer, touch.position, screenSize);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (pointer.tracking) Move(pointer, touch.position, screenSize);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (pointer.tracking) Release(pointer, touch.position, screenSize, touch.phase == TouchPhase::Canceled);
        pointer.finished = true;
        break;
    }
  }
  // A finger that vanished without lifting (input reset) is let go of.
  for (auto& [fingerId, pointer] : m_pointers) {
    if (seen.count(fingerId) || pointer.finished) continue;
    if (pointer.tracking) Release(pointer, pointer.data.screenPosition, screenSize, true);
    pointer.finished = true;
    // The release above may have raycast onto a graphic and set this, but the finger is no longer
    // there.
    pointer.overUi = false;
  }
}

std::optional<UiRaycastHit> EventSystem::Track(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize) {
  std::optional<UiRaycastHit> hit = RaycastOver(m_canvases, screenPosition, screenSize);
  Place(pointer, screenPosition, screenSize, hit);
  return hit;
}

// Converts with the canvas chosen at the press, even when the hit lies on another one, so
// positions and drag distances stay in one unit. Without that canvas the raw screen position is
// used. The delta must be taken before the old position is overwritten.
void EventSystem::Place(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize,
                        const std::optional<UiRaycastHit>& hit) {
  const Canvas* canvas = pointer.canvas.Get();
  const glm::vec2 position = canvas ? canvas->ScreenToCanvas(screenPosition, screenSize) : screenPosition;
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  pointer.data.screenPosition = screenPosition;
  pointer.data.hovered = hit ? hit->object : Handle<GameObject>();
  pointer.overUi = hit.has_value();
}

void EventSystem::Press(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize) {
  const std::optional<UiRaycastHit> hit = RaycastOver(m_canvases, screenPosition, screenSize);
  // A press on empty space still needs units for its positions, so it borrows the topmost canvas
  // if there is one.
  pointer.canvas = hit ? hit->canvas : (m_canvases.empty() ? Handle<Canvas>() : m_canvases.back());

  const int id = pointer.data.pointerId;
  pointer.data = {};
  pointer.data.pointerId = id;
  Place(pointer, screenPosition, screenSize, hit);
  // Place measured this from the freshly reset position, which is no real movement.
  pointer.data.delta = glm::vec2(0.f);
  pointer.data.pressPosition = pointer.data.position;

  GameObject* target = hit ? hit->object.Get() : nullptr;
  Component* down = FindHandler<IPointerDownHandler>(target);
  Component* click = FindHandler<IPointerClickHandler>(target);
  pointer.downHandler = Handle<Component>(down);
  pointer.upHandler = Handle<Component>(FindHandler<IPointerUpHandler>(target));
  pointer.clickHandler = Handle<Component>(click);
  pointer.dragHandler = Handle<Component>(FindHandler<IDragHandler>(target));
  // The object with the down handler counts as pressed; the click handler's object stands in when
  // nothing takes the down event.
  Component* presser = down ? down : click;
  pointer.data.pressed = Handle<GameObject>(presser ? &presser->GetGameObject() : nullptr);
  pointer.tracking = true;
  pointer.finished = false;

  // Runs before OnPointerDown so that the handler can change the selection. Pressing where nothing
  // handles down or click clears it.
  SetSelected(pointer.data.pressed.Get());
  if (auto* handler = Resolve<IPointerDownHandler>(pointer.downHandler)) handler->OnPointerDown(pointer.data);
}

void EventSystem::Move(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize) {
  Track(pointer, screenPosition, screenSize);
  if (pointer.data.delta == glm::vec2(0.f)) return;
  // The distance is measured from the press, not per frame, and must exceed the threshold. At 10
  // units, a move of (6, 8) has length 10 and starts nothing; (7, 8) does. The first OnDrag
  // follows OnBeginDrag in the same call.
  if (!pointer.data.dragging && pointer.dragHandler &&
      glm::length(pointer.data.position - pointer.data.pressPosition) > dragThreshold) {
    pointer.data.dragging = true;
    if (auto* handler = Resolve<IBeginDragHandler>(pointer.dragHandler)) handler->OnBeginDrag(pointer.data);
  }
  if (pointer.data.dragging)
    if (auto* handler = Resolve<IDragHandler>(pointer.dragHandler)) handler->OnDrag(pointer.data);
}

void EventSystem::Release(Pointer& pointer, glm::vec2 screenPosition, glm::vec2 screenSize, bool canceled) {
  // A canceled touch only updates its position, so it cannot start a drag. A normal lift goes
  // through Move first, so a last jump past the threshold begins a drag and rules out the click.
  if (canceled) {
    Track(pointer, screenPosition, screenSize);
  } else {
    Move(pointer, screenPosition, screenSize);
  }
  if (auto* handler = Resolve<IPointerUpHandler>(pointer.upHandler)) handler->OnPointerUp(pointer.data);
  if (!canceled && !pointer.data.dragging && pointer.clickHandler) {
    GameObject* under = pointer.data.hovered.Get();
    // Searches again from what is under the finger now. Sliding between two children of one button
    // still clicks, because both lead up to the same component.
    if (FindHandler<IPointerClickHandler>(under) == pointer.clickHandler.Get())
      if (auto* handler = Resolve<IPointerClickHandler>(pointer.clickHandler)) handler->OnPointerClick(pointer.data);
  }
  // Comes after the up event, so OnPointerUp still sees dragging as true. Canceled drags get their
  // end event too.
  if (pointer.data.dragging) {
    if (auto* handler = Resolve<IEndDragHandler>(pointer.dragHandler)) handler->OnEndDrag(pointer.data);
    pointer.data.dragging = false;
  }
  pointer.tracking = false;
}

}  // namespace engine
