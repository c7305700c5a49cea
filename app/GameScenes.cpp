/*
 * Registers the loading, start and battle scenes and builds the first two in code. The start scene
 * comes up in steps: its canvas and control centre exist at once, StartSceneBuilder waits for the
 * store before it builds the home screen, and StartViewOpener then opens the view named through
 * SetStartView, if there is one. The table kStartViews ties each name to its opener and also
 * answers IsStartView and StartViewListings, so what is accepted, listed and opened stays in step.
 */
#include "app/GameScenes.h"

#include "app/BattleGameScene.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "base/GameManager.h"
#include "app/LoadingManager.h"
#include "base/ModuleRoot.h"
#include "base/SceneLoader.h"
#include "base/UiLayout.h"
#include "ui/widget/UiFactory.h"
#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "views/screens/AdView.h"
#include "views/screens/CharacterView.h"
#include "views/screens/CollegeView.h"
#include "views/screens/DrawView.h"
#include "views/screens/MainView.h"
#include "views/screens/MainViewBuilder.h"
#include "views/screens/SelectSkillView.h"
#include "views/screens/SkillCellList.h"
#include "views/screens/SkillCollectionView.h"
#include "views/screens/UpgradeSkillView.h"
#include "views/kit/ScreenKit.h"
#include "data/save/PlayerDataClass.h"
#include "base/Config.h"
#include "views/screens/SettingView.h"
#include "base/DLog.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::World;

// Returns the canvas's transform as the parent for the scene's own widgets. The object's name
// matters: StartSceneBuilder looks the canvas up as "UICanvas".
engine::Transform& MakeCanvas(World& world, engine::Color background) {
  GameObject& canvasObject = world.CreateGameObjectWith<RectTransform>("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  auto& backdrop = ui::Fill(world, "Background", canvasObject.GetTransform());
  auto& image = backdrop.GetGameObject().AddComponent<engine::Image>();
  image.color = background;
  // The backdrop fills the whole canvas, so it must not take pointer hits itself.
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

void BuildLoadingScene(World& world) {
  engine::Transform& canvas = MakeCanvas(world, {0.06f, 0.07f, 0.1f, 1.f});
  Title(world, canvas, "Riftguard");
  auto& barRect = ui::Box(world, "LoadingBar", canvas, {0.5f, 0.f}, {0.f, 160.f}, {1200.f, 36.f});
  barRect.SetPivot({0.5f, 0.f});
  barRect.GetGameObject().AddComponent<engine::Image>().color = {0.18f, 0.2f, 0.26f, 1.f};
  auto& fill = ui::Fill(world, "Fill", barRect);
  fill.GetGameObject().AddComponent<engine::Image>().color = {0.35f, 0.7f, 1.f, 1.f};
  // The bar is a slider the player cannot move; its value drives the width of the fill.
  // LoadingManager gets a handle to it below and reports its progress through it.
  auto& slider = barRect.GetGameObject().AddComponent<engine::Slider>();
  slider.fillRect = engine::Handle<RectTransform>(&fill);
  slider.interactable = false;
  slider.SetValueWithoutNotify(0.f);

  GameObject& loader = world.CreateGameObject("LoadingManager");
  loader.AddComponent<LoadingManager>().loadingSlider = engine::Handle<engine::Slider>(&slider);
}

// The openers of the views --view names: each shows its view on the home
// screen, which has come up.
using StartViewOpen = engine::Routine (*)(World& world, const MainView& home);

// Contains no wait, but the co_return makes it a coroutine, so that it fits the StartViewOpen
// signature shared with the openers that do wait. When the view or its control centre is missing,
// it ends without opening anything.
engine::Routine OpenHero(World&, const MainView& home) {
  CharacterView* view = home.heroView.Get();
  auto* center = view ? screen::FindControlCenter(*view) : nullptr;
  if (view && center) center->ShowTargetView(*view, false);
  co_return;
}

engine::Routine OpenCollege(World&, const MainView& home) {
  CollegeView* view = home.collegeView.Get();
  auto* center = view ? screen::FindControlCenter(*view) : nullptr;
  if (view && center) center->ShowTargetView(*view, false);
  co_return;
}

// A look at a ten-draw result: drawn by the stage's odds, neither paid nor granted.
engine::Routine OpenDrawResult(World&, const MainView& home) {
  CollegeView* college = home.collegeView.Get();
  DrawView* view = college ? college->drawView.Get() : nullptr;
  auto* center = view ? screen::FindControlCenter(*view) : nullptr;
  // The batch can come back empty, so it is tested together with the view before anything is
  // shown.
  const auto items = DrawBatch(10);
  if (view && center && items) {
    DLog::L("a preview of a ten-draw result: nothing is paid or granted");
    // The college view is shown first, as the draw view belongs to it, and the result is filled in
    // only after the draw view has been shown.
    center->ShowTargetView(*college, false);
    center->ShowTargetView(*view, false);
    view->Init(*items);
  }
  co_return;
}

engine::Routine OpenSkills(World&, const MainView& home) {
  SkillCollectionView* skills = home.skillView.Get();
  auto* center = skills ? screen::FindControlCenter(*skills) : nullptr;
  if (skills && center) center->ShowTargetView(*skills, false);
  co_return;
}

// Over the skill collection: the skill of the first slot, or the first skill owned.
engine::Routine OpenUpgradeSkill(World&, const MainView& home) {
  SkillCollectionView* skills = home.skillView.Get();
  auto* center = skills ? screen::FindControlCenter(*skills) : nullptr;
  if (!skills || !center) co_return;
  center->ShowTargetView(*skills, false);
  UpgradeSkillView* upgrade = skills->upgradeSkillView.Get();
  if (!upgrade) co_return;
  // The slots are read one frame after the collection is shown rather than in the same step, which
  // leaves the view a frame to fill its list.
  co_await engine::NextFrame{};
  const SkillCellList* list = skills->cellList.Get();
  // Here 0 stands for no skill. If the first slot reads 0 and the first owned skill is 1007, the
  // view opens on 1007; with no slot and no owned skill, Init gets 0.
  std::int32_t id = list && !list->EquipSkills().empty() ? Config::SetIntValue(list->EquipSkills().front()) : 0;
  const auto& owned = PlayerDataClass::GetAllSkillsData();
  if (id == 0 && !owned.empty()) id = owned.front().skill_id;
  center->ShowTargetView(*upgrade, false);
  upgrade->Init(id);
}

engine::Routine OpenSelectSkill(World&, const MainView& home) {
  CharacterView* hero = home.heroView.Get();
  SelectSkillView* view = hero ? hero->selectSkillView.Get() : nullptr;
  auto* center = view ? screen::FindControlCenter(*view) : nullptr;
  if (!view || !center) co_return;
  // The selection view is reached through the hero view, so that one is shown first and the
  // selection after it.
  center->ShowTargetView(*hero, false);
  center->ShowTargetView(*view, false);
  view->Init(false);
}

engine::Routine OpenSetting(World& world, const MainView&) {
  // The setting view opens itself, so unlike the openers above this one needs no control centre.
  if (SettingView* view = world.FindObjectOfType<SettingView>(true)) view->Open();
  co_return;
}

engine::Routine OpenAd(World&, const MainView&) {
  AdView::ShowAdView(std::string(AdPositionID::SPACE_REWARD_ADDGOLD), nullptr, nullptr);
  co_return;
}

// Opens the prompt before starting the video for the same ad position, so the prompt is already
// there when the video begins.
engine::Routine OpenAdVideo(World&, const MainView&) {
  AdView::ShowAdView(std::string(AdPositionID::SPACE_REWARD_ADDGOLD), nullptr, nullptr);
  DLog::L("a preview of a rewarded video: nothing is paid");
  SDKManager::PlayRewardVideoAd(std::string(AdPositionID::SPACE_REWARD_ADDGOLD));
  co_return;
}

// The prompt belongs to the shell and not to the home screen, so it may appear later. The ad rows
// use this as their canOpen, which makes StartViewOpener keep waiting until it exists.
bool AdShellUp() { return AdView::Instance() != nullptr; }

struct StartView {
  std::string_view name;         // as --view takes it
  std::string_view note;         // a few words --help says beside the name; empty for most
  StartViewOpen open;            // nullptr: the home screen, which is open anyway
  bool (*canOpen)() = nullptr;   // nullptr: as soon as the home screen is ready
};

// The one list of the views --view may open, in the order --help names them.
const StartView kStartViews[] = {
    {MainView::kObjectName, "", nullptr},
    {CharacterView::kObjectName, "", OpenHero},
    {SkillCollectionView::kObjectName, "", OpenSkills},
    {UpgradeSkillView::kObjectName, "", OpenUpgradeSkill},
    {SelectSkillView::kObjectName, "", OpenSelectSkill},
    {CollegeView::kObjectName, "", OpenCollege},
    {DrawView::kObjectName, "", OpenDrawResult},
    {SettingView::kObjectName, "", OpenSetting},
    {kAdViewName, "", OpenAd, AdShellUp},
    {kAdVideoViewName, "the prompt with its video playing; nothing is paid", OpenAdVideo, AdShellUp},
};

// Matches the whole name exactly. The result points into the static table, so it stays valid for
// the whole run; nullptr means the name is unknown.
const StartView* FindStartView(std::string_view name) {
  for (const StartView& view : kStartViews)
    if (view.name == name) return &view;
  return nullptr;
}

// Opens the view asked for on the command line once the scene has come up
// (the shell's prompt a few frames later, when it exists).
class StartViewOpener : public engine::Component {
 protected:
  void OnStart() override { StartRoutine(Open()); }

 private:
  // Checks once per frame, for up to 120 frames (two seconds at 60 frames a second), until the
  // home screen is ready and the view's own condition holds. After that it gives up and logs an
  // error.
  engine::Routine Open() {
    const std::string name = StartViewName();
    const StartView* view = FindStartView(name);
    // Without a name, or with the home screen's own row, there is nothing to open. An unknown name
    // does not leave here: it fails the test in the loop on each frame and ends in the error
    // below.
    if (name.empty() || (view && !view->open)) co_return;
    for (int frame = 0; frame < 120; ++frame) {
      const MainView* home = GetWorld().FindObjectOfType<MainView>();
      if (home && home->Ready() && view && (!view->canOpen || view->canOpen())) {
        // Waiting for the opener matters for those that span frames, such as OpenUpgradeSkill, and
        // keeps the loop from starting it again.
        co_await view->open(GetWorld(), *home);
        co_return;
      }
      co_await engine::NextFrame{};
    }
    DLog::Error("the view " + name + " did not come up");
  }
};

// Builds the home screen once the shell has read the tables and the save;
// the canvas exists from the start so the shell's prompt finds it.
class StartSceneBuilder : public engine::Component {
 protected:
  // The scene type is set on creation, before the wait in Build, so it is already right while the
  // store is still loading.
  void OnCreate() override {
    if (GameManager::Instance) GameManager::Instance->SetSceneType(SceneType::Main);
  }
  void OnStart() override { StartRoutine(Build()); }

 private:
  engine::Routine Build() {
    // Without a GameManager there is no store to wait for, and the condition holds at once.
    co_await engine::WaitUntil{[] { return !GameManager::Instance || GameManager::Instance->StoreReady(); }};
    // The save must be put back before the home screen is built; otherwise its views would be
    // built from the figures of a trial battle.
    RestoreSaveAfterTrial();
    if (GameObject* canvas = GetWorld().Find("UICanvas")) BuildMainView(GetWorld(), canvas->GetTransform());
    // Added last, so the opener starts looking for the MainView only after it has been built.
    GetGameObject().AddComponent<StartViewOpener>();
  }
};

void BuildStartScene(World& world) {
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  engine::Transform& canvas = MakeCanvas(world, {0.07f, 0.09f, 0.13f, 1.f});
  // The control centre goes on the canvas before any view is built under it, since the openers
  // above do nothing without one.
  canvas.GetGameObject().AddComponent<BaseViewControlCenter>();
  world.CreateGameObject("StartScene").AddComponent<StartSceneBuilder>();
}

// The static lives outside any world, so the name survives scene changes and stays until
// SetStartView replaces it. Setting an empty name withdraws the request.
std::string& PendingView() {
  static std::string name;
  return name;
}

}  // namespace

bool IsStartView(const std::string& name) { return FindStartView(name) != nullptr; }

// Keeps the order of the table, which is the order the help text shows.
std::vector<StartViewListing> StartViewListings() {
  std::vector<StartViewListing> listings;
  for (const StartView& view : kStartViews) listings.push_back({view.name, view.note});
  return listings;
}

void SetStartView(std::string name) { PendingView() = std::move(name); }

std::string StartViewName() { return PendingView(); }

// Ties each scene name to its builder, so this has to run before a scene is loaded by one of these
// names.
void RegisterGameScenes(World& world) {
  world.RegisterScene(kLoadingScene, BuildLoadingScene);
  world.RegisterScene(kStartScene, BuildStartScene);
  world.RegisterScene(kGameScene, BuildGameScene);
}

}  // namespace riftguard
