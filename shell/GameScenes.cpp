/*
 * Builds the loading and start scenes in code and registers them, with the battle scene, under the
 * names SceneLoader is given. Each builder here makes a canvas with MakeCanvas and hangs its title
 * and controls below it. The loading scene hands its bar to a LoadingManager, and the start
 * scene's button asks SceneLoader for the battle scene.
 */
#include "shell/GameScenes.h"

#include "battle_ui/BattleGameScene.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LoadingManager.h"
#include "shell/ModuleRoot.h"
#include "shell/SceneLoader.h"
#include "shell/UiLayout.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::World;

// Returns the canvas transform that the scene's other elements take as parent. The background
// fills the canvas and is created first; it takes no raycasts, so it cannot catch presses meant
// for the controls.
engine::Transform& MakeCanvas(World& world, engine::Color background) {
  GameObject& canvasObject = world.CreateGameObjectWith<RectTransform>("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  auto& backdrop = ui::Fill(world, "Background", canvasObject.GetTransform());
  auto& image = backdrop.GetGameObject().AddComponent<engine::Image>();
  image.color = background;
  image.raycastTarget = false;
  return canvasObject.GetTransform();
}

engine::Text& Title(World& world, engine::Transform& canvas, const char* text) {
  auto& rect = ui::Box(world, "Title", canvas, {0.5f, 0.5f}, {0.f, 120.f}, {1400.f, 260.f});
  auto& label = rect.GetGameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = 140;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.color = {1.f, 0.85f, 0.35f, 1.f};
  label.raycastTarget = false;
  return label;
}

// A square button with a symbol on it.
engine::Button& SymbolButton(World& world, engine::Transform& canvas, const char* name, glm::vec2 anchor,
                             glm::vec2 offset, const char* symbol) {
  auto& rect = ui::Box(world, name, canvas, anchor, offset, {220.f, 220.f});
  rect.GetGameObject().AddComponent<engine::Image>().color = {0.2f, 0.5f, 0.35f, 1.f};
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  auto& label = ui::Fill(world, "Symbol", rect).GetGameObject().AddComponent<engine::Text>();
  label.text = symbol;
  label.fontSize = 120;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.raycastTarget = false;
  return button;
}

void BuildLoadingScene(World& world) {
  engine::Transform& canvas = MakeCanvas(world, {0.06f, 0.07f, 0.1f, 1.f});
  Title(world, canvas, "Riftguard");
  auto& barRect = ui::Box(world, "LoadingBar", canvas, {0.5f, 0.f}, {0.f, 160.f}, {1200.f, 36.f});
  // Moves the pivot to the bottom centre, the same point as the anchor, so the offset of 160
  // measures from the canvas's bottom edge to the bar's bottom edge.
  barRect.SetPivot({0.5f, 0.f});
  barRect.GetGameObject().AddComponent<engine::Image>().color = {0.18f, 0.2f, 0.26f, 1.f};
  auto& fill = ui::Fill(world, "Fill", barRect);
  fill.GetGameObject().AddComponent<engine::Image>().color = {0.35f, 0.7f, 1.f, 1.f};
  auto& slider = barRect.GetGameObject().AddComponent<engine::Slider>();
  // The slider shows its value through this child rect, while the Image on the bar itself is the
  // track behind it.
  slider.fillRect = engine::Handle<RectTransform>(&fill);
  // The bar only displays progress, so the player cannot drag it.
  slider.interactable = false;
  // Starts the bar empty without telling listeners of a change.
  slider.SetValueWithoutNotify(0.f);

  GameObject& loader = world.CreateGameObject("LoadingManager");
  // The manager gets its slider here, so the bar has to be built before it.
  loader.AddComponent<LoadingManager>().loadingSlider = engine::Handle<engine::Slider>(&slider);
}

// Stands in for the main view until the meta screens exist: the play
// button starts a battle on the selected stage.
class StartPlaceholder : public engine::Component {
 protected:
  void OnCreate() override {
    // Entering the start scene switches the module root back on and reports the Main scene type.
    // Either singleton may be absent, and its step is then skipped.
    if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
    if (GameManager::Instance) GameManager::Instance->SetSceneType(SceneType::Main);
  }
};

void BuildStartScene(World& world) {
  world.CreateGameObject("StartScene").AddComponent<StartPlaceholder>();
  engine::Transform& canvas = MakeCanvas(world, {0.08f, 0.1f, 0.16f, 1.f});
  Title(world, canvas, "Riftguard");
  auto& play = SymbolButton(world, canvas, "ChallengeButton", {0.5f, 0.f}, {0.f, 140.f}, "▶");
  play.AddListener([] {
    if (!SceneLoader::Instance) return;
    // The level is chosen before the load is requested, so it is already set when the battle scene
    // is built. Without a SceneLoader the press does nothing and the level stays as it was.
    if (GameManager::Instance) GameManager::Instance->curSelectedLevel = 1;
    SceneLoader::Instance->LoadSceneAsync(kGameScene, LoadSceneMode::Single);
  });
}

}  // namespace

// Only the builder functions are handed over here. A new scene needs a name in GameScenes.h and a
// line here, and loads must use that same name.
void RegisterGameScenes(World& world) {
  world.RegisterScene(kLoadingScene, BuildLoadingScene);
  world.RegisterScene(kStartScene, BuildStartScene);
  world.RegisterScene(kGameScene, BuildGameScene);
}

}  // namespace riftguard
