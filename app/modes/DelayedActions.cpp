/*
 * Puts off an action until the game has run for some frames. Each function creates an object whose
 * component counts frames in Update, acts once and then destroys its own object. The objects are
 * kept across scene loads because they are made before the scene they wait for is up.
 */
#include "app/modes/DelayedActions.h"

#include "engine/core/object/World.h"
#include "services/localization/LanguageManager.h"
#include "views/battle_ui/ScreensGallery.h"

namespace riftguard {
namespace {

class GalleryPageOpener : public engine::Component {
 public:
  int page = 0;  // 0-based

 protected:
  void Update() override {
    if (GetWorld().ActiveScene().Name() != kScreensGalleryScene) return;
    // The gallery waits for the save before it builds; half a second is plenty.
    if (++m_frames < 30) return;
    ShowScreensGalleryPage(GetWorld(), page);
    GetWorld().Destroy(GetGameObject());
  }

 private:
  int m_frames = 0;
};

class LanguageSwitchLater : public engine::Component {
 public:
  LanguageType language = LanguageType::EN;

 protected:
  void Update() override {
    // The count goes up before the manager is tested, so from frame 60 on the switch happens as
    // soon as a manager exists.
    if (++m_frames < 60 || !LanguageManager::Instance) return;
    LanguageManager::Instance->SwitchLanguage(language);
    GetWorld().Destroy(GetGameObject());
  }

 private:
  int m_frames = 0;
};

}  // namespace

void OpenGalleryPageLater(engine::World& world, int page) {
  engine::GameObject& opener = world.CreateGameObject("GalleryPageOpener");
  opener.AddComponent<GalleryPageOpener>().page = page;
  world.KeepAcrossLoads(opener);
}

void SwitchLanguageLater(engine::World& world, LanguageType language) {
  engine::GameObject& later = world.CreateGameObject("LanguageSwitchLater");
  later.AddComponent<LanguageSwitchLater>().language = language;
  world.KeepAcrossLoads(later);
}

}  // namespace riftguard
