/*
 * Builds the triangles of each kind of shape and measures their vertices against the sizes asked
 * for. Tests set the public fields of a ShapeRenderer, call BuildShape with a pixel scale and pass
 * the command to Measure, which gives the bounding box and the nearest and farthest distance from
 * a centre. The vertices are in world space, so the object's position and turn are part of the
 * expected numbers. One last test goes through a whole Draw instead.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/render/ShapeRenderer.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

// Sets how finely curves are divided. Sizes stay in world units, so the expected radii do not
// depend on it.
constexpr float kPixelsPerUnit = 60.f;

// Starts inside out, so that the first vertex replaces each value. A command without vertices
// keeps these extremes, and comparisons with real sizes then fail.
struct Extent {
  glm::vec2 min{1e9f}, max{-1e9f};
  float nearest = 1e9f, farthest = 0.f;  // distance from a centre
};

// Looks at vertices only, not at the edges between them. On a coarse circle the edges cut inside
// the radius, but the corners lie on it, which is why the radius tests can be strict.
Extent Measure(const DrawCommand& command, glm::vec2 centre) {
  Extent e;
  for (const DrawVertex& v : command.vertices) {
    e.min = glm::min(e.min, v.position);
    e.max = glm::max(e.max, v.position);
    const float d = glm::length(v.position - centre);
    e.nearest = std::min(e.nearest, d);
    e.farthest = std::max(e.farthest, d);
  }
  return e;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class ShapeRendererTest : public RenderTest {
 protected:
  // The default position is off the origin on purpose: a shape built without its transform would
  // miss the expected numbers. Tests that measure angles or plain distances pass the origin.
  ShapeRenderer& AddShape(ShapeKind kind, glm::vec3 position = {2.f, 1.f, 0.f}) {
    GameObject& go = world.CreateGameObject("Marker");
    go.GetTransform().SetPosition(position);
    ShapeRenderer& shape = go.AddComponent<ShapeRenderer>();
    shape.shape = kind;
    return shape;
  }
};

TEST_F(ShapeRendererTest, RoundShapesKeepTheirRadii) {
  ShapeRenderer& disc = AddShape(ShapeKind::Circle);
  disc.radius = 3.f;
  ShapeRenderer& outline = AddShape(ShapeKind::Circle);
  outline.radius = 3.f;
  outline.filled = false;
  outline.lineWidth = 0.5f;
  ShapeRenderer& ring = AddShape(ShapeKind::Ring);
  ring.radius = 3.f;
  ring.innerRadius = 2.f;

  const glm::vec2 centre(2.f, 1.f);
  const Extent d = Measure(disc.BuildShape(kPixelsPerUnit), centre);
  // A filled disc has a vertex at its centre, hence a nearest distance of 0.
  EXPECT_NEAR(d.nearest, 0.f, 1e-5f);
  EXPECT_NEAR(d.farthest, 3.f, 1e-4f);
  const Extent o = Measure(outline.BuildShape(kPixelsPerUnit), centre);
  // The line width grows inwards from the radius: 3 - 0.5 = 2.5, with the outer edge still at 3.
  EXPECT_NEAR(o.nearest, 2.5f, 1e-4f);
  EXPECT_NEAR(o.farthest, 3.f, 1e-4f);
  const Extent r = Measure(ring.BuildShape(kPixelsPerUnit), centre);
  EXPECT_NEAR(r.nearest, 2.f, 1e-4f);
  EXPECT_NEAR(r.farthest, 3.f, 1e-4f);
}

TEST_F(ShapeRendererTest, CirclesGetSmootherOnScreenUpToACap) {
  ShapeRenderer& circle = AddShape(ShapeKind::Circle);
  circle.radius = 1.f;
  // With a radius of 1 these scales mean 2, 100 and 10000 pixels on screen. The lower bound keeps
  // small circles from turning into coarse polygons, the upper one keeps large ones from growing
  // without limit.
  const std::size_t tiny = circle.BuildShape(2.f).vertices.size();
  const std::size_t big = circle.BuildShape(100.f).vertices.size();
  const std::size_t huge = circle.BuildShape(10000.f).vertices.size();
  EXPECT_GE(tiny, 13u);  // still reads as round
  EXPECT_GT(big, tiny);
  EXPECT_LE(huge, 130u);
}

TEST_F(ShapeRendererTest, SectorSpansItsAngleAroundTheAim) {
  ShapeRenderer& sector = AddShape(ShapeKind::Sector, {0.f, 0.f, 0.f});
  sector.radius = 4.f;
  sector.sectorAngle = 60.f;
  sector.GetTransform().SetEulerAngles({0.f, 0.f, 90.f});  // aims up +y
  for (const bool filled : {true, false}) {
    sector.filled = filled;
    const DrawCommand command = sector.BuildShape(kPixelsPerUnit);
    ASSERT_FALSE(command.indices.empty());
    float widest = 0.f;
    for (const DrawVertex& v : command.vertices) {
      // Close to the tip a direction means little: the tip itself has none, and the outline's
      // width puts vertices to the side at wide angles.
      if (glm::length(v.position) < 1.f) continue;  // the tip (and the edges' width at it)
      widest = std::max(widest, std::abs(glm::degrees(std::atan2(v.position.x, v.position.y))));
    }
    // Half of the 60 degrees on each side of +y. The outline gets a wider tolerance than the
    // filled shape.
    EXPECT_NEAR(widest, 30.f, filled ? 1e-3f : 1.f) << (filled ? "filled" : "outline");
    EXPECT_NEAR(Measure(command, {0.f, 0.f}).farthest, 4.f, 0.05f);
  }
}

TEST_F(ShapeRendererTest, HealthBarGrowsFromItsPivotAndEmptiesToNothing) {
  ShapeRenderer& bar = AddShape(ShapeKind::Rect);
  bar.size = {1.5f, 0.2f};
  bar.pivot = {0.f, 0.5f};
  const Extent full = Measure(bar.BuildShape(kPixelsPerUnit), {});
  // The pivot puts the left edge at the object's x and centres the height on its y: x runs from 2
  // to 2 + 1.5, y from 1 - 0.1 to 1 + 0.1.
  ExpectNear(full.min, {2.f, 0.9f});
  ExpectNear(full.max, {3.5f, 1.1f});

  bar.filled = false;
  bar.lineWidth = 0.05f;
  const Extent frame = Measure(bar.BuildShape(kPixelsPerUnit), {});
  EXPECT_NEAR(frame.min.x, 2.f, 1e-5f);
  EXPECT_NEAR(frame.max.y, 1.1f, 1e-5f);  // the outline stays inside the bar

  bar.filled = true;
  bar.size.x = 0.f;
  // Zero width gives no vertices at all rather than flat triangles, so an empty bar leaves nothing
  // to draw.
  EXPECT_TRUE(bar.BuildShape(kPixelsPerUnit).vertices.empty());
}

TEST_F(ShapeRendererTest, LineRunsBetweenItsEndsAtItsWidth) {
  ShapeRenderer& line = AddShape(ShapeKind::Line, {0.f, 0.f, 0.f});
  line.lineFrom = {0.f, 0.f};
  line.lineTo = {4.f, 0.f};
  line.lineWidth = 0.5f;
  const Extent e = Measure(line.BuildShape(kPixelsPerUnit), {});
  // Half the width lies on each side of the line, and the ends are not lengthened: x stays within
  // 0 and 4.
  ExpectNear(e.min, {0.f, -0.25f});
  ExpectNear(e.max, {4.f, 0.25f});
}

TEST_F(ShapeRendererTest, PolygonsAndStarsReachTheirRadii) {
  struct Case {
    int sides;
    float starInner;
    bool filled;
    // An outline has two vertices per corner, and a star has two corners per side: the star
    // outline makes 5 * 2 * 2 = 20, the filled star 5 * 2 plus the centre = 11. A starInner of 0
    // means a plain polygon.
    std::size_t vertices;
    float nearest;   // distance of the nearest vertex from the centre
    // Differs by layout: vertex 0 is the centre in a filled star and not the outer corner in an
    // outline, so the corner on +x is at 1 there.
    std::size_t first;  // index of the first corner's vertex
  };
  // A filled polygon fans from its first corner, a filled star from the
  // centre; an outline 0.5 wide keeps its inner corners at radius - 0.5 (a
  // star's inner corners at starInner - 0.5).
  const Case cases[] = {{3, 0.f, true, 3, 2.f, 0}, {4, 0.f, true, 4, 2.f, 0}, {6, 0.f, false, 12, 1.5f, 1},
                        {5, 1.f, true, 11, 0.f, 1}, {5, 1.f, false, 20, 0.5f, 1}};
  for (const Case& c : cases) {
    ShapeRenderer& polygon = AddShape(ShapeKind::Polygon, {0.f, 0.f, 0.f});
    polygon.radius = 2.f;
    polygon.sides = c.sides;
    polygon.starInner = c.starInner;
    polygon.filled = c.filled;
    polygon.lineWidth = 0.5f;
    const DrawCommand command = polygon.BuildShape(kPixelsPerUnit);
    SCOPED_TRACE(::testing::Message() << c.sides << " sides, star " << c.starInner << (c.filled ? " filled" : " outline"));
    EXPECT_EQ(command.vertices.size(), c.vertices);
    EXPECT_EQ(command.indices.size() % 3, 0u);
    const Extent e = Measure(command, {});
    EXPECT_NEAR(e.farthest, 2.f, 1e-4f);
    EXPECT_NEAR(e.nearest, c.nearest, 1e-4f);
    ExpectNear(command.vertices[c.first].position, {2.f, 0.f});  // the first corner, on +x
  }
}

TEST_F(ShapeRendererTest, DrawSubmitsTintedShapeAtItsOrder) {
  ShapeRenderer& circle = AddShape(ShapeKind::Circle);
  circle.color = {0.f, 1.f, 0.f, 0.5f};
  circle.sortingOrder = -2;
  const FrameDrawData frame = Draw();
  // There is no camera in this world, and the shape is still submitted.
  ASSERT_EQ(frame.world.Commands().size(), 1u);
  const DrawCommand& command = frame.world.Commands()[0].command;
  EXPECT_EQ(command.order, -2);
  // Shapes are plain colour, so the command names no texture and the tint sits in the vertices.
  EXPECT_TRUE(command.texture.empty());
  EXPECT_EQ(command.indices.size() % 3, 0u);
  for (const DrawVertex& v : command.vertices) EXPECT_EQ(v.color, circle.color);
}

}  // namespace
}  // namespace engine
