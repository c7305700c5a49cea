// Frames reuse the draw lists' storage and each shape's local triangles; what
// is drawn must still be exactly what a fresh build gives after any change.
#include <cctype>
#include <functional>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

// One edit to a shape that has already been drawn, with the label that also becomes the test's
// name.
struct ShapeChange {
  const char* what;
  std::function<void(ShapeRenderer&)> change;
};

class ShapeReuseTest : public RenderTest, public ::testing::WithParamInterface<ShapeChange> {};

// Compares positions and colours exactly, without a tolerance, so the drawn triangles have to come
// out of the same arithmetic as the reference ones. The size check comes first because the loop
// indexes both lists by the drawn count; when it fails it leaves this helper only, not the calling
// test.
void ExpectSameTriangles(const DrawCommand& drawn, const DrawCommand& fresh) {
  ASSERT_EQ(drawn.vertices.size(), fresh.vertices.size());
  EXPECT_EQ(drawn.indices, fresh.indices);
  for (std::size_t i = 0; i < drawn.vertices.size(); ++i) {
    EXPECT_EQ(drawn.vertices[i].position, fresh.vertices[i].position) << i;
    EXPECT_EQ(drawn.vertices[i].color, fresh.vertices[i].color) << i;
  }
}

// Draws a shape once, changes it, draws it again and compares the second frame with what
// BuildShape returns for the changed shape. A change that the kept triangles fail to notice shows
// up as a difference between the two.
TEST_P(ShapeReuseTest, AChangedShapeIsDrawnAsBuiltAfresh) {
  GameObject& camera = world.CreateGameObject("Camera");
  camera.SetTag(Camera::kMainCameraTag);
  // Curves get their segment count from this scale, so the reference must be built with the one
  // the frame uses. That holds only while the size here equals RunFrame's default and this tagged
  // camera is the main one.
  const float pixelsPerUnit = camera.AddComponent<Camera>().PixelsPerUnit({800.f, 600.f});  // RunFrame's screen
  GameObject& go = world.CreateGameObject("Marker");
  go.GetTransform().SetPosition({1.f, 2.f, 0.f});
  ShapeRenderer& shape = go.AddComponent<ShapeRenderer>();
  // An outlined sector is the starting point because its angle, radius and line width all shape
  // the result, so each of those edits has something to alter.
  shape.shape = ShapeKind::Sector;
  shape.filled = false;
  shape.radius = 1.f;
  RunFrame();  // the first build is kept

  GetParam().change(shape);
  const FrameDrawData frame = RunFrame();
  ASSERT_EQ(frame.world.Commands().size(), 1u);
  ExpectSameTriangles(frame.world.Commands()[0].command, shape.BuildShape(pixelsPerUnit));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShapeReuseTest,
    ::testing::Values(ShapeChange{"nothing", [](ShapeRenderer&) {}},
                      ShapeChange{"moved and turned",
                                  [](ShapeRenderer& s) {
                                    // Moving and turning leave the local triangles as they were;
                                    // only their placement in the world has to be worked out
                                    // again.
                                    s.GetTransform().SetPosition({-3.f, 0.5f, 0.f});
                                    s.GetTransform().SetEulerAngles({0.f, 0.f, 40.f});
                                  }},
                      ShapeChange{"grown so the curve needs more segments",
                                  [](ShapeRenderer& s) { s.GetTransform().SetLocalScale(glm::vec3(6.f)); }},
                      ShapeChange{"radius", [](ShapeRenderer& s) { s.radius = 2.5f; }},
                      ShapeChange{"colour", [](ShapeRenderer& s) { s.color = {1.f, 0.f, 0.f, 0.5f}; }},
                      ShapeChange{"filled", [](ShapeRenderer& s) { s.filled = true; }},
                      ShapeChange{"edge width", [](ShapeRenderer& s) { s.lineWidth = 0.3f; }},
                      ShapeChange{"sector angle", [](ShapeRenderer& s) { s.sectorAngle = 200.f; }},
                      ShapeChange{"kind to a ring", [](ShapeRenderer& s) {
                                    // A change of kind comes with the fields that the new kind
                                    // reads, so the old sector's triangles must not survive in any
                                    // part.
                                    s.shape = ShapeKind::Ring;
                                    s.innerRadius = 0.2f;
                                  }},
                      ShapeChange{"kind to a star", [](ShapeRenderer& s) {
                                    s.shape = ShapeKind::Polygon;
                                    s.sides = 5;
                                    s.starInner = 0.4f;
                                  }},
                      ShapeChange{"kind to a bar", [](ShapeRenderer& s) {
                                    s.shape = ShapeKind::Rect;
                                    s.size = {2.f, 0.2f};
                                    s.pivot = {0.f, 0.5f};
                                  }},
                      ShapeChange{"kind to a line", [](ShapeRenderer& s) {
                                    s.shape = ShapeKind::Line;
                                    s.lineTo = {0.f, 3.f};
                                  }}),
    [](const ::testing::TestParamInfo<ShapeChange>& param) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "moved and
      // turned" becomes "moved_and_turned". Labels must stay distinct after this replacement. The
      // cast is needed because isalnum is undefined for negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// Fills a command and a text with values, clears the list and asks for new ones. Since storage is
// reused, a field left out of the reset would leak from one frame into the next; a field added to
// either type needs a line here as well.
TEST(DrawListTest, ACommandAfterClearingStartsFromTheDefaults) {
  DrawList list;
  DrawCommand& used = list.NewCommand();
  used.texture = "Effects/Glow";
  used.vertices.resize(3);
  used.indices = {0, 1, 2};
  used.blend = BlendMode::Additive;
  used.order = 7;
  used.clip = true;
  used.clipRect = {1.f, 2.f, 3.f, 4.f};
  used.subImage = true;
  used.subImageRect = {5.f, 6.f, 7.f, 8.f};
  TextCommand& text = list.NewText();
  text.text = "12";
  text.size = 40.f;
  text.align = TextAlign::Center;
  // The references taken above are not used past this point, as the entries they name may be
  // handed out again.
  list.Clear();
  EXPECT_TRUE(list.Commands().empty());
  EXPECT_TRUE(list.Texts().empty());

  const DrawCommand& fresh = list.NewCommand();
  // Comparing with a default-constructed command keeps the test right when a default value
  // changes.
  const DrawCommand defaults;
  EXPECT_EQ(fresh.texture, defaults.texture);
  EXPECT_TRUE(fresh.vertices.empty());
  EXPECT_TRUE(fresh.indices.empty());
  EXPECT_EQ(fresh.blend, defaults.blend);
  EXPECT_EQ(fresh.order, defaults.order);
  EXPECT_EQ(fresh.clip, defaults.clip);
  EXPECT_EQ(fresh.clipRect, defaults.clipRect);
  EXPECT_EQ(fresh.subImage, defaults.subImage);
  EXPECT_EQ(fresh.subImageRect, defaults.subImageRect);
  const TextCommand& freshText = list.NewText();
  EXPECT_EQ(freshText.text, "");
  EXPECT_EQ(freshText.size, TextCommand{}.size);
  EXPECT_EQ(freshText.align, TextAlign::Left);
  // Counts what was asked for since the clear, not the entries kept in storage.
  EXPECT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Texts().size(), 1u);
}

TEST(DrawListTest, ACopyHoldsOnlyThisFramesCommandsInTheirOrder) {
  DrawList list;
  // Three commands before the clear and two after it: a list that keeps its storage then has more
  // room than live commands, and the copy must not bring the leftover "c" back.
  for (const char* name : {"a", "b", "c"}) list.NewCommand().texture = name;
  list.Clear();
  list.NewCommand().texture = "late";
  list.NewText().text = "label";
  list.NewCommand().texture = "later";

  const DrawList copy = list;
  ASSERT_EQ(copy.Commands().size(), 2u);
  ASSERT_EQ(copy.Texts().size(), 1u);
  std::vector<std::string> order;
  // An item holds either a command or a text, so a null command means the text is set. The three
  // have equal sort keys, so they come out in the order they were added, across both kinds.
  for (const DrawList::Item& item : copy.Sorted()) order.push_back(item.command ? item.command->texture : item.text->text);
  EXPECT_EQ(order, (std::vector<std::string>{"late", "label", "later"}));
}

}  // namespace
}  // namespace engine
