/*
 * Scrolls a list by moving its content and checks that a few cells serve many items. The list
 * calls back with an index and a cell, the fixture remembers the index last shown by each cell
 * object, and later checks compare that with the cell the list returns for an index. After a new
 * item count, frames must pass before cells are looked at; a scroll takes effect within ScrollTo.
 */
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/list/VirtualList.h"

namespace riftguard {
namespace {

constexpr glm::vec2 kCell{140.f, 80.f};
constexpr glm::vec2 kGap{10.f, 10.f};

// A 600 x 500 viewport (four columns of cells) with a vertical list.
struct VirtualListTest : testing::UiFixture {
  // Four columns take 4 * 140 + 3 * 10 = 590 of the 600 width; a fifth would need 740.
  engine::GameObject& viewport = Ui("Viewport", nullptr, {600.f, 500.f});
  engine::GameObject& content = Ui("Content", &viewport, {600.f, 0.f});
  engine::GameObject& cellTemplate = Ui("Cell", nullptr, kCell);
  VirtualList& list = content.AddComponent<VirtualList>();
  std::map<std::uint64_t, int> indexOfCell;             // what each cell object last showed
  int refreshes = 0;
  int selectedCallbacks = 0;

  VirtualListTest() {
    Rect(content).SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    // With anchors and pivot at the top centre the content grows downwards, and its anchored y is
    // the distance scrolled.
    Rect(content).SetPivot({0.5f, 1.f});
    Rect(content).SetAnchoredPosition({0.f, 0.f});
    auto& cell = cellTemplate.AddComponent<BaseCell>();
    engine::GameObject& highlight = Ui("Highlight", &cellTemplate, kCell);
    cell.highLightImage = engine::Handle<engine::Image>(&highlight.AddComponent<engine::Image>());
    cellTemplate.SetActive(false);
    list.SetItemSpace(kGap);
    list.Init(
        cellTemplate,
        [this](int index, BaseCell& c) {
          ++refreshes;
          indexOfCell[c.Id().Packed()] = index;
        },
        [this] { ++selectedCallbacks; });
  }

  void ScrollTo(float y) {
    // The content must move before OnScroll runs: the argument is the same at every position, so
    // the list takes the distance from the content.
    Rect(content).SetAnchoredPosition({0.f, y});
    list.OnScroll({0.f, 0.f});
  }
  int LiveCells() const {
    int live = 0;
    for (engine::Transform* child : content.GetTransform().Children())
      if (child->GetGameObject().ActiveSelf() && child->GetGameObject().GetComponent<BaseCell>()) ++live;
    return live;
  }
  // Hidden pooled cells count too, which lets tests tell a moved cell from a newly made one.
  int AllCells() const { return static_cast<int>(content.GetTransform().ChildCount()); }
  // Visible lines plus one of margin, four cells each.
  static int MaxCells() {
    // Lines are 90 apart, so ceil(500 / 90) = 6, and 2 more make 8 lines or 32 cells. A scroll
    // that stops part-way can touch a seventh line.
    return (static_cast<int>(std::ceil(500.f / (kCell.y + kGap.y))) + 2) * 4;
  }
  void ExpectVisibleIndicesShown() {
    for (int i = list.StartIndex(); i < std::min(list.EndIndex(), list.ItemCount()); ++i) {
      BaseCell* cell = list.CellAt(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(indexOfCell[cell->Id().Packed()], i);
      const glm::vec3 at = cell->GetTransform().LocalPosition();
      EXPECT_FLOAT_EQ(at.x, kCell.x / 2 + (kCell.x + kGap.x) * static_cast<float>(i % 4) - 300.f) << i;
      EXPECT_FLOAT_EQ(at.y, -(kCell.y / 2 + (kCell.y + kGap.y) * static_cast<float>(i / 4))) << i;
    }
  }
};

TEST_F(VirtualListTest, ContentLengthFollowsTheLines) {
  struct Case {
    int count;
    float length;
  };
  // Four columns: 25 cells take 7 lines, 4 cells one.
  for (const Case& c : {Case{0, 0.f}, Case{4, 80.f}, Case{25, 7 * 80.f + 6 * 10.f}}) {
    list.SetItemCount(c.count);
    // For 25 items, 7 lines and 6 gaps make 620. No gap follows the last line, and an empty list
    // gives 0, not a negative gap.
    EXPECT_FLOAT_EQ(list.ContentLength(), c.length) << c.count;
    EXPECT_FLOAT_EQ(Rect(content).Size().y, c.length);
  }
  list.SetItemCount(0);
  Frames(3);
  EXPECT_EQ(LiveCells(), 0);
}

TEST(VirtualListLinesTest, FiveColumnsOfTwentyFiveGiveFiveLines) {
  testing::UiWorld f;
  // 5 * 100 + 4 * 10 = 540 is an exact fit, which must still count as five columns.
  engine::GameObject& viewport = f.Ui("Viewport", nullptr, {540.f, 300.f});
  engine::GameObject& content = f.Ui("Content", &viewport);
  engine::GameObject& cell = f.Ui("Cell", nullptr, {100.f, 50.f});
  cell.AddComponent<BaseCell>();
  auto& list = content.AddComponent<VirtualList>();
  list.SetItemSpace({10.f, 8.f});
  list.Init(cell, nullptr, nullptr);
  list.SetItemCount(25);
  EXPECT_EQ(list.ColumnCount(), 5);
  EXPECT_FLOAT_EQ(list.ContentLength(), 5 * 50.f + 4 * 8.f);
}

TEST_F(VirtualListTest, ScrollingAThousandItemsKeepsOnlyTheVisibleCells) {
  list.SetItemCount(1000);
  Frames(2);
  EXPECT_GT(LiveCells(), 0);
  const float bottom = list.ContentLength() - 500.f;
  // Steps of 37 do not divide the 90 of a line, so the stops fall at varying places within it.
  for (float y = 0.f; y <= bottom; y += 37.f) {
    ScrollTo(y);
    ASSERT_LE(LiveCells(), MaxCells()) << "at " << y;
    ASSERT_LE(AllCells(), MaxCells()) << "cells are made instead of moved, at " << y;
    ExpectVisibleIndicesShown();
  }
  // The steps end at 21978, short of the bottom at 21990, so the last line needs its own stop.
  ScrollTo(bottom);
  EXPECT_EQ(list.CellAt(999) != nullptr, true);
  ExpectVisibleIndicesShown();
  for (float y = bottom; y >= 0.f; y -= 53.f) {
    ScrollTo(y);
    ASSERT_LE(AllCells(), MaxCells());
  }
  ScrollTo(0.f);
  ExpectVisibleIndicesShown();
}

TEST_F(VirtualListTest, SelectionFollowsTheIndexAcrossRecycledCells) {
  list.SetItemCount(1000);
  Frames(2);
  list.CellAt(2)->OnClicked();
  list.CellAt(5)->OnClicked();  // one selection at a time
  EXPECT_FALSE(list.IsIndexSelected(2));
  EXPECT_TRUE(list.IsIndexSelected(5));
  EXPECT_FALSE(list.CellAt(2)->IsSelected());

  // At 6000 the top line is 66, so the cell that showed index 5 has been reused. Selection belongs
  // to the index, and the reused cell must drop its highlight.
  for (float y = 0.f; y <= 6000.f; y += 45.f) ScrollTo(y);
  EXPECT_EQ(list.CellAt(5), nullptr) << "its cell went on to show other indices";
  BaseCell* reused = list.CellAt(list.StartIndex());
  ASSERT_NE(reused, nullptr);
  EXPECT_FALSE(reused->IsSelected());
  EXPECT_FALSE(reused->highLightImage->Enabled()) << "a copied cell finds its own highlight";

  for (float y = 6000.f; y >= 0.f; y -= 45.f) ScrollTo(y);
  // Steps of 45 down from 6000 end at 15, so the top is set separately.
  ScrollTo(0.f);
  BaseCell* holder = list.CellAt(5);
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->IsSelected());
  EXPECT_TRUE(holder->highLightImage->Enabled());
  EXPECT_TRUE(list.IsIndexSelected(5));
  int selectedCells = 0;
  for (int i = list.StartIndex(); i < list.EndIndex(); ++i) selectedCells += list.CellAt(i)->IsSelected() ? 1 : 0;
  EXPECT_EQ(selectedCells, 1);
}

TEST_F(VirtualListTest, ScrollingWithinALineRefreshesWithoutMoving) {
  list.SetItemCount(100);
  Frames(2);
  const glm::vec3 before = list.CellAt(0)->GetTransform().LocalPosition();
  const int refreshed = refreshes;
  // 20 is less than the 90 of a line, so the index range stays and the shown cells are refreshed
  // once each in place.
  ScrollTo(20.f);
  EXPECT_EQ(refreshes - refreshed, list.EndIndex() - list.StartIndex());
  EXPECT_EQ(list.CellAt(0)->GetTransform().LocalPosition(), before);
}

TEST_F(VirtualListTest, ShrinkingReturnsCellsThatGrowingReuses) {
  list.SetItemCount(30);
  Frames(2);
  const int made = AllCells();
  EXPECT_EQ(LiveCells(), 24);  // six lines of four cover the viewport and its margin
  // Ten items leave 14 of the 24 cells over. They stay as hidden children, so growing again makes
  // no new ones.
  list.SetItemCount(10);
  Frames(2);
  EXPECT_EQ(LiveCells(), 10);
  for (int i = 10; i < 30; ++i) EXPECT_EQ(list.CellAt(i), nullptr);
  list.SetItemCount(30);
  Frames(2);
  EXPECT_EQ(LiveCells(), 24);
  EXPECT_EQ(AllCells(), made) << "the pooled cells come back";
}

TEST_F(VirtualListTest, NewCountScrollsBackToTheTopThenReportsOnce) {
  list.SetItemCount(1000);
  Frames(2);
  // Zeroed so that only the report for the count of 500 is seen. It waits until the scroll back
  // from 3000, spread over several frames, is done.
  selectedCallbacks = 0;
  ScrollTo(3000.f);
  list.SetItemCount(500);
  Frame();
  const float first = Rect(content).AnchoredPosition().y;
  EXPECT_GT(first, 0.f);
  EXPECT_LT(first, 3000.f);
  EXPECT_EQ(selectedCallbacks, 0);
  Frames(10);
  EXPECT_LE(Rect(content).AnchoredPosition().y, 0.f);
  EXPECT_FALSE(list.IsResettingScroll());
  EXPECT_EQ(selectedCallbacks, 1);
  ExpectVisibleIndicesShown();
}

}  // namespace
}  // namespace riftguard
