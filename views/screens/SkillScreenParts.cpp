/*
 * Assembles the pieces the skill screens share: labels, cards, cells, price buttons and figure
 * rows. Each builder makes a small tree of boxes under the given parent and stores handles to the
 * changeable parts on a component, in a returned struct or in an output parameter. Texts that
 * depend on a skill or a price start empty and are filled later through those handles. Within a
 * tree, later siblings are drawn over earlier ones, so the order of creation is also the order of
 * the layers. A skill cell contains a collection card, while a talent cell sets up a smaller card
 * of its own.
 */
#include "views/screens/SkillScreenParts.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/SkillCell.h"
#include "views/screens/TalentSkillCell.h"
#include "base/Config.h"
#include "base/Util.h"
#include "ui/widget/UiFactory.h"

namespace riftguard::skillscreen {
namespace {

using engine::RectTransform;
using engine::TextAlignment;

// Naming T explicitly stores a derived object under its base type, as with a RoundedImage kept in
// a handle to engine::Image.
template <class T>
engine::Handle<T> HandleOf(T& object) {
  return engine::Handle<T>(&object);
}

constexpr engine::Color kShade{0.03f, 0.04f, 0.07f, 0.85f};

// A small padlock drawn from pills.
void Padlock(engine::World& world, engine::Transform& parent, glm::vec2 offset, float scale) {
  // The shackle reaches from 2 to 42 units above the offset (times scale) and the body from -18 to
  // 18, so the body, made last, covers the shackle's lower end.
  RectTransform& shackle = ui::Box(world, "Shackle", parent, {0.5f, 0.5f}, offset + glm::vec2(0.f, 22.f * scale),
                                   glm::vec2(34.f, 40.f) * scale);
  screen::Rounded(shackle, screen::kMutedInk, 17.f * scale);
  // The hole is painted, not cut: it uses the colour of kShade at full alpha, since at 0.85 the
  // shackle would show through. On a background of another colour the hole would stand out.
  screen::Rounded(ui::Fill(world, "Hollow", shackle, 7.f * scale), {0.03f, 0.04f, 0.07f, 1.f}, 10.f * scale);
  screen::Rounded(ui::Box(world, "Body", parent, {0.5f, 0.5f}, offset, glm::vec2(50.f, 36.f) * scale),
                  screen::kMutedInk, 7.f * scale);
}

}  // namespace

engine::Text& FitLabel(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize,
                       engine::Color color, engine::TextAlignment alignment) {
  engine::Text& label = screen::LabelBox(world, name, parent, anchor, offset, size, text, fontSize, color, alignment);
  label.bestFit = true;
  label.maxSize = fontSize;
  // Integer division rounds down: a size of 22 may shrink to 14, and 16 to 10.
  label.minSize = fontSize * 2 / 3;
  label.wrap = true;  // a second line would be cut, so the fit shrinks to one
  return label;
}

// The card starts in the look of rank 0 with empty texts. Parts are placed for the fixed
// kCellSize, so a change of that size means going through the offsets below.
UISkill& BuildCollectionCard(engine::World& world, engine::Transform& parent) {
  RectTransform& root = ui::Box(world, "Card", parent, {0.5f, 0.5f}, {0.f, 0.f}, kCellSize);
  auto& card = root.GetGameObject().AddComponent<UISkill>();
  RoundedImage& frame = screen::Rounded(root, RankColor(0), 18.f);
  frame.raycastTarget = true;  // the card takes taps and drags
  card.rankBg = HandleOf<engine::Image>(frame);
  // BuildSkillCell fetches this button from the card and dereferences it without a test, so it
  // must stay on the card's root.
  root.GetGameObject().AddComponent<engine::Button>();
  // The inset of 4 leaves a rim of the frame visible around the body, and that rim carries the
  // rank's colour.
  RectTransform& body = ui::Fill(world, "Body", root, 4.f);
  card.skillBg = HandleOf<engine::Image>(screen::Rounded(body, CardBackColor(0), 15.f));

  // The icon spans x from 8 to 86; the texts to its right start at 94 or later.
  AddSkillIcon(world, card, ui::Box(world, "Icon", body, {0.f, 0.5f}, {8.f, 6.f}, {78.f, 78.f}), 78.f);
  // The dots sit at x = 22 and 48, 8 units apart, and talentImages holds them from left to right.
  for (int k = 0; k < 2; ++k) {
    RectTransform& dot = ui::Box(world, "Talent" + std::to_string(k + 1), body, {0.f, 0.f},
                                 {22.f + 26.f * static_cast<float>(k), 2.f}, {18.f, 18.f});
    card.talentImages.push_back(HandleOf<engine::Image>(screen::Rounded(dot, screen::kGold, 10.f)));
  }

  // Two lines for a long name ("Lightning Strike"), rather than one in tiny type.
  card.skillNameText = HandleOf(FitLabel(world, "Name", body, {0.f, 1.f}, {94.f, -2.f}, {96.f, 52.f}, "", 22,
                                         screen::kInk, TextAlignment::MiddleLeft));
  // FitLabel would allow 14 here. The higher floor makes a long name wrap into the 52-unit box
  // before it gets that small.
  if (engine::Text* name = card.skillNameText.Get()) name->minSize = 17;
  // The empty argument leaves the caption without a number; the level itself goes into lvText
  // beside it, in its own colour.
  const std::string caption = Util::FormatText(screen::LocalText(Config::LevelLangID), {""});
  screen::LabelBox(world, "LevelCaption", body, {0.f, 1.f}, {96.f, -50.f}, {46.f, 32.f}, caption, 18,
                   screen::kMutedInk, TextAlignment::MiddleLeft);
  card.lvText = HandleOf(screen::LabelBox(world, "Level", body, {0.f, 1.f}, {142.f, -50.f}, {48.f, 32.f}, "", 22,
                                          screen::kGold, TextAlignment::MiddleLeft));

  RectTransform& pieces = ui::Box(world, "Pieces", body, {0.f, 0.f}, {96.f, 6.f}, {94.f, 24.f});
  screen::Rounded(pieces, {0.f, 0.f, 0.f, 0.5f}, 12.f);
  // Lies between the dark backing and the fill. The fill is inset by 3, so when this panel is on,
  // its colour shows as a rim around the fill and across the part not yet filled.
  RectTransform& enough = ui::Fill(world, "Enough", pieces);
  screen::Rounded(enough, screen::kBuy, 12.f);
  card.pieceEnoughPanel = HandleOf(enough.GetGameObject());
  engine::Image& fill = ui::Panel(ui::Fill(world, "Fill", pieces, 3.f), skillscreen::kPiecesFill);
  // The bar's progress is the image's fill amount, which cuts it horizontally; its rectangle never
  // has to be resized.
  fill.fillMethod = engine::ImageFillMethod::Horizontal;
  card.pieceImg = HandleOf(fill);
  card.pieceText = HandleOf(FitLabel(world, "Count", pieces, {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 24.f}, "", 16,
                                     screen::kInk, TextAlignment::MiddleCenter));
  return card;
}

// Without panels, addPanel, lockPanel and unlockLvText stay empty, so code that handles both kinds
// of cell must test those handles.
SkillCell& BuildSkillCell(engine::World& world, engine::Transform& parent, const std::string& name,
                          glm::vec2 anchor, glm::vec2 offset, bool withPanels) {
  RectTransform& root = ui::Box(world, name, parent, anchor, offset, kCellSize);
  auto& cell = root.GetGameObject().AddComponent<SkillCell>();
  // The glow is 14 units larger than the cell and lies at the back, which leaves a 7-unit border
  // showing on every side.
  RectTransform& glow = ui::Box(world, "Glow", root, {0.5f, 0.5f}, {0.f, 0.f}, kCellSize + glm::vec2(14.f));
  cell.highLightImage = HandleOf<engine::Image>(screen::Rounded(glow, screen::kGold, 24.f));
  screen::Rounded(ui::Fill(world, "Place", root), {1.f, 1.f, 1.f, 0.06f}, 18.f);
  if (withPanels) {
    RectTransform& add = ui::Fill(world, "AddPanel", root);
    screen::Rounded(add, {1.f, 1.f, 1.f, 0.04f}, 18.f);
    screen::Label(add, "+", 64, screen::kMutedInk);
    cell.addPanel = HandleOf(add.GetGameObject());
    // Made after the add panel, so a locked slot hides the plus sign when both are on. The card
    // comes after both and covers them.
    RectTransform& lock = ui::Fill(world, "LockPanel", root);
    screen::Rounded(lock, kShade, 18.f);
    Padlock(world, lock, {0.f, 14.f}, 0.8f);
    cell.unlockLvText = HandleOf(screen::LabelBox(world, "UnlockLevel", lock, {0.5f, 0.f}, {0.f, 4.f},
                                                  {180.f, 36.f}, "", 24, screen::kGold));
    cell.lockPanel = HandleOf(lock.GetGameObject());
  }
  UISkill& card = BuildCollectionCard(world, root);
  cell.uiSkill = HandleOf(card);
  cell.cardButton = HandleOf(*card.GetGameObject().GetComponent<engine::Button>());
  // A cell starts without a skill: the card stays hidden and the empty place shows until the cell
  // is given one.
  card.GetGameObject().SetActive(false);
  return cell;
}

// The caller receives the amount label through `price` and writes the number there; it starts
// empty. The width has to exceed 120, or the amount gets no room.
engine::Button& PriceButton(engine::World& world, const std::string& name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, std::int32_t captionId,
                            engine::Handle<engine::Text>& price) {
  // Created with an empty caption because the label is moved to the upper half before the cost
  // goes below it.
  engine::Button& button = screen::Button(world, name, parent, anchor, offset, size, "", 36, screen::kBuy);
  if (engine::Text* label = screen::ButtonLabel(button)) {
    label->text = screen::LocalText(captionId);
    auto& labelRect = static_cast<RectTransform&>(label->GetTransform());
    labelRect.SetAnchors({0.f, 0.5f}, {1.f, 1.f});
    // The size delta counts from the anchored upper half: on a 300 by 120 button the caption gets
    // 284 by 52.
    labelRect.SetSizeDelta({-16.f, -8.f});
    label->bestFit = true;
    label->maxSize = 36;
    label->minSize = 22;
  }
  // For a width of 300 the cost strip is 260 wide, the coin covers 14 to 54 and the amount 66 to
  // 246, leaving 14 free at either end.
  RectTransform& cost = ui::Box(world, "Cost", button.GetTransform(), {0.5f, 0.f}, {0.f, 8.f}, {size.x - 40.f, 54.f});
  BuildIconTile(world, ui::Box(world, "Coin", cost, {0.f, 0.5f}, {14.f, 0.f}, {40.f, 40.f}), 40.f,
                {std::string(screen_icons::kGold)}, IconFrame::None);
  engine::Text& amount = FitLabel(world, "Amount", cost, {0.f, 0.5f}, {66.f, 0.f}, {size.x - 120.f, 52.f}, "", 34,
                                  screen::kGold, TextAlignment::MiddleLeft);
  price = HandleOf(amount);
  return button;
}

// The columns are shares of the width. At 600 the caption spans 20 to 248, the value 252 to 456
// and the gain 462 to 582. Below a width of 500 the caption's box starts to overlap the value's.
FigureLabels FigureRow(engine::World& world, engine::Transform& parent, const std::string& name, float y,
                       float width, const std::string& caption) {
  RectTransform& row = ui::Box(world, name, parent, {0.5f, 1.f}, {0.f, y}, {width, 70.f});
  screen::Rounded(row, {1.f, 1.f, 1.f, 0.05f}, 16.f);
  FigureLabels labels;
  labels.caption = HandleOf(FitLabel(world, "Caption", row, {0.f, 0.5f}, {20.f, 0.f}, {width * 0.38f, 56.f}, caption,
                                     32, screen::kMutedInk, TextAlignment::MiddleLeft));
  labels.value = HandleOf(FitLabel(world, "Value", row, {0.f, 0.5f}, {width * 0.42f, 0.f}, {width * 0.34f, 56.f}, "",
                                   36, screen::kInk, TextAlignment::MiddleLeft));
  labels.gain = HandleOf(FitLabel(world, "Gain", row, {1.f, 0.5f}, {-18.f, 0.f}, {width * 0.2f, 56.f}, "", 32,
                                  screen::kXp, TextAlignment::MiddleRight));
  return labels;
}

// Stacks two faces, the talent's card and the locked cover. Both are left on here with the cover
// on top, so whoever fills the cell has to choose one through activePanel and noActivePanel.
TalentSkillCell& BuildTalentCell(engine::World& world, engine::Transform& parent, const std::string& name,
                                 glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  RectTransform& root = ui::Box(world, name, parent, anchor, offset, size);
  auto& cell = root.GetGameObject().AddComponent<TalentSkillCell>();
  screen::Rounded(root, screen::kPanelEdge, 20.f);
  screen::Rounded(ui::Fill(world, "Body", root, 3.f), {0.15f, 0.18f, 0.26f, 1.f}, 18.f);

  RectTransform& active = ui::Fill(world, "ActivePanel", root, 3.f);
  // This card gets an icon and a name but no level or pieces parts; those handles stay empty.
  auto& card = active.GetGameObject().AddComponent<UISkill>();
  AddSkillIcon(world, card, ui::Box(world, "Icon", active, {0.f, 0.5f}, {12.f, 0.f}, {size.y - 30.f, size.y - 30.f}),
               size.y - 30.f);
  // For a cell 100 high the icon is 70 wide and ends at 82, and the text starts at 96.
  const float textX = size.y - 4.f;
  card.skillNameText = HandleOf(FitLabel(world, "Name", active, {0.f, 1.f}, {textX, -8.f},
                                         {size.x - textX - 12.f, 42.f}, "", 28, screen::kInk,
                                         TextAlignment::MiddleLeft));
  cell.figuresText = HandleOf(FitLabel(world, "Figures", active, {0.f, 0.f}, {textX, 8.f},
                                       {size.x - textX - 12.f, 40.f}, "", 24, screen::kXp,
                                       TextAlignment::MiddleLeft));
  cell.uiSkill = HandleOf(card);
  cell.activePanel = HandleOf(active.GetGameObject());

  RectTransform& locked = ui::Fill(world, "NoActivePanel", root, 3.f);
  screen::Rounded(locked, kShade, 18.f);
  // The offset counts from the centre, so this puts the padlock 50 units in from the cell's left
  // edge, clear of the caption.
  Padlock(world, locked, {-size.x * 0.5f + 50.f, 0.f}, 0.8f);
  FitLabel(world, "Caption", locked, {0.f, 0.5f}, {100.f, 0.f}, {size.x - 112.f, 50.f},
           screen::LocalText(text::kTalent) + " · " + screen::LocalText(text::kLocked), 28, screen::kMutedInk,
           TextAlignment::MiddleLeft);
  cell.noActivePanel = HandleOf(locked.GetGameObject());
  return cell;
}

}  // namespace riftguard::skillscreen
