/*
 * Builds UI objects under a given parent and returns the part a caller is likely to adjust
 * further. Box creates the object and places its rect, and Fill stretches such a box over its
 * parent. LabelButton and Bar join these with Panel and Label, which add a component to a rect
 * that already exists.
 */
#include "ui/widget/UiFactory.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"

namespace riftguard::ui {

engine::RectTransform& Box(engine::World& world, const std::string& name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::GameObject& object = world.CreateGameObjectWith<engine::RectTransform>(name, &parent);
  // Valid because the object was created with a RectTransform as its transform.
  auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  // Both anchors are the same point, so the size delta is the full size of the box.
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

engine::RectTransform& Fill(engine::World& world, const std::string& name, engine::Transform& parent, float inset) {
  engine::RectTransform& rect = Box(world, name, parent, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
  rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  // With the anchors on opposite corners, the size delta is added to the parent's size: an inset
  // of 6 gives -12, so a 200 by 50 parent holds a 188 by 38 box. The centre pivot and zero offset
  // from Box share the gap equally between the sides.
  rect.SetSizeDelta({-2.f * inset, -2.f * inset});
  return rect;
}

engine::Image& Panel(engine::RectTransform& rect, engine::Color color) {
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.color = color;
  // Keeps the rectangle from taking presses meant for something it covers.
  image.raycastTarget = false;
  return image;
}

engine::Text& Label(engine::RectTransform& rect, const std::string& text, int fontSize, engine::Color color) {
  auto& label = rect.GetGameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

engine::Button& LabelButton(engine::World& world, const std::string& name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& text,
                            int fontSize, engine::Color color) {
  engine::RectTransform& rect = Box(world, name, parent, anchor, offset, size);
  // Added directly and not through Panel, which would turn raycastTarget off and leave the button
  // without a surface to press.
  rect.GetGameObject().AddComponent<engine::Image>().color = color;
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  // The label sits on a child of its own, inset by 6, and does not catch pointers, so presses on
  // the text still reach the button.
  Label(Fill(world, "Label", rect, 6.f), text, fontSize);
  return button;
}

engine::Slider& Bar(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size, engine::Color fill) {
  engine::RectTransform& track = Box(world, name, parent, anchor, offset, size);
  Panel(track, {0.05f, 0.06f, 0.09f, 0.85f});
  engine::RectTransform& fillRect = Fill(world, "Fill", track, 3.f);
  Panel(fillRect, fill);
  auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
  // The slider sits on the track and moves the fill, which is the track's child.
  slider.fillRect = engine::Handle<engine::RectTransform>(&fillRect);
  slider.interactable = false;
  // The bar starts full.
  slider.SetValueWithoutNotify(1.f);
  return slider;
}

}  // namespace riftguard::ui
