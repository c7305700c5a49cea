/*
 * Checks how vertical, horizontal and grid layout groups place their children, and how a
 * ContentSizeFitter then resizes the list around them. Each test adds a group to the fixture's
 * list, creates items in the order they should be laid out, triggers a layout and compares world
 * rectangles. Most trigger it with a forced rebuild; the last one relies on drawing a frame. Since
 * y points up and the list hangs from its top edge at 1000, expected positions are found by
 * subtracting from 1000.
 */
#include <gtest/gtest.h>

#include "engine/core/ui/ContentSizeFitter.h"
#include "engine/core/ui/GridLayoutGroup.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/LayoutRebuilder.h"
#include "engine/core/ui/Text.h"
#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

// The label is added to the failure message, since several rectangles are compared in one test.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// A list panel whose top left is at (100, 1000), 300 wide.
struct LayoutFixture : testing::UiFixture {
  // Members are initialised in declaration order, so the canvas must stay above the list that is
  // created on it.
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& list = MakeList();

  RectTransform& MakeList() {
    RectTransform& rect = MakeBox("List", canvas.GetTransform(), {0.f, 0.f}, {300.f, 10.f});
    // With the pivot at the top left, a change of height moves only the bottom edge. The position
    // is set after the pivot, so that it places the top left corner; the height of 10 is a
    // placeholder for a fitter to replace.
    rect.SetPivot({0.f, 1.f});
    rect.SetAnchoredPosition({100.f, 1000.f});
    return rect;
  }
  RectTransform& Item(const std::string& name, glm::vec2 size) { return MakeBox(name, list, {0.f, 0.f}, size); }
};

TEST(LayoutTest, VerticalListStacksFromTheTopAndTheFitterGrowsIt) {
  LayoutFixture f;
  VerticalLayoutGroup& group = f.list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.padding = {5.f, 5.f, 10.f, 20.f};
  group.spacing = 4.f;
  f.list.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  RectTransform& a = f.Item("A", {50.f, 50.f});
  // An inactive item must add neither its 500 of height nor a spacing.
  f.Item("Hidden", {50.f, 500.f}).GetGameObject().SetActive(false);
  RectTransform& b = f.Item("B", {50.f, 30.f});
  RectTransform& c = f.Item("C", {50.f, 70.f});
  RectTransform& loose = f.Item("Loose", {10.f, 10.f});
  loose.GetGameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  loose.SetAnchoredPosition({1.f, 2.f});

  LayoutRebuilder::ForceRebuildLayoutImmediate(f.list);

  ExpectRect(f.list.WorldRect(), {100.f, 812.f, 300.f, 188.f}, "list");  // 10 + 50 + 4 + 30 + 4 + 70 + 20
  // Widths are stretched to the list less its side padding, 300 - 5 - 5 = 290, while heights stay
  // as created. A's top is 1000 - 10 = 990, so its bottom is 940; B follows at 940 - 4 - 30 = 906
  // and C at 906 - 4 - 70 = 832, which leaves the 20 of bottom padding.
  ExpectRect(a.WorldRect(), {105.f, 940.f, 290.f, 50.f}, "A");
  ExpectRect(b.WorldRect(), {105.f, 906.f, 290.f, 30.f}, "B");
  ExpectRect(c.WorldRect(), {105.f, 832.f, 290.f, 70.f}, "C");
  EXPECT_EQ(loose.AnchoredPosition(), glm::vec2(1.f, 2.f));
  EXPECT_EQ(loose.Size(), glm::vec2(10.f, 10.f));
}

TEST(LayoutTest, HorizontalRowSizesChildrenToTheirPreferredWidths) {
  LayoutFixture f;
  HorizontalLayoutGroup& group = f.list.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.childControlSize = true;
  group.childStretchAcross = false;
  group.spacing = 10.f;
  f.list.GetGameObject().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
  RectTransform& icon = f.Item("Icon", {40.f, 40.f});
  // The element's preferred width must win over the 40 the icon was created with.
  icon.GetGameObject().AddComponent<LayoutElement>().preferredWidth = 64.f;
  RectTransform& label = f.Item("Label", {10.f, 30.f});
  Text& text = label.GetGameObject().AddComponent<Text>();
  text.text = "abc";  // 33 wide at size 20
  text.fontSize = 20;
  RectTransform& plain = f.Item("Plain", {25.f, 20.f});  // no opinion: keeps its width

  LayoutRebuilder::ForceRebuildLayoutImmediate(f.list);

  ExpectRect(icon.WorldRect(), {100.f, 960.f, 64.f, 40.f}, "icon");
  // x is the list's left edge plus the icon and one gap: 100 + 64 + 10 = 174. With stretching
  // across turned off, each child keeps its own height and hangs from the top edge at 1000.
  ExpectRect(label.WorldRect(), {174.f, 970.f, 33.f, 30.f}, "label");
  ExpectRect(plain.WorldRect(), {217.f, 980.f, 25.f, 20.f}, "plain");
  // 64 + 10 + 33 + 10 + 25.
  EXPECT_FLOAT_EQ(f.list.Size().x, 142.f);
}

TEST(LayoutTest, GridFillsRowsOfAsManyCellsAsFit) {
  LayoutFixture f;
  GridLayoutGroup& grid = f.list.GetGameObject().AddComponent<GridLayoutGroup>();
  f.list.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 330.f);
  grid.cellSize = {100.f, 50.f};
  grid.spacing = {10.f, 10.f};
  f.list.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&f.Item("Cell" + std::to_string(i), {1.f, 1.f}));

  LayoutRebuilder::ForceRebuildLayoutImmediate(f.list);

  // Three cells and two gaps take 320 of the 330; a fourth would need 430. Seven cells then make
  // three rows, 3 * 50 + 2 * 10 = 170 high.
  EXPECT_EQ(grid.ColumnCount(), 3);
  EXPECT_FLOAT_EQ(f.list.Size().y, 170.f);
  ExpectRect(cells[0]->WorldRect(), {100.f, 950.f, 100.f, 50.f}, "cell 0");
  // Index 4 is the second column of the second row: x = 100 + 110, and the top is 1000 - 60 = 940.
  ExpectRect(cells[4]->WorldRect(), {210.f, 890.f, 100.f, 50.f}, "cell 4");
  ExpectRect(cells[6]->WorldRect(), {100.f, 830.f, 100.f, 50.f}, "cell 6");

  // A set column count replaces the computed one: four rows give 4 * 50 + 3 * 10 = 230.
  grid.columns = 2;
  LayoutRebuilder::ForceRebuildLayoutImmediate(f.list);
  EXPECT_FLOAT_EQ(f.list.Size().y, 230.f);
}

TEST(LayoutTest, WrappedTextTakesItsHeightAtTheWidthTheGroupGivesIt) {
  LayoutFixture f;
  VerticalLayoutGroup& group = f.list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.childControlSize = true;
  f.list.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100.f);
  RectTransform& label = f.Item("Label", {500.f, 10.f});
  Text& text = label.GetGameObject().AddComponent<Text>();
  text.text = "aaaa bbbb cccc";  // wraps after "bbbb" at 100 wide
  text.fontSize = 20;

  LayoutRebuilder::ForceRebuildLayoutImmediate(f.list);

  // The label starts 500 wide, where the text would need one line. The group has to set the width
  // to 100 before it asks for the height, or it would get 24 instead of two lines of 24.
  EXPECT_EQ(label.Size(), glm::vec2(100.f, 48.f));
  EXPECT_EQ(text.Layout().lineCount, 2);
}

TEST(LayoutTest, DrawingTheCanvasRunsTheLayout) {
  LayoutFixture f;
  f.list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  RectTransform& a = f.Item("A", {50.f, 50.f});
  // No forced rebuild here: the frame itself must notice the new group and lay it out.
  f.Frame();
  ExpectRect(a.WorldRect(), {100.f, 950.f, 300.f, 50.f}, "A");
}

}  // namespace
}  // namespace engine
