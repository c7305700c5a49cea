/*
 * Plays back the result of a draw card by card, then walks through the skills it brought for the
 * first time, and builds the widgets for both. Init starts a small state machine, Cards, then
 * WaitNewSkill, then Idle, which Update drives from a single countdown, m_wait. RevealNext turns
 * the cards and collects newSkillIDList on the way; PresentNewSkill and the close button then walk
 * that list by index. While delayClose is true a tap finishes the reveal instead of stepping on.
 * BuildDrawView fills the handles before the view wakes.
 */
#include "views/screens/DrawView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <algorithm>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/screens/DrawItemCell.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/kit/ShapeGraphic.h"
#include "presentation/Palette.h"
#include "data/tables/SkillData.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

// The SkillData::Type that sends a new skill to newTalentSkillPanel. Other types, and an id the
// table lacks, go to newSkillPanel.
constexpr std::int32_t kTalentType = 4;
// Tied to the grid in BuildDrawView, five columns by two rows. An item beyond the last cell is
// still counted and can still be listed as new, but no card turns for it.
constexpr std::size_t kTenCells = 10;

// A handle that no longer resolves is skipped, so callers can switch panels without checking them.
void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
  if (engine::GameObject* object = handle.Get()) object->SetActive(active);
}

void Hide(DrawItemCell* cell) {
  if (cell) cell->GetGameObject().SetActive(false);
}

}  // namespace

void DrawView::OnStart() {
  if (engine::Button* button = closeBtn.Get()) m_closeToken = BindClick(*button, *this, &DrawView::OnCloseClick);
}

// The button may be gone before the view is, so the handle is asked again instead of keeping a
// pointer from OnStart.
void DrawView::OnDestroy() {
  if (engine::Button* button = closeBtn.Get()) button->RemoveListener(m_closeToken);
}

void DrawView::OnDisable() {
  // Nothing of a closed result may still appear.
  m_reveal = Reveal::Idle;
}

// Resets all that a former result left behind, so the view can be used again. An empty list is
// allowed: the first step finds no card and nothing new, goes Idle and releases the close button.
void DrawView::Init(std::vector<DrawItem> items) {
  m_items = std::move(items);
  index = 0;
  delayClose = true;
  newSkillIDList.clear();
  // Only a result of exactly one item uses the single card; any other count, zero included, takes
  // the grid. CellFor makes the same choice and must stay in step with this.
  const bool single = m_items.size() == 1;
  SetActive(oneDrawPanel, single);
  SetActive(tenDrawPanel, !single);
  SetActive(newSkillPanel, false);
  SetActive(newTalentSkillPanel, false);
  // All cells are hidden first, so a result with fewer cards leaves none of the old ones on view.
  Hide(oneDrawSkillCell.Get());
  for (const auto& cell : tenDrawSkillCells) Hide(cell.Get());
  m_revealed = 0;
  // The first card also waits one step, so the view is seen empty for a moment.
  m_wait = kRevealStep;
  m_reveal = Reveal::Cards;
}

// Null when the item has no cell or the cell is gone; RevealNext then still counts the item.
DrawItemCell* DrawView::CellFor(std::size_t i) const {
  if (m_items.size() == 1) return oneDrawSkillCell.Get();
  return i < tenDrawSkillCells.size() ? tenDrawSkillCells[i].Get() : nullptr;
}

void DrawView::Update() {
  if (m_reveal == Reveal::Idle) return;
  // Unscaled time keeps the reveal running while the game's time scale is changed or zero.
  m_wait -= GetWorld().GetTime().UnscaledDeltaTime();
  // A long frame may owe several steps. With m_wait at 0.02 and a frame of 0.25 it falls to -0.23,
  // and three common cards turn, through -0.13 and -0.03 to 0.07. The Idle test is needed too:
  // going Idle adds nothing to m_wait, so the time test alone would never end the loop.
  while (m_reveal != Reveal::Idle && m_wait <= 0.f) {
    if (m_reveal == Reveal::Cards) {
      RevealNext();
    } else {
      // index is still 0 here, because a tap before this point goes to FinishReveal and does not
      // advance it.
      m_reveal = Reveal::Idle;
      PresentNewSkill(index);
      delayClose = false;
    }
  }
}

// Does one step: turns the next card, or, one call after the last card, decides what follows. Ten
// common cards turn from 0.1 s to 1.0 s, the deciding call comes at 1.1 s and the first new skill
// at 2.1 s; each rare card but the last adds 0.6 s.
void DrawView::RevealNext() {
  if (m_revealed < m_items.size()) {
    const DrawItem& item = m_items[m_revealed];
    // The second copy of a skill in one result is pieces, not new again.
    const bool seen = std::find(newSkillIDList.begin(), newSkillIDList.end(), item.skillID) != newSkillIDList.end();
    // If skill 12 comes twice, both flagged new, the first copy enters the list and the second
    // finds it there, so its cell gets isNew false and the skill is presented once.
    const bool isNew = !seen && item.isNew;
    if (isNew) newSkillIDList.push_back(item.skillID);
    DrawItemCell* cell = CellFor(m_revealed);
    if (cell) cell->Init(item.skillID, item.pieceCount, isNew);
    // Counted before the pause test below, so that test asks whether another card follows; a rare
    // last card adds no pause.
    ++m_revealed;
    // Added, not assigned, so the time a frame ran over is taken off the next wait.
    m_wait += kRevealStep;
    // An epic or legendary card has the table to itself a moment before the next one comes.
    if (cell && DrawItemCell::IsRare(cell->Rank()) && m_revealed < m_items.size()) m_wait += kRarePause;
    return;
  }
  // A step after the last card.
  if (newSkillIDList.empty()) {
    // With nothing new the cards stay on view and the next tap closes.
    m_reveal = Reveal::Idle;
    delayClose = false;
    return;
  }
  m_reveal = Reveal::WaitNewSkill;
  m_wait += kNewSkillDelay;
}

// Shows entry k of the new skills. A k past the end is a normal case: it hides both panels and
// uncovers the cards again.
void DrawView::PresentNewSkill(std::size_t k) {
  if (k >= newSkillIDList.size()) {
    SetActive(newSkillPanel, false);
    SetActive(newTalentSkillPanel, false);
    return;
  }
  const std::int32_t id = newSkillIDList[k];
  // An id without a table row gives null and is treated as an ordinary skill.
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(id);
  const bool talent = skill && skill->Type == kTalentType;
  // Both panels are set each time, so stepping from a talent to an ordinary skill leaves only one
  // showing.
  SetActive(newTalentSkillPanel, talent);
  SetActive(newSkillPanel, !talent);
  if (DrawItemCell* cell = (talent ? newTalentSkillCell : newSkillCell).Get()) cell->Init(id, 0, true);
}

// Runs the remaining steps without regard to m_wait. The loop ends because each call either turns
// a card or leaves the Cards state. What remains in m_wait does no harm: Update returns early
// while Idle, and Init sets it anew.
void DrawView::FinishReveal() {
  while (m_reveal == Reveal::Cards) RevealNext();
  // Skipped when no skill was new, since RevealNext has then already gone Idle. Otherwise it also
  // cuts short the one-second wait.
  if (m_reveal == Reveal::WaitNewSkill) {
    m_reveal = Reveal::Idle;
    PresentNewSkill(index);
  }
  delayClose = false;
}

void DrawView::OnCloseClick() {
  // A tap during the reveal turns the rest of the cards over at once.
  if (delayClose) {
    FinishReveal();
    return;
  }
  // With two new skills the reveal ends on index 0, the first. A tap gives 1, the second; the next
  // gives 2, which uncovers the cards; the next gives 3 and closes. With none, the first tap gives
  // 1, which is past 0, and closes at once.
  ++index;
  if (index > newSkillIDList.size()) {
    if (BaseViewControlCenter* center = screen::FindControlCenter(*this)) center->Back(false);
    return;
  }
  PresentNewSkill(index);
}

namespace {

// The face-down side: a dark card with the array's sigil.
void CardBack(engine::World& world, engine::RectTransform& face, float size) {
  // BuildCell looks this child up by the name "Back", so the two must agree. Radii and art scale
  // with size, which lets one drawing serve the 210, 260 and 300 cells.
  engine::RectTransform& rect = ui::Fill(world, "Back", face);
  screen::Rounded(rect, screen::kPanelEdge, size * 0.12f);
  screen::Rounded(ui::Fill(world, "Body", rect, 4.f), {0.08f, 0.1f, 0.2f, 1.f}, size * 0.11f);
  const engine::Color glow = palette::kArrayGlow;
  // The two outlined triangles, at 90 and 270 degrees, cross into a six-pointed star within the
  // ring.
  ShapeBox(world, "Sigil", rect, {0.5f, 0.5f}, {0.f, 0.f}, {size, size},
           {Band("Ring", 0.3f, 0.33f, palette::WithAlpha(glow, 0.6f)),
            Outlined(Polygon("Triangle", 3, 0.27f, palette::WithAlpha(glow, 0.5f), 90.f), 0.025f),
            Outlined(Polygon("Triangle", 3, 0.27f, palette::WithAlpha(glow, 0.5f), 270.f), 0.025f),
            Star("Spark", 4, 0.12f, 0.035f, glow), Disc("Core", 0.03f, {0.85f, 1.f, 1.f, 1.f})},
           size);
}

// Builds one card and hands its parts to the DrawItemCell through handles. Glow and burst are made
// before the face so that they lie behind it, and the face holds both sides: the front with its
// labels and the back.
DrawItemCell& BuildCell(engine::World& world, engine::Transform& parent, const std::string& name, glm::vec2 at,
                        float size) {
  engine::RectTransform& root = ui::Box(world, name, parent, {0.5f, 0.5f}, at, {size, size * 1.3f});
  auto& cell = root.GetGameObject().AddComponent<DrawItemCell>();
  // Behind the card: an epic or legendary card's glow and the burst of its turn.
  ShapeGraphic& glow = ShapeBox(world, "Glow", root, {0.5f, 0.5f}, {0.f, 0.f}, {size, size}, {}, size * 1.2f);
  glow.additive = true;
  cell.glow = engine::Handle<ShapeGraphic>(&glow);
  ShapeGraphic& burst = ShapeBox(world, "Burst", root, {0.5f, 0.5f}, {0.f, 0.f}, {size, size}, {}, size);
  burst.additive = true;
  cell.burst = engine::Handle<ShapeGraphic>(&burst);

  engine::RectTransform& face = ui::Fill(world, "Face", root);
  cell.face = engine::Handle<engine::GameObject>(&face.GetGameObject());
  screen::Rounded(face, screen::kPanelEdge, size * 0.12f);
  // The inset of 4 leaves the face's edge colour showing as a frame around the tile.
  engine::RectTransform& tile = ui::Fill(world, "Tile", face, 4.f);
  cell.tile = engine::Handle<RoundedImage>(&screen::Rounded(tile, screen::kPanel, size * 0.11f));
  // Labels keep their size whatever the scale, so what is written on the
  // card shows only once it lies face up.
  engine::RectTransform& front = ui::Fill(world, "Front", face);
  cell.front = engine::Handle<engine::GameObject>(&front.GetGameObject());
  engine::RectTransform& body = ui::Fill(world, "Body", front, 4.f);
  engine::RectTransform& glyph = ui::Box(world, "Glyph", body, {0.5f, 1.f}, {0.f, -size * 0.12f},
                                         {size * 0.7f, size * 0.7f});
  IconTile& icon = BuildIconTile(world, glyph, size * 0.7f);
  cell.icon = engine::Handle<IconTile>(&icon);
  // This is the icon tile's own letter, not a second label over it.
  cell.glyphText = icon.letter;
  engine::Text& nameLabel = screen::LabelBox(world, "Name", body, {0.5f, 0.f}, {0.f, size * 0.08f},
                                             {size * 0.92f, size * 0.3f}, "", static_cast<int>(size * 0.15f));
  // The name shrinks to fit, between 12 and 15 percent of the cell: at most 31 for a 210 cell, 39
  // for 260 and 45 for 300.
  nameLabel.bestFit = true;
  nameLabel.minSize = 12;
  nameLabel.maxSize = static_cast<int>(size * 0.15f);
  cell.nameText = engine::Handle<engine::Text>(&nameLabel);
  engine::RectTransform& pieces = ui::Box(world, "Pieces", front, {1.f, 1.f}, {-size * 0.05f, -size * 0.05f},
                                          {size * 0.46f, size * 0.24f});
  screen::Rounded(pieces, {0.03f, 0.04f, 0.07f, 0.9f}, size * 0.12f);
  BuildIconTile(world, ui::Box(world, "Piece", pieces, {0.f, 0.5f}, {size * 0.02f, 0.f}, glm::vec2(size * 0.18f)),
                size * 0.18f, {std::string(screen_icons::kPieces)}, IconFrame::None);
  cell.pieceCountText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Count", pieces, {1.f, 0.5f}, {-size * 0.02f, 0.f}, {size * 0.26f, size * 0.22f}, "",
      static_cast<int>(size * 0.14f), screen::kXp));
  // Makes a hidden badge. Both badges take the same place at the top left corner, so only one
  // should be switched on at a time.
  auto badge = [&](const char* badgeName, std::int32_t textId, engine::Color color) -> engine::GameObject& {
    engine::RectTransform& rect = ui::Box(world, badgeName, front, {0.f, 1.f}, {-size * 0.06f, size * 0.06f},
                                          {size * 0.62f, size * 0.24f});
    screen::Rounded(rect, color, size * 0.12f);
    screen::Label(rect, screen::LocalText(textId), static_cast<int>(size * 0.13f)).bestFit = true;
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
  };
  cell.newSkillImgObj = engine::Handle<engine::GameObject>(&badge("NewSkill", text::kNewSkill, screen::kDanger));
  cell.newTalentImgObj = engine::Handle<engine::GameObject>(&badge("NewTalent", text::kNewTalent, screen::kVideo));
  // Made after the front, so the back covers it while the card lies face down.
  CardBack(world, face, size);
  cell.back = engine::Handle<engine::GameObject>(&face.GetTransform().Find("Back")->GetGameObject());
  root.GetGameObject().SetActive(false);
  return cell;
}

// A panel that covers the results with one new skill, big.
engine::GameObject& NewSkillPanel(engine::World& world, engine::Transform& parent, const char* name,
                                  std::int32_t titleId, engine::Color glow, engine::Handle<DrawItemCell>& cell) {
  engine::RectTransform& panel = ui::Fill(world, name, parent);
  screen::Rounded(panel, {0.02f, 0.03f, 0.05f, 0.9f}, 0.f);
  // A radius of 260 on a box of 520 makes it a full disc.
  screen::Rounded(ui::Box(world, "Glow", panel, {0.5f, 0.5f}, {0.f, -10.f}, {520.f, 520.f}), glow, 260.f);
  screen::LabelBox(world, "Title", panel, {0.5f, 0.5f}, {0.f, 330.f}, {900.f, 100.f}, screen::LocalText(titleId), 64,
                   screen::kGold);
  // Returned through the reference, so the caller's handle is set in the same call that yields the
  // panel.
  cell = engine::Handle<DrawItemCell>(&BuildCell(world, panel, "NewCell", {0.f, -10.f}, 300.f));
  panel.GetGameObject().SetActive(false);
  return panel.GetGameObject();
}

}  // namespace

// The root stays inactive until the handles are set, because OnStart binds closeBtn only if it
// finds it.
DrawView& BuildDrawView(engine::World& world, engine::Transform& parent) {
  engine::RectTransform& root = ui::Fill(world, std::string(DrawView::kObjectName), parent);
  engine::GameObject& object = root.GetGameObject();
  object.SetActive(false);
  screen::Dimmer(world, root, 0.85f);
  engine::RectTransform& sheet = ui::Box(world, "Sheet", root, {0.5f, 0.5f}, {0.f, 0.f}, {1400.f, 860.f});
  screen::AddViewTweens(object, &sheet);
  auto& view = object.AddComponent<DrawView>();

  engine::RectTransform& one = ui::Fill(world, "OneDrawPanel", sheet);
  screen::Rounded(ui::Box(world, "Glow", one, {0.5f, 0.5f}, {0.f, 20.f}, {460.f, 460.f}), {1.f, 0.8f, 0.28f, 0.18f},
                  230.f);
  view.oneDrawSkillCell = engine::Handle<DrawItemCell>(&BuildCell(world, one, "OneDrawCell", {0.f, 20.f}, 260.f));
  view.oneDrawPanel = engine::Handle<engine::GameObject>(&one.GetGameObject());

  engine::RectTransform& ten = ui::Fill(world, "TenDrawPanel", sheet);
  for (std::size_t i = 0; i < kTenCells; ++i) {
    // Columns fall at -500, -250, 0, 250 and 500, so i = 7 has column 2 and lands at x 0, y -150.
    // Cells 210 wide leave gaps of 40.
    const float x = (static_cast<float>(i % 5) - 2.f) * 250.f;
    const float y = i < 5 ? 190.f : -150.f;
    // The order of this vector is the order of the reveal: item i turns cell i, though object
    // names count from 1.
    view.tenDrawSkillCells.emplace_back(&BuildCell(world, ten, "TenDrawCell" + std::to_string(i + 1), {x, y}, 210.f));
  }
  view.tenDrawPanel = engine::Handle<engine::GameObject>(&ten.GetGameObject());

  // The new-skill panels lie over the cards, below the close button.
  view.newSkillPanel = engine::Handle<engine::GameObject>(
      &NewSkillPanel(world, root, "NewSkillPanel", text::kNewSkill, {1.f, 0.8f, 0.28f, 0.25f}, view.newSkillCell));
  view.newTalentSkillPanel = engine::Handle<engine::GameObject>(&NewSkillPanel(
      world, root, "NewTalentSkillPanel", text::kNewTalent, {0.78f, 0.42f, 0.12f, 0.3f}, view.newTalentSkillCell));
  engine::Button& close = screen::Button(world, "DrawCloseBtn", root, {0.5f, 0.f}, {0.f, 40.f}, {320.f, 96.f},
                                         screen::LocalText(text::kContinue), 40, screen::kNeutral);
  view.closeBtn = engine::Handle<engine::Button>(&close);
  object.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
