#pragma once
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/ui/RectTransform.h"
#include "ui/list/BaseCell.h"
#include "ui/list/CellObjectPool.h"

namespace riftguard {

// A long grid of equal cells in a scroll view that keeps cells only for the
// visible lines plus one, moving cells that leave the range into the slots
// that come into view. Sits on the scroll view's content, whose parent is
// the viewport; the content is anchored and pivoted at its top centre, so
// its anchored y is how far it has scrolled down (x: how far right).
class VirtualList : public engine::Component {
 public:
  enum class EFlowType { Horizontal = 0, Vertical = 1 };

  struct ItemInfo {
    engine::Handle<BaseCell> item;  // the cell showing this index, if any
    bool isSelected = false;
  };

  using RefreshCallback = std::function<void(int index, BaseCell& cell)>;

  // Set by the layout before Init.
  void SetFlowType(EFlowType flowType) { m_flowType = flowType; }
  void SetItemSpace(glm::vec2 space) { m_itemSpace = space; }

  void Init(engine::GameObject& cellTemplate, RefreshCallback onItemRefresh, std::function<void()> onRefreshSelected);

  int ItemCount() const { return m_itemRealCount; }
  // Scrolls back to the top over a few frames, then renders every cell anew
  // and runs the selected callback once.
  void SetItemCount(int count);
  // Bound to the scroll view's value change.
  void OnScroll(glm::vec2 position);

  // The scroll length of the content for the current count.
  float ContentLength() const;
  int StartIndex() const { return m_startIndex; }
  int EndIndex() const { return m_endIndex; }
  int ColumnCount() const { return m_columnCount; }
  int RowCount() const { return m_rowCount; }
  bool IsIndexSelected(int index) const;
  // The cell showing an index, or null.
  BaseCell* CellAt(int index) const;
  bool IsResettingScroll() const { return m_startMove; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void RenderVirtualItem(bool force);
  int GetCurrentIndex(float offset) const;
  glm::vec2 PositionOf(int index) const;
  int PerLine() const { return m_flowType == EFlowType::Vertical ? m_columnCount : m_rowCount; }
  engine::RectTransform* ContentRect() const;

  BaseCell* AddCell();
  void GiveBack(int index);
  // The first entry in [from, to) that holds a cell gives it up.
  BaseCell* TakeCell(int from, int to);
  void HoldCell(int index, BaseCell& cell);
  void SetSelectedFlag(int index, bool selected);
  void OnCellValueChanged(BaseCell& cell);

  EFlowType m_flowType = EFlowType::Vertical;
  glm::vec2 m_itemSpace{0.f};
  engine::Handle<engine::GameObject> m_itemTemplate;
  RefreshCallback m_onItemRefresh;
  int m_rowCount = 1;
  int m_columnCount = 1;
  glm::vec2 m_initialSize{0.f};
  glm::vec2 m_itemSize{0.f};
  std::unique_ptr<CellObjectPool> m_pool;
  std::vector<ItemInfo> m_itemInfoList;  // never shorter than the count, never shortened
  int m_startIndex = 0;
  int m_endIndex = 0;
  int m_itemRealCount = 0;
  std::function<void()> m_onRefreshSelected;
  bool m_startMove = false;
  float m_lastTime = 0.f;
  // Indices whose entry holds a cell, and selected indices: scrolling and
  // selecting look only at these, so a frame costs the same for any count.
  std::set<int> m_heldIndices;
  std::set<int> m_selectedIndices;
};

}  // namespace riftguard
