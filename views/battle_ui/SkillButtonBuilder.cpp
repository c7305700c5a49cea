/*
 * Assembles a skill button and the cancel zone from nested rectangles, images and labels, and
 * hands the button's parts to its SkillUI. Everything visible hangs under one content rectangle,
 * and parts are added from back to front, as later siblings cover earlier ones. Parts that show
 * only in some states, such as the glow, the veil, the key hint and the cancel zone, are built
 * complete but switched off. Texts start empty except for the cancel cross.
 */
#include "views/battle_ui/SkillButtonBuilder.h"

#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/IconTile.h"

#include <cctype>

#include "views/battle_ui/SkillUI.h"
#include "engine/core/object/World.h"
#include "engine/core/text/Utf8.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "ui/widget/SkeletonGraphic.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::Color;
using engine::RectTransform;

constexpr float kIconInset = 9.f;
const Color kGlow{1.f, 0.85f, 0.3f, 0.6f};
const Color kNameStrip{0.f, 0.f, 0.f, 0.55f};
const Color kEnergy{0.2f, 0.45f, 0.95f, 1.f};
const Color kKeyHint{0.05f, 0.06f, 0.1f, 0.85f};
const Color kDownVeil{0.08f, 0.08f, 0.1f, 0.72f};
const Color kCancelZone{0.35f, 0.05f, 0.05f, 0.45f};
const Color kCancelHighlight{1.f, 0.25f, 0.2f, 0.45f};
const Color kCancelCross{1.f, 0.85f, 0.85f, 1.f};

// Applies the current battle font at once and then registers the label with FollowLanguage, so a
// label made through here needs no font handling of its own.
engine::Text& FontedLabel(RectTransform& rect, const std::string& text, int fontSize, Color color = Color::White()) {
  engine::Text& label = ui::Label(rect, text, fontSize, color);
  label.font = BattleFont();
  screen::FollowLanguage(label);
  return label;
}

}  // namespace

// Gives the letter that can stand for a skill: "fire" yields "F", while a name starting with a
// three-byte character yields those three bytes whole. Only ASCII is raised to upper case, because
// toupper works on single bytes and would damage a longer character. An empty name yields an empty
// sign.
std::string SkillSign(std::string_view name) {
  if (name.empty()) return "";
  const engine::Utf8Decoded first = engine::DecodeUtf8At(name, 0);
  // The cast to unsigned char keeps the argument in the range toupper accepts, whatever the sign
  // of char.
  if (first.codepoint < 0x80) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  return std::string(name.substr(0, first.length));
}

// The path is empty while there is no language manager or it has no current font, so buttons can
// be built before a language is loaded.
std::string BattleFont() {
  const LanguageManager* language = LanguageManager::Instance;
  return language && language->CurrentFont() ? language->CurrentFont()->path : std::string();
}

// The button is tied to the middle of its parent's right edge by anchor and pivot, so its position
// is counted from there. The SkillUI is added before its parts exist, and its handles are filled
// at the end.
SkillUI& BuildSkillButton(engine::World& world, engine::Transform* parent) {
  engine::GameObject& object = world.CreateGameObjectWith<RectTransform>("SkillButton", parent);
  auto& root = static_cast<RectTransform&>(object.GetTransform());
  root.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
  root.SetPivot({1.f, 0.5f});
  root.SetSizeDelta({kSkillButtonSize, kSkillButtonSize});
  SkillUI& button = object.AddComponent<SkillUI>();

  // An extra level between the root and the visuals, so these can be handled as one without
  // touching the root.
  RectTransform& content = ui::Fill(world, "Content", root);
  // 30 units larger than the button, which leaves a rim of 15 showing on each side behind the
  // frame.
  RectTransform& glowRect =
      ui::Box(world, "ReadyGlow", content, {0.5f, 0.5f}, {0.f, 0.f}, glm::vec2(kSkillButtonSize + 30.f));
  ui::Panel(glowRect, kGlow);
  auto& glow = glowRect.GetGameObject().AddComponent<SkeletonGraphic>();
  // The glow has a plain panel for its look, so the length of "appear" is given here from the same
  // constant SkillUI offers.
  glow.animationLengths = {{"appear", SkillUI::kGlowAppearSeconds}};
  glowRect.GetGameObject().SetActive(false);

  engine::Image& frame = ui::Panel(ui::Fill(world, "RankImg", content), Color::White());
  frame.raycastTarget = true;  // the button's hit area
  // The skill's picture on a ground of its property's hue, raised above the
  // name strip; the grey copy and the cooldown sweep copy it in its place.
  IconTile& tile = BuildIconTile(world, ui::Fill(world, "Icon", content, kIconInset),
                                 kSkillButtonSize - 2.f * kIconInset, {}, IconFrame::Ground);
  // The picture here and the letter below are used without a null check, so the tile must come
  // back from BuildIconTile with both.
  engine::Image& iconImage = *tile.picture.Get();
  auto& picture = static_cast<RectTransform&>(iconImage.GetTransform());
  // A negative size delta makes a stretched rectangle smaller than its parent: 15 less on each
  // side. The shift up by 12 then leaves 27 below and 3 above.
  picture.SetSizeDelta({-30.f, -30.f});
  picture.SetAnchoredPosition({0.f, 12.f});
  // The grey image and the sweep are children of the picture, so they take over its inset and
  // shift and stay aligned if these change.
  engine::Image& grey = ui::Panel(ui::Fill(world, "IconGray", picture), Color::White());
  grey.materialTint = SkillUI::kGreyMaterial;
  engine::Image& mask = ui::Panel(ui::Fill(world, "MaskImg", picture), Color::White());
  mask.fillMethod = engine::ImageFillMethod::Radial360;
  mask.radialShape = engine::RadialFillShape::Disc;
  engine::Text& sign = *tile.letter.Get();
  static_cast<RectTransform&>(sign.GetTransform()).SetAnchoredPosition({0.f, 14.f});
  sign.font = BattleFont();

  RectTransform& strip = ui::Box(world, "NameStrip", content, {0.5f, 0.f}, {0.f, 6.f}, {kSkillButtonSize - 12.f, 34.f});
  ui::Panel(strip, kNameStrip);
  engine::Text& name = FontedLabel(ui::Fill(world, "NameTxt", strip), "", 22);
  // Long names shrink from 22 down to 14 to fit the strip.
  name.bestFit = true;
  name.minSize = 14;
  name.maxSize = 22;

  // Anchored to the top right corner and pushed 8 units past it both ways, so the badge overlaps
  // the button's edge.
  RectTransform& badge = ui::Box(world, "CostImg", content, {1.f, 1.f}, {8.f, 8.f}, {50.f, 50.f});
  engine::Image& costBadge = ui::Panel(badge, kEnergy);
  engine::Text& cost = FontedLabel(ui::Fill(world, "CostTxt", badge), "", 28);

  // Added after the picture, name and cost so that it darkens all of them. The count is its child
  // and is hidden and shown with it.
  RectTransform& veil = ui::Fill(world, "DownVeil", content);
  ui::Panel(veil, kDownVeil);
  engine::Text& downCount = FontedLabel(ui::Fill(world, "DownCountTxt", veil), "", 64, Color{0.85f, 0.85f, 0.88f, 1.f});
  veil.GetGameObject().SetActive(false);

  // The key that aims it, while a mouse is in use.
  RectTransform& hint = ui::Box(world, "KeyHint", content, {0.f, 1.f}, {-8.f, 8.f}, {44.f, 44.f});
  ui::Panel(hint, kKeyHint);
  engine::Text& hintText = FontedLabel(ui::Fill(world, "KeyTxt", hint), "", 28);
  hint.GetGameObject().SetActive(false);
  button.keyHint = engine::Handle<engine::GameObject>(&hint.GetGameObject());
  button.keyHintTxt = engine::Handle<engine::Text>(&hintText);

  // SkillUI reaches its parts through these handles, so a part added above also needs its handle
  // set here before the button is returned.
  button.downVeil = engine::Handle<engine::GameObject>(&veil.GetGameObject());
  button.downCountTxt = engine::Handle<engine::Text>(&downCount);
  button.cdReadyAnimation = engine::Handle<SkeletonGraphic>(&glow);
  button.rankImg = engine::Handle<engine::Image>(&frame);
  button.icon = engine::Handle<engine::Image>(&iconImage);
  button.icon_gray = engine::Handle<engine::Image>(&grey);
  button.maskImg = engine::Handle<engine::Image>(&mask);
  button.iconSign = engine::Handle<engine::Text>(&sign);
  button.iconTile = engine::Handle<IconTile>(&tile);
  button.nameTxt = engine::Handle<engine::Text>(&name);
  button.costImg = engine::Handle<engine::Image>(&costBadge);
  button.costTxt = engine::Handle<engine::Text>(&cost);
  return button;
}

// Sits 10 units in from the right edge, at middle height. Zone and highlight are switched off
// separately: showing the zone alone gives the dim panel with its cross, and the highlight has to
// be turned on as well.
engine::GameObject& BuildCancelZone(engine::World& world, engine::Transform* parent) {
  engine::GameObject& object = world.CreateGameObjectWith<RectTransform>("CancelPanel", parent);
  auto& zone = static_cast<RectTransform&>(object.GetTransform());
  zone.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
  zone.SetPivot({1.f, 0.5f});
  zone.SetSizeDelta({300.f, 470.f});
  zone.SetAnchoredPosition({-10.f, 0.f});
  ui::Panel(zone, kCancelZone);
  RectTransform& highlight = ui::Fill(world, "Highlight", zone);
  ui::Panel(highlight, kCancelHighlight);
  highlight.GetGameObject().SetActive(false);
  // Added after the highlight, so the cross stays on top when that is lit.
  FontedLabel(ui::Box(world, "Cross", zone, {0.5f, 0.5f}, {0.f, 0.f}, {240.f, 230.f}), "×", 150, kCancelCross);
  object.SetActive(false);
  return object;
}

}  // namespace riftguard
