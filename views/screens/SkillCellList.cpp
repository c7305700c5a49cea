/*
 * Keeps the equip slots of the current hero and the scrolling grid of skills that can go into
 * them. New player data runs through OnPropertyChanged, which fills the slots, collects the
 * candidates, filters them and sizes the grid. The grid asks for its cells one by one through
 * RenderGridCell, which also hooks up dragging. DropCard puts a dragged skill into a slot, writes
 * the hero's record and rebuilds the candidates. The selected skill is static, so the cells can
 * read and follow it without knowing the list.
 */
#include "views/screens/SkillCellList.h"

#include <algorithm>
#include <cmath>

#include "views/kit/UISkill.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/SkillCell.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/SkillTypes.h"
#include "data/tables/CellLists.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/list/VirtualList.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideSign.h"

namespace riftguard {
namespace {

// The cast is unchecked, so the transform must be a RectTransform. Slots and dragged cards are
// both measured this way, which makes their distances comparable.
glm::vec2 CanvasCentre(const engine::Transform& transform) {
  const auto& rect = static_cast<const engine::RectTransform&>(transform);
  const engine::Rect r = rect.WorldRect();
  return {r.x + r.width / 2.f, r.y + r.height / 2.f};
}

// -1 for a skill missing from the table matches no property filter, as those count from 0.
std::int32_t PropertyOf(std::int32_t skillId) {
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillId);
  return skill ? skill->Property : -1;
}

// Joins the slots in the form RefreshSlots splits again: 12, 0 and 7 become "12;0;7". The empty
// slot's 0 must stay, since a skill's position in the text is its slot.
std::string JoinSlots(const std::vector<std::string>& slots) {
  std::string joined;
  for (std::size_t i = 0; i < slots.size(); ++i) joined += (i ? ";" : "") + slots[i];
  return joined;
}

}  // namespace

void SkillCellList::SetCurrentSelectedSkill(std::int32_t id) {
  // Stored before the event goes out, so a listener that reads CurrentSelectedSkill gets the new
  // id. Choosing the same id again raises the event too.
  s_currentSelectedSkill = id;
  onCurrentSelectedSkillChanged.Invoke(id);
}

std::string SkillCellList::PropertyName() const { return std::string(S::skills); }

void SkillCellList::OnStart() {
  // The callbacks keep a handle to this list and check it on each call, as they may be called
  // after it is gone.
  if (VirtualList* list = m_listView.Get(); list && m_goodsItemTemplate.Get()) {
    const engine::Handle<SkillCellList> self(this);
    list->Init(
        m_goodsItemTemplate.Get()->GetGameObject(),
        [self](int index, BaseCell& cell) {
          if (SkillCellList* owner = self.Get())
            if (auto* skillCell = dynamic_cast<SkillCell*>(&cell)) owner->RenderGridCell(index, *skillCell);
        },
        [self] {
          if (SkillCellList* owner = self.Get()) owner->OnGridSelected();
        });
  }
  if (!skillCells.empty())
    if (SkillCell* first = skillCells.front().Get())
      if (UISkill* card = first->uiSkill.Get()) {
        // Slot cards are not recycled like the grid's, so naming this one once is enough.
        card->GetGameObject().SetName(std::string(kSlot1Name));
        card->GetGameObject().GetOrAddComponent<GuideSign>();
      }
  for (std::size_t i = 0; i < skillFilterToggles.size(); ++i) {
    engine::Toggle* toggle = skillFilterToggles[i].Get();
    if (!toggle) continue;
    const engine::Handle<SkillCellList> self(this);
    const engine::Handle<engine::Toggle> handle(toggle);
    // The first toggle gives -1, which means every property; after it, toggle 3 stands for
    // property 2.
    const int k = static_cast<int>(i) - 1;
    m_toggleTokens.emplace_back(handle, toggle->onValueChanged.AddListener([self, handle, k](bool on) {
      if (SkillCellList* owner = self.Get()) owner->Filter(k, handle.Get(), on);
    }));
  }
  // Left until last, so that data delivered from here on finds the grid initialised and the
  // filters bound.
  BasePlayerDataListener::OnStart();
}

void SkillCellList::OnEnable() {
  // Each visit starts with every property shown.
  engine::Toggle* chosen = curSelectedToggle.Get();
  // The first toggle is the one for all properties. If it is already chosen, or none was chosen
  // yet, there is nothing to switch back.
  engine::Toggle* all = skillFilterToggles.empty() ? nullptr : skillFilterToggles.front().Get();
  if (chosen && chosen != all) {
    chosen->SetIsOn(false);
    if (all) all->SetIsOn(true);
  }
  // The hero may have changed since the last visit (a level bought opens slot 5).
  if (IsListening()) OnPropertyChanged(PlayerDataClass::Singleton().GetData());
}

void SkillCellList::OnDestroy() {
  // A toggle may be destroyed before this list, so each handle is checked before its listener is
  // removed.
  for (auto& [handle, token] : m_toggleTokens)
    if (engine::Toggle* toggle = handle.Get()) toggle->onValueChanged.RemoveListener(token);
  m_toggleTokens.clear();
  BasePlayerDataListener::OnDestroy();
}

// The order matters: the candidates leave out what RefreshSlots found equipped, the shown list
// filters the candidates, and the grid's count comes from the shown list.
void SkillCellList::OnPropertyChanged(PlayerData&) {
  RefreshSlots();
  RebuildCandidates();
  RebuildShown();
  SetGridCount();
}

std::int32_t SkillCellList::HeroLevel() const { return heroData.hero_level; }

void SkillCellList::RefreshSlots() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* record = PlayerDataClass::GetOneHerosData(heroId);
  // Without a record a default one stands in, so heroData can be read in any case. It is a copy:
  // changing it does not change the save.
  heroData = record ? *record : HerosData{};
  // A hero with no saved slots starts with the initial skills from the hero table.
  std::string slots = heroData.equip_skills;
  if (slots.empty())
    if (const HeroData* hero = TableDataClassCode::HeroDataTable().Find(heroId)) slots = hero->InitSkill;
  equipSkills.clear();
  if (!slots.empty())
    for (std::string_view cell : SplitCell(slots, ';')) equipSkills.emplace_back(cell);
  for (std::size_t i = 0; i < skillCells.size(); ++i) {
    SkillCell* cell = skillCells[i].Get();
    if (!cell) continue;
    // There may be more slot cells than entries. With "12;7" the first two cells get skills and
    // the rest 0, which shows them empty.
    const std::int32_t id = i < equipSkills.size() ? Config::SetIntValue(equipSkills[i]) : 0;
    cell->Init(id, static_cast<std::int32_t>(i), heroData.hero_level);
  }
}

void SkillCellList::RebuildCandidates() {
  skillDataRealList.clear();
  for (const SkillsData& owned : PlayerDataClass::GetAllSkillsData()) {
    const SkillData* skill = TableDataClassCode::SkillDataTable().Find(owned.skill_id);
    // Skills missing from the table and those that are not active cannot be equipped, so they do
    // not reach the grid.
    if (!skill || static_cast<SkillType>(skill->Type) != SkillType::Active) continue;
    const std::string id = std::to_string(owned.skill_id);
    // Ids are compared as text, so the entries of equipSkills must be written the way
    // std::to_string writes them.
    if (std::find(equipSkills.begin(), equipSkills.end(), id) != equipSkills.end()) continue;
    skillDataRealList.push_back(owned);
  }
}

// The candidates under the chosen filter; once a filter was chosen they go
// by id, before that in the order they were won.
void SkillCellList::RebuildShown() {
  skillDataList.clear();
  for (const SkillsData& owned : skillDataRealList)
    if (curSelectedIndex < 0 || PropertyOf(owned.skill_id) == curSelectedIndex) skillDataList.push_back(owned);
  if (m_sortedById)
    std::stable_sort(skillDataList.begin(), skillDataList.end(),
                     [](const SkillsData& a, const SkillsData& b) { return a.skill_id < b.skill_id; });
}

void SkillCellList::SetGridCount() {
  // The count may be larger than the list of skills; RenderGridCell shows the surplus cells as
  // empty places.
  const int count = GridCellCount(static_cast<int>(skillDataList.size()));
  if (engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->vertical = count > MinCount;
  if (VirtualList* list = m_listView.Get()) list->SetItemCount(count);
}

void SkillCellList::OnGridSelected() {
  // The first skill shown becomes the selected one; with nothing to show, the selection stays as
  // it was.
  if (!skillDataList.empty()) SetCurrentSelectedSkill(skillDataList.front().skill_id);
}

void SkillCellList::Filter(int k, engine::Toggle* toggle, bool on) {
  curSelectedToggle = engine::Handle<engine::Toggle>(toggle);
  curSelectedIndex = k;
  if (toggle)
    if (engine::Graphic* check = toggle->graphic.Get()) check->SetEnabled(on);
  // A toggle going off gets its check mark updated but does not rebuild the list; that is left to
  // the one going on.
  if (!on) return;
  m_sortedById = true;
  RebuildShown();
  SetGridCount();
}

void SkillCellList::RenderGridCell(int index, SkillCell& cell) {
  UISkill* card = cell.uiSkill.Get();
  if (card) {
    // Recycled cells move between indices: only the one at index 0 carries
    // the name, and only with a skill on it (the guide drags no empty card).
    const bool first = index == 0 && !skillDataList.empty();
    card->GetGameObject().SetName(first ? std::string(kFirstGridName) : "Card");
    if (first) {
      firstGridCard = engine::Handle<engine::GameObject>(&card->GetGameObject());
      card->GetGameObject().GetOrAddComponent<GuideSign>();
    }
  }
  if (index >= static_cast<int>(skillDataList.size())) {
    // Callbacks from the cell's earlier use stay on the card, but BeginDrag turns away a cell
    // whose skillID is 0.
    cell.Init(0, 0, 1);
    return;
  }
  cell.Init(skillDataList[static_cast<std::size_t>(index)].skill_id, 0, 1);
  if (!card) return;
  const engine::Handle<SkillCellList> self(this);
  const engine::Handle<SkillCell> handle(&cell);
  // The callbacks hold the cell and not its skill id, so a recycled cell drags whatever skill it
  // shows at that moment.
  card->dragStartAction = [self, handle] {
    if (SkillCellList* owner = self.Get(); owner && handle.Get()) owner->BeginDrag(*handle.Get());
  };
  card->dragAction = [self, handle] {
    if (SkillCellList* owner = self.Get(); owner && handle.Get()) owner->FollowTouch(*handle.Get());
  };
  card->dragEndAction = [self, handle] {
    if (SkillCellList* owner = self.Get(); owner && handle.Get()) owner->DropCard(*handle.Get());
  };
  // Giving up needs nothing from the list: the card just goes back to its cell.
  card->dragGiveUpAction = [handle] {
    if (SkillCell* c = handle.Get()) c->ReturnCard();
  };
}

void SkillCellList::BeginDrag(SkillCell& cell) {
  UISkill* card = cell.uiSkill.Get();
  if (!card || cell.skillID == 0) return;
  // Off during the drag, so that letting go is not taken for a tap. ReturnCard and DropCard switch
  // it on again.
  if (engine::Button* button = cell.cardButton.Get()) button->interactable = false;
  // Above the grid and the slots while it follows the finger.
  card->GetTransform().SetParent(&GetTransform(), true);
  // The last sibling is drawn over the others. The true above keeps the card's place on screen
  // while its parent changes, so it does not jump.
  card->GetTransform().SetAsLastSibling();
}

void SkillCellList::FollowTouch(SkillCell& cell) {
  UISkill* card = cell.uiSkill.Get();
  const engine::Input* input = GetWorld().Service<engine::Input>();
  const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  // On a frame without a touch the card stays where it was last put.
  if (!card || !input || !canvas || input->TouchCount() == 0) return;
  // The touch goes from screen to canvas and then into the space of the card's parent, which is
  // this list once BeginDrag has run.
  const glm::vec2 point = canvas->ScreenToCanvas(input->GetTouch(0).position, input->ScreenSize());
  auto* parent = dynamic_cast<engine::RectTransform*>(card->GetTransform().Parent());
  if (!parent) return;
  const glm::vec2 local = parent->CanvasToLocal(point);
  card->GetTransform().SetLocalPosition({local.x, local.y, 0.f});
}

// The guide's drag goes onto slot 4, wherever the opening view has it now.
void SkillCellList::LateUpdate() {
  if (GuideController* guide = GuideController::Instance()) guide->skillPanel3Pos = glm::vec3(SlotCanvasPosition(3), 0.f);
}

// A slot out of range or without a cell gives the origin.
glm::vec2 SkillCellList::SlotCanvasPosition(std::size_t slot) const {
  const SkillCell* cell = slot < skillCells.size() ? skillCells[slot].Get() : nullptr;
  return cell ? CanvasCentre(cell->GetTransform()) : glm::vec2(0.f);
}

void SkillCellList::DropCard(SkillCell& gridCell) {
  UISkill* card = gridCell.uiSkill.Get();
  if (engine::Button* button = gridCell.cardButton.Get()) button->interactable = true;
  if (!card || gridCell.skillID == 0) {
    gridCell.ReturnCard();
    return;
  }
  // Measured before ReturnCard, which moves the card home and so loses the point where it was let
  // go.
  const glm::vec2 at = CanvasCentre(card->GetTransform());
  // The size of skillCells stands for no slot hit.
  std::size_t slot = skillCells.size();
  for (std::size_t i = 0; i < skillCells.size(); ++i) {
    const SkillCell* cell = skillCells[i].Get();
    // The first slot within the distance wins, even if a later one is nearer.
    if (cell && glm::length(CanvasCentre(cell->GetTransform()) - at) < kDropDistance) {
      slot = i;
      break;
    }
  }
  // The card goes home whatever the outcome; a successful drop then changes what the two cells
  // show, not which card they own.
  gridCell.ReturnCard();
  if (slot == skillCells.size()) return;
  // The same limits by which SkillCell::Init shows the lock, so a locked slot takes no skill.
  if (static_cast<std::int32_t>(slot) >= Config::DefaultSkillCount && HeroLevel() < Config::SkillUnlockLevel) {
    DLog::Error("技能位置未解锁，不能装备");
    return;
  }
  // Safe to dereference: the search above accepted this slot only with a live cell.
  SkillCell& target = *skillCells[slot].Get();
  const std::int32_t old = target.skillID;
  const std::int32_t dragged = gridCell.skillID;
  // The replaced skill takes the dragged one's cell if the filter lets it through. With filter 2
  // and an old skill of property 1, the cell turns empty instead.
  if (old != 0 && (curSelectedIndex < 0 || PropertyOf(old) == curSelectedIndex))
    gridCell.Init(old, 0, 1);
  else
    gridCell.Init(0, 0, 1);
  target.Init(dragged, static_cast<std::int32_t>(slot), HeroLevel());
  // The skill goes into this very slot, whatever lies before it.
  if (equipSkills.size() <= slot) equipSkills.resize(slot + 1, "0");
  // Skill 12 dropped on slot index 3 of "5;6" gives "5;6;0;12": the gap was filled with "0" first,
  // so the skill keeps its slot when the text is read again.
  equipSkills[slot] = std::to_string(dragged);
  if (HerosData* record = PlayerDataClass::GetOneHerosData(heroData.hero_id)) {
    // The change is made on a copy and handed over through ChangeHerosData; heroData then follows,
    // so HeroLevel and the next drop work from the same record.
    HerosData changed = *record;
    changed.equip_skills = JoinSlots(equipSkills);
    PlayerDataClass::ChangeHerosData(changed);
    heroData = changed;
  }
  // With equipSkills changed, the dragged skill drops out of the candidates and a replaced one
  // that is owned and active comes back.
  RebuildCandidates();
  RebuildShown();
  // The count stays; the visible cells show the rebuilt list at once.
  if (VirtualList* list = m_listView.Get()) list->OnScroll({0.f, 0.f});
}

}  // namespace riftguard
