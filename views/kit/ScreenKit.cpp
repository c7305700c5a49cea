/*
 * Assembles the labels, buttons, panels and view tweens that screens share from the ui factory's
 * basic pieces. Label and Sign pick the font through LanguageFont and attach the components that
 * follow a language switch; Button and ModalSheet stack these pieces into finished controls. For a
 * view's life, AddViewTweens installs the fade and pop, PrimeHidden prepares the first opening,
 * and CloseView uses the control centre that FindControlCenter can supply.
 */
#include <algorithm>
#include "views/kit/ScreenKit.h"

#include "base/UiLayout.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/FontWidget.h"
#include "services/localization/LanguageManager.h"
#include "services/localization/UILocalize.h"
#include "services/localization/UIMultilingual.h"
#include "views/kit/GroupFade.h"
#include "views/kit/RoundedImage.h"
#include "base/GameManager.h"
#include "ui/tween/TAlpha.h"
#include "ui/tween/TScale.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/widget/UIPressScaler.h"
#include "ui/widget/UiFactory.h"

namespace riftguard::screen {

std::string LocalText(std::int32_t id) { return LanguageManager::GetLanguage(id); }

LocalizedText Localized(std::int32_t id) { return {id, LanguageManager::GetLanguage(id)}; }

void FollowLanguage(engine::Text& label, std::int32_t textId) {
  engine::GameObject& object = label.GetGameObject();
  // Id 0 means the text has no table id. Components already present are kept, so calling this
  // again adds no duplicates, but it does not change the key of an existing UIMultilingual either.
  if (textId != 0) {
    if (!object.GetComponent<UIMultilingual>()) object.AddComponent<UIMultilingual>().key = textId;
    return;
  }
  if (!object.GetComponent<FontWidget>()) object.AddComponent<FontWidget>();
  if (!object.GetComponent<UILocalize>()) object.AddComponent<UILocalize>();
}

std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return "";
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells how many bytes the character takes: 0x41 gives 1, 0xC3 gives 2, 0xE9 gives
  // 3. The min below keeps a text cut off in mid-character within its own length.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return text.substr(0, std::min(length, text.size()));
}

std::string LanguageFont() {
  // The language manager decides once it exists; before that the game manager's setting is used,
  // and CN when neither is there.
  if (LanguageManager::Instance) return LanguageManager::FontPathOf(LanguageManager::Instance->languageType);
  return LanguageManager::FontPathOf(GameManager::Instance ? GameManager::Instance->languageType : LanguageType::CN);
}

engine::Text& Label(engine::RectTransform& rect, const LabelText& text, int fontSize, engine::Color color,
                    engine::TextAlignment alignment) {
  engine::Text& label = ui::Label(rect, text.text, fontSize, color);
  label.font = LanguageFont();
  label.alignment = alignment;
  FollowLanguage(label, text.id);
  return label;
}

engine::Text& Sign(engine::RectTransform& rect, int fontSize, engine::Color color) {
  engine::Text& label = ui::Label(rect, "", fontSize, color);
  label.font = LanguageFont();
  // Added directly instead of through FollowLanguage, which would also attach UILocalize and treat
  // the sign as a translatable text.
  label.GetGameObject().AddComponent<FontWidget>();
  return label;
}

engine::Text& LabelBox(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, const LabelText& text, int fontSize, engine::Color color,
                       engine::TextAlignment alignment) {
  return Label(ui::Box(world, name, parent, anchor, offset, size), text, fontSize, color, alignment);
}

RoundedImage& Rounded(engine::RectTransform& rect, engine::Color color, float radius) {
  auto& image = rect.GetGameObject().AddComponent<RoundedImage>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

engine::Button& Button(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, const LabelText& text, int fontSize, engine::Color color) {
  engine::RectTransform& rect = ui::Box(world, name, parent, anchor, offset, size);
  // Rounded switches the raycast target off, so it is switched on again here for the button to
  // receive pointers. The corners scale with the height: 100 high gives a radius of 30.
  Rounded(rect, color, size.y * 0.3f).raycastTarget = true;
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  rect.GetGameObject().AddComponent<UIPressScaler>();
  // ButtonLabel finds this child by the name "Label", so the two must change together.
  Label(ui::Fill(world, "Label", rect, 8.f), text, fontSize);
  return button;
}

// Null when the button has no such child or the child has no Text, so callers must check.
engine::Text* ButtonLabel(engine::Button& button) {
  engine::Transform* label = button.GetTransform().Find("Label");
  return label ? label->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

engine::RectTransform& Dimmer(engine::World& world, engine::Transform& parent, float alpha) {
  engine::RectTransform& rect = ui::Fill(world, "Dimmer", parent);
  ui::Panel(rect, {0.f, 0.f, 0.02f, alpha}).raycastTarget = true;
  return rect;
}

engine::RectTransform& ModalSheet(engine::World& world, engine::RectTransform& root, glm::vec2 size) {
  Dimmer(world, root, 0.8f);
  engine::RectTransform& sheet = ui::Box(world, "Sheet", root, {0.5f, 0.5f}, {0.f, -20.f}, size);
  // The fade goes on the root, so the dimmer and the sheet fade together; the scale goes on the
  // sheet alone, so the dimmer covers the whole screen while the sheet pops.
  AddViewTweens(root.GetGameObject(), &sheet);
  Rounded(sheet, kPanelEdge, 40.f);
  // The body lies 5 units inside the edge-coloured sheet, which leaves that rim visible as the
  // border; its smaller radius keeps the rim even round the corners.
  Rounded(ui::Fill(world, "Body", sheet, 5.f), kPanel, 36.f);
  return sheet;
}

void KeepClearOfBanner(engine::RectTransform& sheet, float bannerHeight) {
  constexpr float kGap = 12.f;
  // The shortest canvas (16:9 and wider) has the reference height.
  const float bottom = kReferenceResolution.y * 0.5f + sheet.AnchoredPosition().y - sheet.SizeDelta().y * 0.5f;
  // For a reference height of 1000 and a sheet 900 high at y -20, the bottom is 500 - 20 - 450 =
  // 30. A banner of 100 needs 112, so the sheet rises by 82. A sheet that is already clear stays
  // where it is.
  if (bottom < bannerHeight + kGap)
    sheet.SetAnchoredPosition({sheet.AnchoredPosition().x, sheet.AnchoredPosition().y + bannerHeight + kGap - bottom});
}

void AddViewTweens(engine::GameObject& object, engine::RectTransform* content, float duration) {
  // GroupFade writes the tween's alpha into this group; without it the fade would have no effect.
  object.AddComponent<engine::CanvasGroup>();
  object.AddComponent<GroupFade>();
  auto& fade = object.AddComponent<TAlpha>();
  fade.includeChildren = false;  // the canvas group fades the branch
  fade.duration = duration;
  // Null content gives a view that only fades.
  if (!content) return;
  auto& pop = content->GetGameObject().AddComponent<TScale>();
  pop.from = glm::vec3(0.9f, 0.9f, 1.f);
  pop.to = glm::vec3(1.f);
  pop.duration = duration;
}

void PrimeHidden(BaseView& view) {
  view.SetPercent(0.f);
  view.GetGameObject().SetActive(false);
}

// Climbs from the component's own object to the root and returns null when no centre is found,
// which CloseView accepts.
BaseViewControlCenter* FindControlCenter(const engine::Component& component) {
  for (engine::Transform* at = &component.GetTransform(); at; at = at->Parent())
    if (auto* center = at->GetGameObject().GetComponent<BaseViewControlCenter>()) return center;
  return nullptr;
}

void CloseView(BaseView& view, BaseViewControlCenter* center) {
  // Going back while another view is on top would close that one instead, so the centre is used
  // only when its current view is this one.
  if (center && center->currentView.Get() == &view)
    center->Back(false);
  else
    view.PresentView(false);
}

}  // namespace riftguard::screen
