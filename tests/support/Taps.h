#pragma once
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// Taps the middle of a button as a finger would: down one frame, up the next.
inline void TapButton(HeadlessApp& app, const engine::Button& button) {
  const auto& rect = static_cast<const engine::RectTransform&>(button.GetTransform());
  const engine::Canvas* canvas = button.GetGameObject().GetComponentInParent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  const engine::Rect r = rect.WorldRect();
  const glm::vec2 screen =
      glm::vec2(r.x + r.width / 2.f, r.y + r.height / 2.f) * canvas->ScaleFactor(app.Platform().ScreenSize());
  app.Platform().Push(engine::PlatformEvent::TouchEvent(engine::PlatformEventKind::TouchDown, 0, screen));
  app.Frames(1);
  app.Platform().Push(engine::PlatformEvent::TouchEvent(engine::PlatformEventKind::TouchUp, 0, screen));
  app.Frames(1);
}

// The button on a named descendant of a view, or null.
inline engine::Button* ButtonIn(const engine::Component& view, const char* name) {
  engine::Transform* at = view.GetTransform().FindDescendant(name);
  return at ? at->GetGameObject().GetComponent<engine::Button>() : nullptr;
}

inline bool Showing(const engine::Component* view) { return view && view->GetGameObject().ActiveInHierarchy(); }

}  // namespace riftguard::testing
