/*
 * Shows a long grid through a small set of cells. Init measures cell and viewport, SetItemCount
 * sizes the content and starts a scroll to the top, and Update completes that scroll with a full
 * render. After that, OnScroll drives RenderVirtualItem, which works out the index range in view
 * and moves cells from indices that left it to those that entered. The two index sets mirror the
 * entries of m_itemInfoList and must change together with them.
 */
#include "ui/list/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"

namespace riftguard {

engine::RectTransform* VirtualList::ContentRect() const {
  return dynamic_cast<engine::RectTransform*>(&GetTransform());
}

// Flow, spacing and the content's parent must be in place, since sizes are read once here and
// later changes are not followed.
void VirtualList::Init(engine::GameObject& cellTemplate, RefreshCallback onItemRefresh,
                       std::function<void()> onRefreshSelected) {
  m_itemTemplate = engine::Handle<engine::GameObject>(&cellTemplate);
  m_onItemRefresh = std::move(onItemRefresh);
  m_onRefreshSelected = std::move(onRefreshSelected);
  if (m_pool) m_pool->Clear();
  m_pool = std::make_unique<CellObjectPool>(cellTemplate);

  const auto* cellRect = dynamic_cast<const engine::RectTransform*>(&cellTemplate.GetTransform());
  m_itemSize = cellRect ? cellRect->Size() : glm::vec2(0.f);
  const engine::RectTransform* content = ContentRect();
  const engine::RectTransform* viewport = content ? content->ParentRect() : nullptr;
  m_initialSize = viewport ? viewport->Size() : glm::vec2(0.f);

  // A viewport narrower than one cell still shows one line of one cell.
  if (m_flowType == EFlowType::Vertical) {
    const float line = m_itemSpace.x + m_itemSize.x;
    // n cells need n sizes but n - 1 gaps, so one gap is added to the width. Width 600, cells of
    // 140 and gaps of 10 give 610 / 150, rounded down to 4.
    m_columnCount = line > 0.f ? static_cast<int>(std::floor((m_initialSize.x + m_itemSpace.x) / line)) : 1;
    m_columnCount = std::max(m_columnCount, 1);
  } else {
    const float line = m_itemSpace.y + m_itemSize.y;
    m_rowCount = line > 0.f ? static_cast<int>(std::floor((m_initialSize.y + m_itemSpace.y) / line)) : 1;
    m_rowCount = std::max(m_rowCount, 1);
  }
}

float VirtualList::ContentLength() const {
  if (m_itemRealCount <= 0) return 0.f;
  const int perLine = PerLine();
  // Rounds up so that a part-filled line counts: 10 items at 4 per line give 13 / 4 = 3 lines.
  const int lines = (m_itemRealCount + perLine - 1) / perLine;
  const bool vertical = m_flowType == EFlowType::Vertical;
  const float size = vertical ? m_itemSize.y : m_itemSize.x;
  const float gap = vertical ? m_itemSpace.y : m_itemSpace.x;
  return size * static_cast<float>(lines) + gap * static_cast<float>(lines - 1);
}

void VirtualList::SetItemCount(int count) {
  count = std::max(count, 0);
  // With an empty old range, the next render sees a changed range and places cells instead of just
  // refreshing them.
  m_startIndex = 0;
  m_endIndex = 0;
  m_startMove = true;
  // Loops over a copy because SetSelectedFlag erases from the set.
  for (int index : std::vector<int>(m_selectedIndices.begin(), m_selectedIndices.end()))
    if (index < m_itemRealCount) SetSelectedFlag(index, false);

  m_itemRealCount = count;
  if (engine::RectTransform* content = ContentRect()) {
    const bool vertical = m_flowType == EFlowType::Vertical;
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, vertical ? m_initialSize.x : ContentLength());
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, vertical ? ContentLength() : m_initialSize.y);
  }

  if (m_itemInfoList.size() < static_cast<std::size_t>(count)) m_itemInfoList.resize(static_cast<std::size_t>(count));
  for (auto it = m_heldIndices.lower_bound(count); it != m_heldIndices.end();) {
    // The iterator moves on first, because GiveBack erases this index from the set.
    const int index = *it++;
    GiveBack(index);
  }
}

void VirtualList::OnScroll(glm::vec2 /*position*/) { RenderVirtualItem(false); }

void VirtualList::Update() {
  if (!m_startMove) return;
  engine::RectTransform* content = ContentRect();
  if (!content) return;
  // Menus run on real time, like their tweens.
  m_lastTime += GetWorld().GetTime().UnscaledDeltaTime() * 10.f;
  glm::vec2 at = content->AnchoredPosition();
  // The factor grows each frame and ends the scroll once it reaches 1, after about 0.1 seconds. At
  // 0.02 seconds per frame, 100 becomes 80, 48, 19.2, 3.84 and then about 0.
  at.y += m_lastTime * (0.f - at.y);
  content->SetAnchoredPosition(at);
  if (at.y > 0.f) return;
  m_lastTime = 0.f;
  m_startMove = false;
  RenderVirtualItem(true);
  if (m_onRefreshSelected) m_onRefreshSelected();
}

void VirtualList::OnDestroy() {
  if (m_pool) m_pool->Clear();
  m_itemInfoList.clear();
  m_heldIndices.clear();
  m_selectedIndices.clear();
}

// Returns the first index of the line at a scroll offset, counting each gap with the line after
// it. With cells of 80, gaps of 10 and 4 per line, offset 79 gives 0, 80 gives 4 and 170 gives 8.
// The result can exceed the item count, so callers must bound it.
int VirtualList::GetCurrentIndex(float offset) const {
  const int perLine = PerLine();
  if (m_flowType == EFlowType::Vertical) {
    if (offset < m_itemSize.y) return 0;
    return perLine * (static_cast<int>(std::floor((offset - m_itemSize.y) / (m_itemSize.y + m_itemSpace.y))) + 1);
  }
  if (m_itemSize.x > offset) return 0;
  return perLine * (static_cast<int>(std::floor((offset - m_itemSize.x) / (m_itemSize.x + m_itemSpace.x))) + 1);
}

glm::vec2 VirtualList::PositionOf(int index) const {
  const bool vertical = m_flowType == EFlowType::Vertical;
  const int column = vertical ? index % m_columnCount : index / m_rowCount;
  const int line = vertical ? index / m_columnCount : index % m_rowCount;
  return {m_itemSize.x / 2.f + (m_itemSize.x + m_itemSpace.x) * static_cast<float>(column) - m_initialSize.x / 2.f,
          -(m_itemSize.y / 2.f + (m_itemSize.y + m_itemSpace.y) * static_cast<float>(line))};
}

void VirtualList::RenderVirtualItem(bool force) {
  const engine::RectTransform* content = ContentRect();
  if (!content) return;
  const glm::vec2 at = content->AnchoredPosition();
  const int oldStart = m_startIndex;
  const int oldEnd = m_endIndex;
  int start = 0;
  int end = 0;
  if (m_flowType == EFlowType::Vertical) {
    start = GetCurrentIndex(at.y);
    end = GetCurrentIndex(at.y + m_initialSize.y + m_itemSize.y + m_itemSpace.y);
  } else {
    start = GetCurrentIndex(-at.x);
    end = GetCurrentIndex(-(at.x - m_initialSize.x - m_itemSize.x - m_itemSpace.x));
  }

  // Even a forced render stops here and refreshes the cells where they are.
  if (start == oldStart && end == oldEnd) {
    for (int i = start; i < m_itemRealCount && i < end; ++i)
      if (BaseCell* cell = CellAt(i); cell && m_onItemRefresh) m_onItemRefresh(i, *cell);
    return;
  }

  m_startIndex = start;
  m_endIndex = end;
  // Forward moves free cells before start, backward moves those from end on. Going from 0-28 to
  // 4-32, indices 28 to 31 take the cells of 0 to 3.
  const bool movedForwards = oldStart < start || oldEnd < end;
  for (int i = start; i < m_itemRealCount && i < end; ++i) {
    BaseCell* cell = CellAt(i);
    bool placed = false;
    if (!cell) {
      cell = movedForwards ? TakeCell(0, start) : TakeCell(end, m_itemRealCount);
      if (!cell) cell = AddCell();
      if (!cell) continue;
      // Must precede SetIsSelected, whose callback finds the index through this entry. TakeCell
      // has already released the old index, so that one keeps its own selected flag.
      HoldCell(i, *cell);
      placed = true;
    }
    if (!placed && !force) continue;
    const glm::vec2 position = PositionOf(i);
    cell->GetTransform().SetLocalPosition({position.x, position.y, 0.f});
    cell->SetIsSelected(m_itemInfoList[static_cast<std::size_t>(i)].isSelected);
    if (m_onItemRefresh) m_onItemRefresh(i, *cell);
  }
}

bool VirtualList::IsIndexSelected(int index) const { return m_selectedIndices.contains(index); }

BaseCell* VirtualList::CellAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_itemInfoList.size()) return nullptr;
  return m_itemInfoList[static_cast<std::size_t>(index)].item.Get();
}

BaseCell* VirtualList::TakeCell(int from, int to) {
  for (auto it = m_heldIndices.lower_bound(from); it != m_heldIndices.end() && *it < to;) {
    const int index = *it++;
    ItemInfo& entry = m_itemInfoList[static_cast<std::size_t>(index)];
    BaseCell* cell = entry.item.Get();
    entry.item.Reset();
    m_heldIndices.erase(index);
    if (cell) return cell;  // a destroyed cell only frees its entry
  }
  return nullptr;
}

void VirtualList::HoldCell(int index, BaseCell& cell) {
  m_itemInfoList[static_cast<std::size_t>(index)].item = engine::Handle<BaseCell>(&cell);
  m_heldIndices.insert(index);
}

BaseCell* VirtualList::AddCell() {
  if (!m_pool || !m_itemTemplate) return nullptr;
  engine::GameObject* object = m_pool->Get();
  if (!object) return nullptr;
  auto* cell = object->GetComponent<BaseCell>();
  if (!cell) {
    engine::LogError("the list cell " + object->Name() + " has no BaseCell");
    // Back in the queue, the object is reused by the next attempt, which avoids cloning another
    // one.
    m_pool->Put(object);
    return nullptr;
  }
  object->GetTransform().SetParent(&GetTransform(), false);
  object->GetTransform().SetLocalScale(glm::vec3(1.f));
  const engine::Handle<VirtualList> self(this);
  cell->Init([self](BaseCell& changed) {
    if (VirtualList* list = self.Get()) list->OnCellValueChanged(changed);
  });
  object->SetActive(true);
  return cell;
}

// The entry is emptied before the cell is deselected, so the callback finds no index for it and
// changes no flag.
void VirtualList::GiveBack(int index) {
  ItemInfo& entry = m_itemInfoList[static_cast<std::size_t>(index)];
  BaseCell* cell = entry.item.Get();
  entry.item.Reset();
  m_heldIndices.erase(index);
  if (!cell) return;
  if (cell->IsSelected()) cell->SetIsSelected(false);
  if (m_pool) m_pool->Put(&cell->GetGameObject());
}

void VirtualList::SetSelectedFlag(int index, bool selected) {
  m_itemInfoList[static_cast<std::size_t>(index)].isSelected = selected;
  if (selected)
    m_selectedIndices.insert(index);
  else
    m_selectedIndices.erase(index);
}

// A cell does not store its index, so it is found by comparing ids with the held entries.
void VirtualList::OnCellValueChanged(BaseCell& cell) {
  const engine::ObjectId id = cell.Id();
  const auto holds = [&](int index) { return m_itemInfoList[static_cast<std::size_t>(index)].item.Id() == id; };
  if (cell.IsSelected()) {
    for (auto it = m_heldIndices.begin(); it != m_heldIndices.end() && *it < m_itemRealCount; ++it)
      if (holds(*it)) SetSelectedFlag(*it, true);
    // One selection at a time: every other selected index lets go.
    for (int index : std::vector<int>(m_selectedIndices.begin(), m_selectedIndices.end())) {
      if (index >= m_itemRealCount || holds(index)) continue;
      // An index out of view has no cell, so clearing the flag is enough; it will appear
      // unselected when scrolled back in.
      SetSelectedFlag(index, false);
      if (BaseCell* other = CellAt(index)) other->SetIsSelected(false);
    }
    return;
  }
  for (auto it = m_heldIndices.lower_bound(m_startIndex); it != m_heldIndices.end(); ++it) {
    if (!holds(*it)) continue;
    SetSelectedFlag(*it, false);
    return;
  }
}

}  // namespace riftguard
