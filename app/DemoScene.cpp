/*
 * Builds a small world by hand: a camera, a disc with a blinking ring and a countdown, a sprite on
 * a circular path, and a canvas with texts, a button and a slider. BuildDemoScene creates the
 * objects and sets their fields, then leaves the widgets to BuildDemoCanvas. From there the
 * components carry on by themselves: Orbiter moves its object on each update, and Beacon runs an
 * endless routine that finds what it changes on its own object and the children below it.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/render/SpriteRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::Color;
using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::WaitSeconds;
using engine::World;

// Circles the array at the centre of the field.
class Orbiter : public Component {
 public:
  float radius = 3.f;
  float degreesPerSecond = 60.f;

 protected:
  void Update() override {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 60 degrees a
    // second is a full circle in six seconds.
    m_angle += degreesPerSecond * GetWorld().GetTime().DeltaTime();
    const float r = glm::radians(m_angle);
    // The circle is fixed around the world origin and does not follow the disc if that is moved.
    // The extra 90 degrees turn the object along its path: at angle 0 it stands at (3, 0) and is
    // turned to 90.
    GetTransform().SetPosition({radius * std::cos(r), radius * std::sin(r), 0.f});
    GetTransform().SetEulerAngles({0.f, 0.f, m_angle + 90.f});
  }

 private:
  float m_angle = 0.f;
};

// Blinks its renderer from a routine, and counts down on the label next to it.
class Beacon : public Component {
 protected:
  void OnStart() override { StartRoutine(Blink()); }

 private:
  Routine Blink() {
    // Both components are looked up once, before the first wait; either may be null, and then only
    // the other one is changed.
    auto* ring = GetGameObject().GetComponent<engine::ShapeRenderer>();
    auto* label = GetGameObject().GetComponentInChildren<engine::TextMesh>();
    // Counts 10, 9, ... 1, 0 and starts again at 10, so a round has eleven steps of a second each.
    // The ring flips on each step.
    for (int remaining = 10;; remaining = remaining > 0 ? remaining - 1 : 10) {
      if (ring) ring->visible = !ring->visible;
      if (label) label->text = "Wave in " + std::to_string(remaining);
      // Without this wait the endless loop would never give control back.
      co_await WaitSeconds{1.f};
    }
  }
};

using ui::Box;  // anchored to a corner of its parent, `offset` from that corner

engine::Text& Label(World& world, const char* name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                    glm::vec2 size, const std::string& text, int fontSize) {
  auto& label = Box(world, name, parent, anchor, offset, size).GetGameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  // Lets pointer hits pass through the text, so the label lying over the button does not take its
  // clicks.
  label.raycastTarget = false;
  return label;
}

void BuildDemoCanvas(World& world) {
  GameObject& canvasObject = world.CreateGameObjectWith<engine::RectTransform>("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = {1280.f, 720.f};
  canvas.matchWidthOrHeight = 0.5f;
  engine::Transform& root = canvasObject.GetTransform();

  Label(world, "Title", root, {0.f, 1.f}, {24.f, -16.f}, {600.f, 60.f}, "<color=#FFD24A>Riftguard</color> engine demo",
        40);
  const char* greetings[] = {"你好，守护者", "Hello, guardian", "你好，守護者", "こんにちは、守護者"};
  // Rows go down from the top left corner, 52 apart: -90, -142, -194, -246. The bound must match
  // the length of the array.
  for (int i = 0; i < 4; ++i)
    Label(world, "Greeting", root, {0.f, 1.f}, {24.f, -90.f - 52.f * static_cast<float>(i)}, {460.f, 52.f},
          greetings[i], 30);

  auto& buttonRect = Box(world, "ClickButton", root, {1.f, 0.f}, {-24.f, 24.f}, {260.f, 80.f});
  auto& buttonImage = buttonRect.GetGameObject().AddComponent<engine::Image>();
  buttonImage.color = {0.2f, 0.45f, 0.3f, 1.f};
  auto& button = buttonRect.GetGameObject().AddComponent<engine::Button>();
  auto& buttonLabel = Label(world, "Label", buttonRect, {0.f, 0.f}, {0.f, 0.f}, {260.f, 80.f}, "Clicks: 0", 30);
  buttonLabel.alignment = engine::TextAlignment::MiddleCenter;
  engine::Handle<engine::Text> labelHandle(&buttonLabel);
  // The listener keeps its own count, hence mutable, and reaches the label through a handle, so a
  // click after the label is gone changes nothing.
  button.AddListener([labelHandle, clicks = 0]() mutable {
    if (auto* l = labelHandle.Get()) l->text = "Clicks: " + std::to_string(++clicks);
  });

  auto& sliderRect = Box(world, "VolumeSlider", root, {0.f, 0.f}, {24.f, 40.f}, {360.f, 24.f});
  sliderRect.GetGameObject().AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.3f, 1.f};
  auto& fill = Box(world, "Fill", sliderRect, {0.f, 0.f}, {0.f, 0.f}, {360.f, 24.f});
  // Stretches the fill over the whole slider, in place of the fixed corner and size that Box gave
  // it.
  fill.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  fill.SetSizeDelta({0.f, 0.f});
  fill.GetGameObject().AddComponent<engine::Image>().color = {0.4f, 0.7f, 1.f, 1.f};
  auto& slider = sliderRect.GetGameObject().AddComponent<engine::Slider>();
  slider.fillRect = engine::Handle<engine::RectTransform>(&fill);
  slider.SetValue(0.6f);
}

}  // namespace

void BuildDemoScene(World& world) {
  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 5.f;
  camera.backgroundColor = {0.08f, 0.1f, 0.14f, 1.f};

  GameObject& array = world.CreateGameObject("TeleportationArray");
  auto& disc = array.AddComponent<engine::ShapeRenderer>();
  disc.shape = engine::ShapeKind::Circle;
  disc.radius = 1.2f;
  disc.color = {0.25f, 0.55f, 0.95f, 1.f};
  GameObject& ringObject = world.CreateGameObject("Ring", &array.GetTransform());
  auto& ring = ringObject.AddComponent<engine::ShapeRenderer>();
  ring.shape = engine::ShapeKind::Ring;
  ring.radius = 1.6f;
  // Leaves a gap of 0.25 around the disc, whose radius is 1.2.
  ring.innerRadius = 1.45f;
  ring.color = {0.6f, 0.85f, 1.f, 1.f};
  ringObject.AddComponent<Beacon>();
  // Has to be below the ring, because that is where Beacon looks for its TextMesh.
  GameObject& label = world.CreateGameObject("Countdown", &ringObject.GetTransform());
  label.GetTransform().SetLocalPosition({0.f, -2.2f, 0.f});
  auto& text = label.AddComponent<engine::TextMesh>();
  text.text = "Wave in 10";
  text.size = 0.5f;

  GameObject& hero = world.CreateGameObject("Hero");
  auto& sprite = hero.AddComponent<engine::SpriteRenderer>();
  sprite.size = {0.8f, 0.8f};
  sprite.color = {0.95f, 0.75f, 0.2f, 1.f};
  sprite.sortingOrder = 1;
  hero.AddComponent<Orbiter>();

  BuildDemoCanvas(world);
}

}  // namespace riftguard
