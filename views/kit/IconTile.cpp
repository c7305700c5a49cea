/*
 * Builds icon tiles and fills them from an IconLook. BuildIconTile creates the nested frame,
 * ground, picture and letter that the IconFrame asks for, stores their handles in the tile and
 * finishes with Show. Show touches only the parts whose handles are set, so it can be called again
 * with another look without rebuilding. PutIconBeside makes room in a button's label and then adds
 * an unframed tile.
 */
#include "views/kit/IconTile.h"

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/widget/UiFactory.h"
#include "views/kit/GameIcons.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/SkillCardBuilder.h"

namespace riftguard {
namespace {

using engine::Color;

Color Mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

constexpr Color kNight{0.05f, 0.06f, 0.09f, 1.f};

}  // namespace

void IconTile::Show(const IconLook& look) {
  m_look = look;
  const engine::Sprite* sprite = game_icons::Find(look.icon);
  m_showsPicture = sprite != nullptr;
  const bool hasProperty = look.property != IconLook::kNone;
  // The property's colour wins over the icon map's tint, and the ink is the last resort.
  const Color hue = hasProperty ? PropertyColor(look.property) : game_icons::Tint(look.icon).value_or(screen::kInk);

  // Without a rank the frame takes the hue.
  if (RoundedImage* edge = frame.Get()) edge->color = look.rank != IconLook::kNone ? RankColor(look.rank) : hue;
  // Behind a picture the ground stays dark: a hue channel of 1 over the night red of 0.05 gives
  // 0.05 + 0.95 * 0.3 = 0.335.
  if (RoundedImage* back = ground.Get()) back->color = m_showsPicture ? Mix(kNight, hue, 0.3f) : hue;
  if (engine::Image* image = picture.Get()) {
    image->sprite = sprite ? *sprite : engine::Sprite{};
    // On a ground of its own hue the picture is lighter; alone it is the hue.
    image->color = !sprite ? Color::Clear() : ground.Get() ? Mix(hue, Color::White(), 0.45f) : hue;
  }
  if (engine::Text* sign = letter.Get()) {
    sign->GetGameObject().SetActive(!m_showsPicture);
    sign->text = look.letter;
    sign->color = ground.Get() ? Color{1.f, 1.f, 1.f, 0.92f} : hue;
  }
}

IconLook HeroPortraitLook(std::string letter) {
  IconLook look;
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  // With no table row for the saved id, icon and rank keep their defaults and only the letter is
  // set.
  if (const HeroData* hero = TableDataClassCode::HeroDataTable().Find(heroId)) {
    look.icon = hero->Head;
    look.rank = hero->Rank;
  }
  look.letter = std::move(letter);
  return look;
}

IconTile& BuildIconTile(engine::World& world, engine::RectTransform& rect, float size, const IconLook& look,
                        IconFrame frame) {
  auto& tile = rect.GetGameObject().AddComponent<IconTile>();
  engine::RectTransform* inside = &rect;
  if (frame == IconFrame::Rank) {
    // The colours given here and to the ground are placeholders; Show sets both before the tile is
    // returned. At size 100 the frame's corners have radius 20, the ground is inset by 6 with
    // radius 15, and the picture by another 6 inside the ground.
    tile.frame = engine::Handle<RoundedImage>(&screen::Rounded(rect, RankColor(0), size * 0.2f));
    inside = &ui::Fill(world, "Ground", rect, size * 0.06f);
  }
  if (frame != IconFrame::None)
    tile.ground = engine::Handle<RoundedImage>(&screen::Rounded(*inside, PropertyColor(0), size * 0.15f));
  const float inset = frame == IconFrame::None ? 0.f : size * 0.06f;
  engine::Image& image = ui::Panel(ui::Fill(world, "Picture", *inside, inset), Color::White());
  image.preserveAspect = true;
  tile.picture = engine::Handle<engine::Image>(&image);
  const int glyphSize = static_cast<int>(size * (frame == IconFrame::None ? 0.7f : 0.56f));
  tile.letter = engine::Handle<engine::Text>(&screen::Sign(ui::Fill(world, "Letter", *inside), glyphSize));
  tile.Show(look);
  return tile;
}

void PutIconBeside(engine::World& world, engine::Button& button, std::string_view icon, float size) {
  if (engine::Text* label = screen::ButtonLabel(button)) {
    auto& rect = static_cast<engine::RectTransform&>(label->GetTransform());
    // With a centred pivot, moving by half the icon size while narrowing by all of it keeps the
    // label's right edge in place: for size 40 the label moves 20 and loses 40, so only its left
    // edge gives way. Each call shifts the label again and adds another tile, so call it once per
    // button.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(size * 0.5f, 0.f));
    rect.SetSizeDelta(rect.SizeDelta() - glm::vec2(size, 0.f));
    label->bestFit = true;
    label->minSize = 20;
    // The built font size is the ceiling, so fitting shrinks a long label but does not enlarge a
    // short one.
    label->maxSize = label->fontSize;
  }
  BuildIconTile(world, ui::Box(world, "Icon", button.GetTransform(), {0.f, 0.5f}, {14.f, 0.f}, {size, size}), size,
                {std::string(icon)}, IconFrame::None);
}

}  // namespace riftguard
