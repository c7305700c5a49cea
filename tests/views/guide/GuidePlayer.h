#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include <glm/vec2.hpp>

#include "app/AutoPlayer.h"
#include "combat/GameController.h"
#include "engine/core/input/PlatformEvent.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideView.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/AdView.h"
#include "views/screens/DrawView.h"
#include "views/screens/GameOverView.h"
#include "views/screens/MainView.h"
#include "views/screens/ReliveOfferView.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "tests/views/guide/GuideStepWatch.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/Taps.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard::testing {

// The screen's shape in points and the language of the texts.
struct GuideLook {
  glm::vec2 screen{1280.f, 720.f};
  LanguageType language = LanguageType::CN;
};

// The program from its main scene on a fresh save, with the tutorial on,
// and a player whose fingers follow the guide: it taps where the guide's
// button lies and drags from the finger to the destination.
class GuidePlayer {
 public:
  using SaveEdit = std::function<void(nlohmann::json& save)>;
  using Look = GuideLook;
  // Frames a step shows before the player answers it.
  static constexpr int kReadFrames = 20;
  static engine::HeadlessConfig ConfigFor(const Look& look) {
    engine::HeadlessConfig config = HeadlessApp::FixedStart();
    config.screenSize = look.screen;
    return config;
  }

  // `edit` changes the packaged default save before the first launch.
  explicit GuidePlayer(const std::string& name, const SaveEdit& edit = {}, const Look& look = Look())
      : app("assets", name, ConfigFor(look), /*draw=*/false) {
    if (edit) {
      std::ifstream in("assets/PLAYER_DATA.txt");
      nlohmann::json save = nlohmann::json::parse(in);
      edit(save);
      std::filesystem::create_directories(app.DataDir());
      std::ofstream(app.DataDir() / "PLAYER_DATA.txt") << save.dump(2);
    }
    ShellSettings settings;
    settings.languageType = look.language;
    Start(settings);
  }
  ~GuidePlayer() { ModelController::SetAnimData(nullptr); }

  void Start(ShellSettings settings = {}) {
    RegisterModuleTemplate(app.App().Resources(), settings);
    RegisterGameScenes(app.World());
    engine::GameObject& watcher = app.World().CreateGameObject("GuideStepWatch");
    watch = engine::Handle<GuideStepWatch>(&watcher.AddComponent<GuideStepWatch>());
    app.World().KeepAcrossLoads(watcher);
    app.World().LoadSceneAsync(kStartScene);
    for (int frame = 0; frame < 60 && !(Home() && Home()->Ready()); ++frame) app.Frames(1);
  }

  MainView* Home() { return app.World().FindObjectOfType<MainView>(); }
  static GuideController* Controller() { return GuideController::Instance(); }
  static GuideView* Overlay() { return Controller() ? Controller()->View() : nullptr; }
  static std::int32_t SavedGuide() { return PlayerDataClass::GetValueByKey<std::int32_t>(S::guide_id); }
  // The step on screen as "guide_step", or "" while none shows.
  static std::string Showing() {
    GuideView* view = Overlay();
    if (!view || !view->IsShowing() || !view->Row()) return "";
    return std::to_string(view->Row()->Id) + "_" + std::to_string(view->Row()->Step);
  }
  // Plays frame by frame until the step shows, for at most `frames`.
  bool WaitForStep(const std::string& step, int frames = 600) {
    for (int i = 0; i < frames && Showing() != step; ++i) app.Frames(1);
    return Showing() == step;
  }

  glm::vec2 ToScreen(glm::vec2 canvasPoint) {
    const engine::Canvas* canvas = Overlay()->GetGameObject().GetComponentInParent<engine::Canvas>();
    return canvasPoint * canvas->ScaleFactor(app.Platform().ScreenSize());
  }
  void Touch(engine::PlatformEventKind kind, glm::vec2 screen) {
    app.Platform().Push(engine::PlatformEvent::TouchEvent(kind, 0, screen));
    app.Frames(1);
  }
  void TapAt(glm::vec2 canvasPoint) {
    const glm::vec2 at = ToScreen(canvasPoint);
    Touch(engine::PlatformEventKind::TouchDown, at);
    Touch(engine::PlatformEventKind::TouchUp, at);
  }
  void DragBetween(glm::vec2 fromCanvas, glm::vec2 toCanvas, int steps = 12) {
    const glm::vec2 from = ToScreen(fromCanvas), to = ToScreen(toCanvas);
    Touch(engine::PlatformEventKind::TouchDown, from);
    for (int i = 1; i <= steps; ++i)
      Touch(engine::PlatformEventKind::TouchMove, from + (to - from) * (static_cast<float>(i) / steps));
    Touch(engine::PlatformEventKind::TouchUp, to);
  }

  // Does what the step on screen asks, as a player following the finger.
  void Follow() {
    GuideView* view = Overlay();
    if (view->DragDestination()) {
      DragBetween(view->FingerPoint(), *view->DragDestination());
    } else if (view->WantsDoubleTap()) {
      TapAt(view->FingerPoint());
      TapAt(view->FingerPoint());
      app.Frames(1);
    } else {
      TapAt(view->TapPoint());
    }
  }

  // Plays until the saved guide passes `guide` (or the frames run out),
  // following every step and passing the choices between waves that the
  // guide does not cover. Returns the steps followed, in order.
  std::vector<std::string> PlayUntilSaved(std::int32_t guide, int maxFrames = 60 * 900,
                                          const std::string& stopAtStep = "") {
    std::vector<std::string> followed;
    int shownFor = 0;
    for (int frame = 0; frame < maxFrames && SavedGuide() <= guide; ++frame) {
      const std::string step = Showing();
      if (!step.empty()) {
        if (step == stopAtStep) return followed;
        if (followed.empty() || followed.back() != step) {
          followed.push_back(step);
          shownFor = 0;
        }
        // The player reads the line (it has popped up) before answering,
        // which gives the watch a settled step to look at.
        if (++shownFor < kReadFrames) {
          app.Frames(1);
          continue;
        }
        Follow();
        continue;
      }
      auto* choice = app.World().FindObjectOfType<SelectedRogueLikeView>();
      if (testing::Showing(choice) && Overlay() && Overlay()->Row() && Overlay()->Row()->ViewName != "SelectedRogueLikeUI") {
        if (engine::Button* next = testing::ButtonIn(*choice, "ContinueButton"); next && next->IsInteractable()) {
          TapButton(app, *next);
          app.Frames(20);
          continue;
        }
      }
      // A battle that no step is about (the stages before the gold mine's
      // guide): the automatic player fights it through the same controls.
      if (GameController* battle = GameController::Instance();
          battle && !battle->GetGameObject().GetComponent<AutoPlayer>() && Overlay() && Overlay()->Row() &&
          !IsBattleView(Overlay()->Row()->ViewName))
        battle->GetGameObject().AddComponent<AutoPlayer>();
      // The player's own taps where the guide leaves the battle's views to it.
      if (!Overlay() || !Overlay()->IsShowing()) {
        if (AdView* prompt = AdView::Instance(); prompt && prompt->IsOpen() && testing::Showing(prompt))
          if (engine::Button* close = prompt->closeBtn.Get(); close && close->IsInteractable() &&
                                                             close->GetGameObject().ActiveInHierarchy()) {
            TapButton(app, *close);  // no video, thanks
            app.Frames(20);
            continue;
          }
        auto* result = app.World().FindObjectOfType<GameOverView>();
        if (testing::Showing(result) && result->viewState == ViewState::Idle)
          if (engine::Button* next = testing::ButtonIn(*result, "ContinueBtn"); next && next->IsInteractable()) {
            TapButton(app, *next);
            app.Frames(20);
            continue;
          }
        auto* drawn = app.World().FindObjectOfType<DrawView>();
        if (testing::Showing(drawn) && drawn->viewState == ViewState::Idle)
          if (engine::Button* close = testing::ButtonIn(*drawn, "DrawCloseBtn"); close && close->IsInteractable()) {
            TapButton(app, *close);
            app.Frames(20);
            continue;
          }
        // Back from the skill screens to the hero screen the guide waits for.
        for (const char* close : {"UpgradeSkillCloseBtn", "SkillCloseBtn"}) {
          engine::Transform* at = app.World().Find("UICanvas") ? app.World().Find("UICanvas")->GetTransform().FindDescendant(close) : nullptr;
          engine::Button* button = at ? at->GetGameObject().GetComponent<engine::Button>() : nullptr;
          const BaseView* owner = button ? button->GetGameObject().GetComponentInParent<BaseView>() : nullptr;
          if (button && owner && owner->viewState == ViewState::Idle && button->IsInteractable() &&
              Overlay() && Overlay()->Row() && Overlay()->Row()->ViewName == "HeroUI") {
            TapButton(app, *button);
            app.Frames(30);
            goto next_frame;
          }
        }
        // A guide that waits for a later stage: the player fights the next one.
        if (Overlay() && Overlay()->Row() && Overlay()->Row()->Type == 5 && Home() && Home()->Ready())
          if (engine::Button* challenge = Home()->challengeBtn.Get(); challenge && challenge->IsInteractable() &&
                                                                       CurrentViewIs("MainUI")) {
            TapButton(app, *challenge);
            app.Frames(30);
            continue;
          }
        auto* relive = app.World().FindObjectOfType<ReliveOfferView>();
        if (testing::Showing(relive))
          if (engine::Button* no = testing::ButtonIn(*relive, "GiveUpButton"); no && no->IsInteractable()) {
            TapButton(app, *no);
            app.Frames(20);
            continue;
          }
      }
      app.Frames(1);
    next_frame:;
    }
    return followed;
  }

  // The views of the battle scene that guide steps name (empty: the field).
  static bool IsBattleView(const std::string& name) {
    return name.empty() || name == "SelectedRogueLikeUI" || name == "GameOverUI";
  }

  bool CurrentViewIs(const char* name) {
    engine::GameObject* canvas = app.World().Find("UICanvas");
    const auto* center = canvas ? canvas->GetComponent<BaseViewControlCenter>() : nullptr;
    const BaseView* front = center ? center->currentView.Get() : nullptr;
    return front && front->GetGameObject().Name() == name && front->viewState == ViewState::Idle;
  }

  HeadlessApp app;
  engine::Handle<GuideStepWatch> watch;
};

}  // namespace riftguard::testing
