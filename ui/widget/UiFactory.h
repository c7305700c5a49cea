#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/render/DrawList.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard::ui {

// Small builders for laying out screens in code. Positions and sizes are
// canvas units; `anchor` is both the anchor and the pivot, so (1, 1) places
// the box by its top-right corner at `offset` from the parent's top-right.
engine::RectTransform& Box(engine::World& world, const std::string& name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// Fills the parent, less `inset` on every side.
engine::RectTransform& Fill(engine::World& world, const std::string& name, engine::Transform& parent,
                            float inset = 0.f);
// A plain coloured rectangle that does not catch pointers.
engine::Image& Panel(engine::RectTransform& rect, engine::Color color);
// A label filling `rect`; text boxes should be 1.5 font sizes tall or more.
engine::Text& Label(engine::RectTransform& rect, const std::string& text, int fontSize,
                    engine::Color color = engine::Color::White());
// A coloured button with a centred label child named "Label".
engine::Button& LabelButton(engine::World& world, const std::string& name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, const std::string& text,
                            int fontSize, engine::Color color);
// A bar with a dark track and a coloured fill driven by a 0..1 slider that
// the player cannot drag.
engine::Slider& Bar(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size, engine::Color fill);

}  // namespace riftguard::ui
