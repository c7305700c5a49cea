/*
 * Builds a battle with its HUD and screens and lets numbered buttons open one screen at a time.
 * The registered scene function only creates a starter object, whose routine waits for the stored
 * data, registers the templates and then builds the battle, the HUD and the gallery in that order.
 * The page component on the gallery's canvas keeps the built screens, and both the buttons and
 * ShowScreensGalleryPage end in its Show.
 */
#include "views/battle_ui/ScreensGallery.h"

#include <array>
#include <string>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "views/battle_ui/BattleHudBuilder.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "views/battle_ui/BattleUiTemplates.h"
#include "combat/BattleTemplates.h"
#include "data/save/PlayerDataClass.h"
#include "views/screens/BattleScreens.h"
#include "views/screens/GameOverView.h"
#include "views/screens/ReliveOfferView.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "views/screens/TipsView.h"
#include "base/GameHost.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "base/UiLayout.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

// What the pages act on; lives on the gallery's canvas.
class ScreensGalleryPages : public engine::Component {
 public:
  BattleScreens screens;
  engine::Handle<BaseView> cards;
  engine::Handle<BaseViewControlCenter> center;

  // Does nothing until a controller and the view centre exist. The previous page is closed before
  // the pauses are released, so the new page starts from a running battle and sets up its own
  // hold.
  void Show(int page) {
    GameController* battle = GameController::Instance();
    BaseViewControlCenter* c = center.Get();
    if (!battle || !c) return;
    while (c->currentView.Get()) c->Back(true);  // one page at a time
    battle->ReleaseAllPauses();
    switch (page) {
      // The empty callbacks mean that a choice made here, like the answer to the relive offer
      // below, has no further effect.
      case 0: screens.roguelike->ShowDetail([] {}); break;
      case 1: screens.relive->ShowOffer([](bool) {}); break;
      case 2:
      case 3:
        // The payout is put on the controller before the result opens: page 2 gets sample amounts,
        // page 3 a default one, which also clears what page 2 left.
        battle->payout = page == 2 ? VictoryPayout{150, true, 300} : VictoryPayout{};
        screens.result->ShowDetail(page == 2);
        break;
      case 4:
        if (BaseView* view = cards.Get()) c->ShowTargetView(*view, false);
        break;
      // Takes page 5 and also any number outside the range.
      default: TipsView::ShowTipsView(screen::LocalText(850)); break;
    }
  }
};

BaseView& BuildCardsPage(engine::World& world, engine::Transform& parent) {
  engine::RectTransform& root = ui::Fill(world, "CardsPage", parent);
  screen::Dimmer(world, root);
  screen::AddViewTweens(root.GetGameObject(), nullptr);
  // One skill of each rank, across the three properties.
  const std::array<std::int32_t, 4> details = {1001, 1020, 1032, 1045};
  for (std::size_t i = 0; i < details.size(); ++i) {
    // Two columns and two rows: the cards land at (-320, 250), (320, 250), (-320, -90) and (320,
    // -90).
    const glm::vec2 at{(i % 2 == 0 ? -1.f : 1.f) * 320.f, i < 2 ? 250.f : -90.f};
    BuildSkillDetailCard(world, root, at).InitBySkillData(details[i], 0);
  }
  auto& view = root.GetGameObject().AddComponent<BaseView>();
  screen::PrimeHidden(view);
  return view;
}

void BuildGalleryScreens(engine::World& world, GameController& controller) {
  // Two canvases are made: the views sort at 10 and the page bar at 100, so the buttons stay
  // reachable while a view covers the screen.
  engine::GameObject& canvasObject = world.CreateGameObjectWith<engine::RectTransform>("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  canvas.sortingOrder = 10;  // over the HUD
  auto& center = canvasObject.AddComponent<BaseViewControlCenter>();
  static_cast<engine::RectTransform&>(canvasObject.GetTransform()).SetSizeDelta(kReferenceResolution);

  auto& pages = canvasObject.AddComponent<ScreensGalleryPages>();
  pages.screens = BuildBattleScreens(world, canvasObject.GetTransform(), controller);
  pages.cards = engine::Handle<BaseView>(&BuildCardsPage(world, canvasObject.GetTransform()));
  pages.center = engine::Handle<BaseViewControlCenter>(&center);

  // The page buttons sit on a canvas of their own, above the views.
  engine::GameObject& barObject = world.CreateGameObjectWith<engine::RectTransform>("GalleryBar");
  auto& bar = barObject.AddComponent<engine::Canvas>();
  bar.referenceResolution = kReferenceResolution;
  bar.matchWidthOrHeight = kMatchWidthOrHeight;
  bar.sortingOrder = 100;
  // The listeners hold a handle instead of a reference, so a press after the pages are gone finds
  // null and does nothing.
  const engine::Handle<ScreensGalleryPages> handle(&pages);
  for (int page = 0; page < kScreensGalleryPages; ++page) {
    // Each button is 60 wide at a step of 70, so they start at 16, 86 and so on up to 366 with
    // gaps of 10. Names and labels count from 1, while Show gets the page counted from 0.
    engine::Button& button =
        screen::Button(world, "Page" + std::to_string(page + 1), barObject.GetTransform(), {0.f, 0.f},
                       {16.f + 70.f * static_cast<float>(page), 16.f}, {60.f, 60.f}, std::to_string(page + 1), 30,
                       screen::kNeutral);
    button.AddListener([handle, page] {
      if (ScreensGalleryPages* p = handle.Get()) p->Show(page);
    });
  }
}

// Waits for the shell's tables and save like the battle scene, then builds
// the battle, its HUD and the screens.
class ScreensGalleryStarter : public engine::Component {
 protected:
  void OnStart() override { StartRoutine(Build()); }

 private:
  engine::Routine Build() {
    // With no GameManager there is no store to wait for, so the build goes on at once.
    co_await engine::WaitUntil{[] { return !GameManager::Instance || GameManager::Instance->StoreReady(); }};
    PlayerDataClass::Singleton().settings.isSaveData = false;  // a look, not a game
    // Both sets of templates are registered before the battle and HUD are built, so they are there
    // for whatever asks for them.
    RegisterBattleTemplates(GameHost::Resources());
    RegisterBattleUiTemplates(GameHost::Resources());  // bars, countdown and numbers, as in a battle
    engine::World& world = GetWorld();
    // The HUD and the screens are both tied to this controller, so the battle has to be built
    // first.
    GameController& controller = BuildBattleScene(world);
    BuildBattleHud(world, controller);
    BuildGalleryScreens(world, controller);
  }
};

void BuildScreensGallery(engine::World& world) {
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  // The work sits in a component because building must wait over several frames, which a plain
  // scene function cannot do.
  world.CreateGameObject("ScreensGalleryStarter").AddComponent<ScreensGalleryStarter>();
}

}  // namespace

void RegisterScreensGallery(engine::World& world) { world.RegisterScene(kScreensGalleryScene, BuildScreensGallery); }

void ShowScreensGalleryPage(engine::World& world, int page) {
  // Finds no pages, and so does nothing, in another scene or while the starter is still waiting.
  if (auto* pages = world.FindObjectOfType<ScreensGalleryPages>()) pages->Show(page);
}

}  // namespace riftguard
