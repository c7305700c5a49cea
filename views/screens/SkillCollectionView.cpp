/*
 * Builds the skill collection screen as a tree of UI objects and binds its close button. The
 * builder creates the root inactive, adds the view and the list component to it, then makes the
 * filters, the equip slots and the grid, storing a handle to each on the list. The root is
 * activated once those handles are in place. The upgrade view comes last, under the same parent,
 * and its handle goes to the slots and to the grid's template. What the slots and the grid show is
 * left to the list; the view itself just closes.
 */
#include "views/screens/SkillCollectionView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <array>
#include <string>

#include "views/kit/SkillCardBuilder.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "views/screens/GoldCounter.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/SkillCell.h"
#include "views/screens/SkillCellList.h"
#include "views/screens/SkillScreenParts.h"
#include "views/screens/UpgradeSkillView.h"
#include "base/Config.h"
#include "ui/list/VirtualList.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {

// The token is kept because OnDestroy needs it to take this listener off again. With an empty
// closeBtn nothing is bound, so the handle must be set before this runs.
void SkillCollectionView::OnStart() {
  if (engine::Button* button = closeBtn.Get()) m_closeToken = BindClick(*button, *this, &SkillCollectionView::OnCloseClick);
}

// The button may already be gone when the view is destroyed; the handle then gives null and there
// is nothing to remove.
void SkillCollectionView::OnDestroy() {
  if (engine::Button* button = closeBtn.Get()) button->RemoveListener(m_closeToken);
}

void SkillCollectionView::OnCloseClick() {
  screen::CloseView(*this, screen::FindControlCenter(*this));
}

namespace {

using engine::RectTransform;
using engine::TextAlignment;

// The heights of the slot column and its backing spell out 5 cells and 4 gaps, so a change here
// needs the same change there.
constexpr int kSlotCount = 5;
// The slots and the grid share this gap, which keeps their lines level: each line starts 116 + 12
// = 128 units below the one before.
constexpr float kGap = 12.f;

template <class T>
engine::Handle<T> HandleOf(T& object) {
  return engine::Handle<T>(&object);
}

// A filter tab: a pill that lights while chosen.
engine::Toggle& FilterToggle(engine::World& world, RectTransform& parent, const std::string& name, float x,
                             const std::string& caption, engine::Color tint, std::int32_t property,
                             engine::ToggleGroup& group) {
  // Tabs are 190 wide and the caller places them 205 apart, which leaves 15 between neighbours.
  RectTransform& rect = ui::Box(world, name, parent, {0.f, 0.5f}, {x, 0.f}, {190.f, 70.f});
  RoundedImage& back = screen::Rounded(rect, {1.f, 1.f, 1.f, 0.07f}, 35.f);
  // The pill is almost transparent but must still take the tap over its whole area.
  back.raycastTarget = true;
  // Created before the dot and the label, so the lit pill is drawn beneath them and does not hide
  // the caption.
  RectTransform& check = ui::Fill(world, "Check", rect);
  RoundedImage& on = screen::Rounded(check, tint, 35.f);
  // A property's tab shows its mark on a disc of its colour.
  if (property == IconLook::kNone) {
    screen::Rounded(ui::Box(world, "Dot", rect, {0.f, 0.5f}, {18.f, 0.f}, {22.f, 22.f}), tint, 11.f);
  } else {
    RectTransform& dot = ui::Box(world, "Dot", rect, {0.f, 0.5f}, {8.f, 0.f}, {36.f, 36.f});
    screen::Rounded(dot, tint, 18.f);
    BuildIconTile(world, ui::Fill(world, "Mark", dot, 5.f), 26.f, {PropertyIconName(property)}, IconFrame::None);
  }
  skillscreen::FitLabel(world, "Label", rect, {0.f, 0.5f}, {46.f, 0.f}, {134.f, 60.f}, caption, 30, screen::kInk,
                        TextAlignment::MiddleLeft);
  auto& toggle = rect.GetGameObject().AddComponent<engine::Toggle>();
  toggle.graphic = engine::Handle<engine::Graphic>(&on);
  // Sharing one group makes the tabs exclusive: choosing one releases the one chosen before.
  toggle.SetGroup(&group);
  return toggle;
}

}  // namespace

SkillCollectionView& BuildSkillCollectionView(engine::World& world, engine::Transform& parent, CollegeView* college) {
  RectTransform& root = ui::Fill(world, std::string(SkillCollectionView::kObjectName), parent);
  engine::GameObject& object = root.GetGameObject();
  // Kept inactive while the parts are made. If the view started before closeBtn was set, its null
  // check would skip the binding and the button would do nothing.
  object.SetActive(false);
  RectTransform& sheet = screen::ModalSheet(world, root, {1400.f, 860.f});
  auto& view = object.AddComponent<SkillCollectionView>();
  auto& list = object.AddComponent<SkillCellList>();
  view.cellList = HandleOf(list);

  screen::LabelBox(world, "Title", sheet, {0.f, 1.f}, {60.f, -30.f}, {300.f, 90.f}, screen::LocalText(text::kSkills),
                   60, screen::kGold, TextAlignment::MiddleLeft);
  BuildGoldCounter(world, sheet, {0.5f, 1.f}, {0.f, 60.f}, "SkillGold");
  view.closeBtn = HandleOf(screen::Button(world, "SkillCloseBtn", sheet, {1.f, 1.f}, {30.f, 30.f}, {110.f, 110.f},
                                          "×", 56, screen::kDanger));

  // The filters: every property, then each one in its colour.
  RectTransform& filters = ui::Box(world, "Filters", sheet, {0.f, 1.f}, {330.f, -36.f}, {820.f, 70.f});
  auto& group = filters.GetGameObject().AddComponent<engine::ToggleGroup>();
  engine::Toggle& all = FilterToggle(world, filters, "FilterAll", 0.f, screen::LocalText(text::kAllSkills),
                                     screen::kNeutral, IconLook::kNone, group);
  // Must go in before the property tabs, because the list reads a toggle's meaning from its index:
  // 0 is every property, p + 1 is property p.
  list.skillFilterToggles.emplace_back(&all);
  // Property 2, for example, gets the name Filter2, x = 205 * 3 = 615 and index 3 in the list. It
  // ends at 805, inside the row's 820; one tab more would start at the row's very edge.
  for (std::size_t p = 0; p < Config::PropertyLangID.size(); ++p) {
    engine::Toggle& toggle =
        FilterToggle(world, filters, "Filter" + std::to_string(p), 205.f * static_cast<float>(p + 1),
                     screen::LocalText(Config::PropertyLangID[p]), PropertyColor(static_cast<std::int32_t>(p)),
                     static_cast<std::int32_t>(p), group);
    list.skillFilterToggles.emplace_back(&toggle);
  }
  // Marks the starting tab without calling listeners, as no choice has been made yet.
  all.SetIsOnWithoutNotify(true);

  // Left: the equip slots, top to bottom.
  RectTransform& slots = ui::Box(world, "Slots", sheet, {0.f, 1.f}, {50.f, -140.f},
                                 {skillscreen::kCellSize.x, 5.f * skillscreen::kCellSize.y + 4.f * kGap});
  // The backing reaches 16 units past the column on each side: 34 = 50 - 16, -124 = -140 + 16, and
  // both sizes grow by 32.
  screen::Rounded(ui::Box(world, "SlotsBack", sheet, {0.f, 1.f}, {34.f, -124.f},
                          {skillscreen::kCellSize.x + 32.f, 5.f * skillscreen::kCellSize.y + 4.f * kGap + 32.f}),
                  {0.f, 0.f, 0.f, 0.25f}, 26.f);
  // The backing was created after the slots and would cover them, so the slots move to the front.
  slots.SetAsLastSibling();
  // The y offsets run 0, -128, -256, -384, -512. The order of insertion is the slot order the list
  // relies on.
  for (int i = 0; i < kSlotCount; ++i) {
    SkillCell& cell = skillscreen::BuildSkillCell(world, slots, "Slot" + std::to_string(i + 1), {0.5f, 1.f},
                                                  {0.f, -(skillscreen::kCellSize.y + kGap) * static_cast<float>(i)},
                                                  /*withPanels=*/true);
    list.skillCells.emplace_back(&cell);
  }

  // Right: the grid of the skills not equipped, five to a line.
  const float gridWidth = 5.f * skillscreen::kCellSize.x + 4.f * kGap;
  // Five lines come to 5 * 116 + 4 * 12 = 628 units, the height of the slot column. The list's
  // minimum of 25 cells fills exactly this area.
  const float gridHeight = 5.f * skillscreen::kCellSize.y + 4.f * kGap;
  RectTransform& viewport = ui::Box(world, "GridViewport", sheet, {1.f, 1.f}, {-60.f, -140.f}, {gridWidth, gridHeight});
  screen::Rounded(ui::Box(world, "GridBack", sheet, {1.f, 1.f}, {-44.f, -124.f}, {gridWidth + 32.f, gridHeight + 32.f}),
                  {0.f, 0.f, 0.f, 0.25f}, 26.f);
  viewport.SetAsLastSibling();
  // Being transparent but hit by touches, the panel also catches drags that begin in the gaps
  // between cells.
  ui::Panel(viewport, {0.f, 0.f, 0.f, 0.f}).raycastTarget = true;  // the drag surface of the scroll
  RectTransform& content = ui::Box(world, "GridContent", viewport, {0.5f, 1.f}, {0.f, 0.f}, {gridWidth, 0.f});
  auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
  // Both axes start off: 25 cells are just as high as the viewport, so there is nothing to scroll
  // at first.
  scroll.horizontal = false;
  scroll.vertical = false;
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  auto& grid = content.GetGameObject().AddComponent<VirtualList>();
  grid.SetFlowType(VirtualList::EFlowType::Vertical);
  // This spacing must match gridWidth: 5 * 200 + 4 * 12 = 1048 leaves room for exactly five cells
  // on a line.
  grid.SetItemSpace({kGap, kGap});
  // The listener holds a handle instead of a reference, so a scroll event after the grid is
  // destroyed does nothing.
  const engine::Handle<VirtualList> gridHandle(&grid);
  scroll.onValueChanged.AddListener([gridHandle](glm::vec2 position) {
    if (VirtualList* l = gridHandle.Get()) l->OnScroll(position);
  });
  // The template stays hidden under the sheet; the grid copies it.
  SkillCell& gridTemplate = skillscreen::BuildSkillCell(world, sheet, "GridCellTemplate", {0.5f, 0.5f}, {0.f, 0.f},
                                                        /*withPanels=*/false);
  gridTemplate.GetGameObject().SetActive(false);
  list.m_scrollRect = HandleOf(scroll);
  list.m_listView = HandleOf(grid);
  list.m_goodsItemTemplate = HandleOf(gridTemplate);

  screen::LabelBox(world, "Hint", sheet, {1.f, 0.f}, {-60.f, 26.f}, {gridWidth, 40.f},
                   screen::LocalText(text::kDragToEquip), 26, screen::kMutedInk, TextAlignment::MiddleCenter);

  object.SetActive(true);
  screen::PrimeHidden(view);
  // Built after the collection under the same parent, so it is the later sibling and is drawn over
  // the collection it opens from.
  UpgradeSkillView& upgrade = BuildUpgradeSkillView(world, parent, college);
  view.upgradeSkillView = HandleOf(upgrade);
  for (auto& handle : list.skillCells)
    if (SkillCell* cell = handle.Get()) cell->upgradeSkillView = view.upgradeSkillView;
  // The grid's cells are made from the template, not listed in skillCells, so the template has to
  // carry the handle too.
  gridTemplate.upgradeSkillView = view.upgradeSkillView;
  return view;
}

}  // namespace riftguard
