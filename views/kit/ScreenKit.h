#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/render/DrawList.h"
#include "engine/core/text/TextLayout.h"
#include "services/localization/LocalizedText.h"

namespace engine {
class Button;
class Component;
class GameObject;
class RectTransform;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class BaseView;
class BaseViewControlCenter;
class RoundedImage;

// What the battle screens and skill cards are built from: texts by id in
// the current language and its font, rounded panels and buttons, and the
// few steps every view builder shares.
namespace screen {

const engine::Color kInk{0.96f, 0.95f, 0.9f, 1.f};
const engine::Color kMutedInk{0.72f, 0.74f, 0.8f, 1.f};
const engine::Color kGold{1.f, 0.8f, 0.28f, 1.f};
const engine::Color kPanel{0.11f, 0.13f, 0.19f, 0.97f};
const engine::Color kPanelEdge{0.3f, 0.35f, 0.48f, 1.f};
const engine::Color kBuy{0.2f, 0.58f, 0.36f, 1.f};
const engine::Color kNeutral{0.26f, 0.36f, 0.56f, 1.f};
const engine::Color kVideo{0.78f, 0.42f, 0.12f, 1.f};
const engine::Color kDanger{0.62f, 0.2f, 0.22f, 1.f};
const engine::Color kXp{0.45f, 0.85f, 1.f, 1.f};

// The text of a text-table id in the current language.
std::string LocalText(std::int32_t id);
// The same text keeping its id: labels built from it show that id in
// whatever language is switched to.
LocalizedText Localized(std::int32_t id);

// What a label is built with: a text-table text (it keeps its id) or any
// other text (a table text among them is still translated when the
// language switches).
struct LabelText {
  LabelText(const char* value) : text(value) {}
  LabelText(std::string value) : text(std::move(value)) {}
  LabelText(const LocalizedText& value) : text(value), id(value.id) {}
  std::string text;
  std::int32_t id = 0;
};

// Makes a label follow the language switch: a table id keeps its text,
// any other label at least its font.
void FollowLanguage(engine::Text& label, std::int32_t textId = 0);
// A sign: a label that shows one character standing for a name (a
// portrait's, a skill icon's). It takes the language's font; its screen
// redoes the character, which is never looked up as a text of its own
// ("雷" of a skill name is not the word for lightning).
engine::Text& Sign(engine::RectTransform& rect, int fontSize, engine::Color color = kInk);
// The first character of a UTF-8 text (a portrait's or an icon's glyph).
std::string FirstCharacter(const std::string& text);
// The font resource of the current language.
std::string LanguageFont();

// A label over the whole rectangle in the language's font; boxes should be
// at least 1.45 font sizes tall.
engine::Text& Label(engine::RectTransform& rect, const LabelText& text, int fontSize,
                    engine::Color color = kInk,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A label in a new box (see ui::Box for anchor and offset).
engine::Text& LabelBox(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, const LabelText& text, int fontSize,
                       engine::Color color = kInk,
                       engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A rounded panel on the rectangle; it does not catch pointers.
RoundedImage& Rounded(engine::RectTransform& rect, engine::Color color, float radius = 18.f);
// A rounded button that shrinks while held, with a label child "Label".
engine::Button& Button(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, const LabelText& text, int fontSize, engine::Color color);
// The label a Button made.
engine::Text* ButtonLabel(engine::Button& button);
// A dark layer over the whole parent that swallows the taps meant for what
// lies below.
engine::RectTransform& Dimmer(engine::World& world, engine::Transform& parent, float alpha = 0.72f);

// Makes `object` a view that fades in and out as a whole (its canvas group
// takes the alpha) and whose `content` pops from 90 % to full size.
void AddViewTweens(engine::GameObject& object, engine::RectTransform* content, float duration = 0.25f);
// A full-screen view's look: the parent dimmed, and in its middle a framed
// sheet of `size` that pops in with the view's fade. Returns the sheet.
// Raises a sheet centred by ModalSheet so that its bottom edge stays clear
// of a banner strip `bannerHeight` high at the bottom of the canvas.
void KeepClearOfBanner(engine::RectTransform& sheet, float bannerHeight);

engine::RectTransform& ModalSheet(engine::World& world, engine::RectTransform& root, glm::vec2 size);
// Gathers the view's tweens while it is still visible, then hides it, so
// its first opening animates too.
void PrimeHidden(BaseView& view);
// The nearest view control centre on the component's object or above it.
BaseViewControlCenter* FindControlCenter(const engine::Component& component);
// Closes `view`: through `center` when it is the view on top, so the back
// stack stays right, and by hiding it otherwise.
void CloseView(BaseView& view, BaseViewControlCenter* center);

}  // namespace screen
}  // namespace riftguard
