/*
 * Builds the widget trees of two skill cards and stores handles to the widgets in a UISkill on
 * each card's root. Texts start empty and rank colours start at rank 0; UISkill::InitBySkillData
 * later writes through the handles, so a widget whose handle is not stored keeps what it was built
 * with. Both cards share the frame, badge, icon and description helpers and differ in layout. The
 * rank and property colours used here are also offered as functions, which UISkill calls when it
 * fills a card.
 */
#include "views/kit/SkillCardBuilder.h"

#include "data/tables/IconMap.h"
#include <algorithm>
#include <array>
#include <string>

#include "views/kit/UISkill.h"
#include "views/kit/IconTile.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/kit/RoundedImage.h"
#include "services/localization/LanguageRefresher.h"
#include "views/kit/ScreenKit.h"
#include "base/Config.h"
#include "base/Util.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextAlignment;

// Indexed by rank, lowest first. Entry 0 also serves as the placeholder colour of frames and
// badges until a card is filled.
constexpr std::array<Color, 4> kRankColors = {Color{0.58f, 0.62f, 0.68f, 1.f}, Color{0.26f, 0.56f, 0.96f, 1.f},
                                              Color{0.68f, 0.38f, 0.94f, 1.f}, Color{1.f, 0.72f, 0.22f, 1.f}};
constexpr std::array<Color, 3> kPropertyColors = {Color{0.9f, 0.46f, 0.26f, 1.f}, Color{0.24f, 0.74f, 0.96f, 1.f},
                                                  Color{0.36f, 0.76f, 0.36f, 1.f}};

// Clamps instead of failing, so a table value outside the palette still gives a colour: with four
// colours, 7 reads entry 3 and -1 reads entry 0.
template <std::size_t N>
Color Pick(const std::array<Color, N>& colors, std::int32_t at) {
  return colors[static_cast<std::size_t>(std::clamp<std::int32_t>(at, 0, static_cast<std::int32_t>(N) - 1))];
}

// Adds `k` times the colour to `base` and forces alpha to 1. With the default black base this
// darkens: red 0.58 at 0.55 gives 0.319. With a base it tints: the card back of rank 3 has red
// 0.07 + 1 * 0.14 = 0.21.
Color Shade(Color c, float k, Color base = Color{0.f, 0.f, 0.f, 1.f}) {
  return {base.r + c.r * k, base.g + c.g * k, base.b + c.b * k, 1.f};
}

// Wraps a reference from a builder as the handle a UISkill field holds. Naming the type
// explicitly, as in HandleOf<engine::Image>, stores a rounded image under its base type.
template <class T>
engine::Handle<T> HandleOf(T& object) {
  return engine::Handle<T>(&object);
}

void AddIcon(engine::World& world, UISkill& card, RectTransform& parent, glm::vec2 anchor, glm::vec2 offset,
             float size) {
  AddSkillIcon(world, card, ui::Box(world, "Icon", parent, anchor, offset, {size, size}), size);
}

// A pill with a label on it; returns the label.
engine::Text& Badge(engine::World& world, const std::string& name, RectTransform& parent, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size, engine::Handle<engine::Image>& image, int fontSize) {
  RectTransform& rect = ui::Box(world, name, parent, anchor, offset, size);
  // A corner radius of half the height makes both ends full half circles. The handle goes out
  // through `image`, so the caller picks which UISkill field recolours this pill.
  image = HandleOf<engine::Image>(screen::Rounded(rect, kRankColors[0], size.y * 0.5f));
  engine::Text& label =
      screen::Label(ui::Box(world, "Text", rect, {0.5f, 0.5f}, {0.f, 0.f}, {size.x - 20.f, size.y}), "", fontSize);
  label.bestFit = true;
  label.maxSize = fontSize;
  // Integer arithmetic: a font size of 24 may shrink to 16.
  label.minSize = fontSize * 2 / 3;
  label.wrap = true;  // a second line would be cut, so the fit shrinks to one
  return label;
}

// The property's badge: its mark, then its name.
engine::Text& PropertyBadge(engine::World& world, UISkill& card, RectTransform& parent, glm::vec2 anchor,
                            glm::vec2 offset, glm::vec2 size, int fontSize) {
  engine::Text& label = Badge(world, "Property", parent, anchor, offset, size, card.propertyIcon, fontSize);
  // The mark is 14 shorter than the badge, and the label gives up room for it. On a 140 by 44
  // badge the mark is 30 wide, the label moves right by 17 and narrows to 94.
  const float mark = size.y - 14.f;
  auto& labelRect = static_cast<RectTransform&>(label.GetTransform());
  labelRect.SetAnchoredPosition({(mark + 4.f) * 0.5f, 0.f});
  labelRect.SetSizeDelta({size.x - 16.f - mark, size.y});
  // Badge nests the label directly in its pill, so the label's parent is the pill. Changing that
  // nesting would put the mark in the wrong place.
  RectTransform& badge = *static_cast<RectTransform*>(label.GetTransform().Parent());
  card.propertyMark = HandleOf(
      BuildIconTile(world, ui::Box(world, "Mark", badge, {0.f, 0.5f}, {8.f, 0.f}, {mark, mark}), mark, {},
                    IconFrame::None));
  return label;
}

// Frame, body and the fitted name label every card has.
RectTransform& CardFrame(engine::World& world, UISkill& card, RectTransform& root, float radius) {
  // The frame is the root itself, filled with the rank colour; the body covers all but a 6 unit
  // edge of it. Content goes into the returned body, with a slightly smaller corner radius to
  // follow the frame's curve.
  card.rankBg = HandleOf<engine::Image>(screen::Rounded(root, kRankColors[0], radius));
  RectTransform& body = ui::Fill(world, "Body", root, 6.f);
  card.skillBg = HandleOf<engine::Image>(screen::Rounded(body, Color{0.1f, 0.1f, 0.14f, 1.f}, radius - 4.f));
  return body;
}

engine::Text& Description(engine::World& world, RectTransform& parent, glm::vec2 anchor, glm::vec2 offset,
                          glm::vec2 size, int fontSize, TextAlignment alignment) {
  engine::Text& text = screen::LabelBox(world, "Description", parent, anchor, offset, size, "", fontSize,
                                        screen::kInk, alignment);
  text.bestFit = true;  // long descriptions shrink to stay inside the card
  text.maxSize = fontSize;
  text.minSize = 18;
  text.lineSpacing = 1.1f;
  return text;
}

}  // namespace

IconTile& AddSkillIcon(engine::World& world, UISkill& card, RectTransform& rect, float size) {
  IconTile& tile = BuildIconTile(world, rect, size);
  // The tile goes on the card together with its inner picture and letter. UISkill prefers the tile
  // and falls back on the other two only when there is none.
  card.iconTile = HandleOf(tile);
  card.icon = tile.picture;
  card.iconGlyphText = tile.letter;
  // The letter is the first character of the name: redone in a new language.
  card.GetGameObject().AddComponent<LanguageRefresher>().refresh = [shown = engine::Handle<UISkill>(&card)] {
    UISkill* c = shown.Get();
    IconTile* t = c ? c->iconTile.Get() : nullptr;
    if (!t || !c->skillTableData) return;
    // Starts from the current look so that only the letter changes; picture, rank and property
    // stay as InitBySkillData set them.
    IconLook look = t->Look();
    look.letter = screen::FirstCharacter(screen::LocalText(c->skillTableData->Name));
    t->Show(look);
  };
  return tile;
}

Color RankColor(std::int32_t rank) { return Pick(kRankColors, rank); }
Color RankTopColor(std::int32_t rank) { return Shade(Pick(kRankColors, rank), 0.55f); }
Color CardBackColor(std::int32_t rank) { return Shade(Pick(kRankColors, rank), 0.14f, {0.07f, 0.08f, 0.11f, 1.f}); }
Color PropertyColor(std::int32_t property) { return Pick(kPropertyColors, property); }

// The frame must come first, since everything else is parented to the body it returns. Offsets are
// measured from the corner or edge named by each anchor, so a negative y moves down from the top.
UISkill& BuildSkillDetailCard(engine::World& world, engine::Transform& parent, glm::vec2 position) {
  RectTransform& root = ui::Box(world, "SkillDetailCard", parent, {0.5f, 0.5f}, position, kDetailCardSize);
  auto& card = root.GetGameObject().AddComponent<UISkill>();
  RectTransform& body = CardFrame(world, card, root, 24.f);

  AddIcon(world, card, body, {0.f, 1.f}, {20.f, -20.f}, 130.f);
  engine::Text& name = screen::LabelBox(world, "Name", body, {0.f, 1.f}, {168.f, -18.f}, {262.f, 58.f}, "", 38,
                                        screen::kInk, TextAlignment::MiddleLeft);
  name.bestFit = true;
  name.maxSize = 38;
  name.minSize = 24;
  name.wrap = true;  // a second line would be cut, so the fit shrinks to one
  card.skillNameText = HandleOf(name);
  card.skillRankText = HandleOf(
      Badge(world, "Rank", body, {1.f, 1.f}, {-20.f, -24.f}, {124.f, 46.f}, card.skillRankBg, 24));
  card.skillPropertyText = HandleOf(
      PropertyBadge(world, card, body, {0.f, 1.f}, {168.f, -88.f}, {140.f, 44.f}, 24));

  // "Lv." / "等级" then the number.
  const std::string caption = Util::FormatText(screen::LocalText(Config::LevelLangID), {""});
  screen::LabelBox(world, "LevelCaption", body, {0.f, 1.f}, {314.f, -88.f}, {70.f, 44.f}, caption, 26,
                   screen::kMutedInk, TextAlignment::MiddleRight);
  card.lvText = HandleOf(screen::LabelBox(world, "Level", body, {0.f, 1.f}, {388.f, -88.f}, {52.f, 44.f}, "", 30,
                                          screen::kInk, TextAlignment::MiddleLeft));

  RectTransform& cost = ui::Box(world, "Cost", body, {1.f, 1.f}, {-20.f, -88.f}, {124.f, 44.f});
  // No handle is kept for the drop: it is the same for every skill, and only the value beside it
  // changes.
  BuildIconTile(world, ui::Box(world, "EnergyDrop", cost, {0.f, 0.5f}, {2.f, 0.f}, {38.f, 38.f}), 38.f,
                {std::string(screen_icons::kEnergy)}, IconFrame::None);
  card.costMpText = HandleOf(screen::LabelBox(world, "Value", cost, {0.f, 0.5f}, {44.f, 0.f}, {80.f, 44.f}, "", 30,
                                              screen::kInk, TextAlignment::MiddleLeft));

  card.skillDesText = HandleOf(Description(world, body, {0.5f, 0.f}, {0.f, 16.f}, {548.f, 130.f}, 28,
                                           TextAlignment::UpperLeft));
  return card;
}

UISkill& BuildRoguelikeOfferCard(engine::World& world, engine::Transform& parent) {
  RectTransform& root = ui::Box(world, "SkillCard", parent, {0.5f, 1.f}, {0.f, 0.f}, kOfferCardSize);
  auto& card = root.GetGameObject().AddComponent<UISkill>();
  RectTransform& body = CardFrame(world, card, root, 28.f);

  // The body is inset by 6 on each side, so 440 - 12 = 428 makes the strip span it exactly.
  RectTransform& strip = ui::Box(world, "NameStrip", body, {0.5f, 1.f}, {0.f, 0.f}, {kOfferCardSize.x - 12.f, 80.f});
  card.rankTopBg = HandleOf<engine::Image>(screen::Rounded(strip, RankTopColor(0), 24.f));
  engine::Text& name = screen::Label(ui::Fill(world, "Name", strip, 12.f), "", 36);
  name.bestFit = true;
  name.maxSize = 36;
  name.minSize = 22;
  name.wrap = true;  // a second line would be cut, so the fit shrinks to one
  card.skillNameText = HandleOf(name);

  AddIcon(world, card, body, {0.5f, 1.f}, {0.f, -100.f}, 150.f);
  card.skillPropertyText = HandleOf(
      PropertyBadge(world, card, body, {0.f, 1.f}, {16.f, -108.f}, {118.f, 44.f}, 24));
  card.skillRankText =
      HandleOf(Badge(world, "Rank", body, {1.f, 1.f}, {-16.f, -108.f}, {118.f, 44.f}, card.skillRankBg, 24));

  // The offered level as lit pips over dim ones.
  RectTransform& stars = ui::Box(world, "Stars", body, {0.5f, 1.f}, {0.f, -272.f}, {200.f, 36.f});
  for (int i = 0; i < kOfferCardStars; ++i) {
    // Centres the row on the middle pip: for three pips the integer division gives 1, so x is -48,
    // 0 and 48. An even count would sit off centre.
    const float x = 48.f * static_cast<float>(i - (kOfferCardStars - 1) / 2);
    RectTransform& slot = ui::Box(world, "Pip" + std::to_string(i + 1), stars, {0.5f, 0.5f}, {x, 0.f}, {30.f, 30.f});
    screen::Rounded(slot, {1.f, 1.f, 1.f, 0.14f}, 15.f);
    // An inset of 3 leaves 24 of the 30 units, so a radius of 12 keeps the lit part round, as 15
    // does for the slot.
    RectTransform& lit = ui::Fill(world, "Lit", slot, 3.f);
    screen::Rounded(lit, screen::kGold, 12.f);
    // Order matters: InitBySkillData shows the first `level` entries and hides the rest, so level
    // 2 lights the two leftmost pips. The dim slot is not listed and stays visible.
    card.startObjs.emplace_back(&lit.GetGameObject());
  }

  card.skillDesText = HandleOf(Description(world, body, {0.5f, 1.f}, {0.f, -322.f}, {392.f, 196.f}, 28,
                                           TextAlignment::UpperCenter));
  return card;
}

}  // namespace riftguard
