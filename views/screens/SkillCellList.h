#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ui/UiEvent.h"
#include "data/save/BasePlayerDataListener.h"
#include "data/save/PlayerData.h"
#include "base/Multicast.h"

namespace engine {
class GameObject;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace riftguard {

class SkillCell;
class VirtualList;

// The skill collection: the current hero's equip slots and, below them, a
// grid of the owned active skills not equipped, filtered by property. A
// card dragged from the grid onto a slot is equipped there; on a filled
// slot the two skills change places.
class SkillCellList : public BasePlayerDataListener {
 public:
  static constexpr int MinCount = 25;  // the grid never has fewer cells
  static constexpr int lineCount = 5;  // cells per line
  static constexpr float kDropDistance = 60.f;  // canvas units from a slot's centre
  static constexpr std::string_view kSlot1Name = "SkillSlot1";
  static constexpr std::string_view kFirstGridName = "SkillGrid";

  // The skill selected on the skill screens, kept across them.
  static inline Multicast<std::int32_t> onCurrentSelectedSkillChanged;
  static std::int32_t CurrentSelectedSkill() { return s_currentSelectedSkill; }
  // The grid's cells for n shown skills: at least MinCount, whole lines above it.
  static int GridCellCount(int n) { return n >= MinCount ? (n + lineCount - 1) / lineCount * lineCount : MinCount; }
  static void SetCurrentSelectedSkill(std::int32_t id);

  std::vector<engine::Handle<SkillCell>> skillCells;  // the slots in slot order
  // Toggle 0 shows every property; toggle i the property i - 1.
  std::vector<engine::Handle<engine::Toggle>> skillFilterToggles;
  engine::Handle<engine::ScrollRect> m_scrollRect;
  engine::Handle<VirtualList> m_listView;
  engine::Handle<SkillCell> m_goodsItemTemplate;

  std::string PropertyName() const override;
  void OnPropertyChanged(PlayerData& data) override;

  // The skills the grid shows, in grid order.
  const std::vector<SkillsData>& ShownSkills() const { return skillDataList; }
  const std::vector<std::string>& EquipSkills() const { return equipSkills; }
  std::int32_t CurSelectedIndex() const { return curSelectedIndex; }
  // The card of the first grid cell (named SkillGrid), once rendered.
  engine::GameObject* FirstGridCard() const { return firstGridCard.Get(); }
  // A slot's centre in canvas units; the tutorial points at slot 4 with it.
  glm::vec2 SlotCanvasPosition(std::size_t slot) const;

  // Drops the card of a grid cell at its current place: onto the slot
  // within kDropDistance of it, if any (the end of a drag, also the
  // tutorial's relayed drag). The card goes back under its cell.
  void DropCard(SkillCell& gridCell);
  // The filter: property k (-1: all) when `on`.
  void Filter(int k, engine::Toggle* toggle, bool on);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void RefreshSlots();
  void RebuildCandidates();
  void RebuildShown();
  void SetGridCount();
  void RenderGridCell(int index, SkillCell& cell);
  void OnGridSelected();
  void BeginDrag(SkillCell& cell);
  void FollowTouch(SkillCell& cell);
  std::int32_t HeroLevel() const;

  static inline std::int32_t s_currentSelectedSkill = 0;

  std::vector<SkillsData> skillDataList;
  std::vector<SkillsData> skillDataRealList;
  std::vector<std::string> equipSkills;
  HerosData heroData;
  engine::Handle<engine::Toggle> curSelectedToggle;
  int curSelectedIndex = -1;
  bool m_sortedById = false;  // a filter was chosen: the grid goes by id
  engine::Handle<engine::GameObject> firstGridCard;
  std::vector<std::pair<engine::Handle<engine::Toggle>, engine::ListenerToken>> m_toggleTokens;
};

}  // namespace riftguard
