/*
 * Registers the fonts, the sounds, the guide view and a template that builds the module object. No
 * module object is made here: the stored function does that when it is called with a world and a
 * parent. It adds the components in a fixed order and hands the settings on to the shell, the ad
 * service and the guide.
 */
#include "app/ModuleTemplate.h"

#include "meta/DailyReset.h"

#include "app/ShellLifecycle.h"

#include "services/ads/SDKManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/BGMController.h"
#include "services/audio/GameSounds.h"
#include "services/audio/VibrateManager.h"
#include "engine/core/object/World.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideViewBuilder.h"
#include "services/localization/LanguageManager.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "base/SceneLoader.h"
#include "base/TimerMgr.h"

namespace riftguard {

void RegisterModuleTemplate(engine::ResourceStore& resources, const ShellSettings& settings) {
  LanguageManager::RegisterFonts(resources);
  RegisterGameSounds(resources);
  RegisterGuideViewTemplate(resources);

  // The function holds its own copy of the settings, because it can run after the caller's
  // reference is gone.
  resources.RegisterTemplate(
      std::string(ModuleRoot::kTemplatePath), [settings](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& module = world.CreateGameObject(std::string(ModuleRoot::kObjectName), parent);
        module.AddComponent<ModuleRoot>();
        auto& shell = module.AddComponent<GameManager>();
        shell.languageType = settings.languageType;
        shell.logLevel = settings.logLevel;
        shell.isDebugModel = settings.isDebugModel;
        shell.isSaveData = settings.isSaveData;
        shell.isClearData = settings.isClearData;
        module.AddComponent<ShellLifecycle>();  // right after the shell: it loads the tables the others read
        module.AddComponent<SceneLoader>();
        module.AddComponent<TimerMgr>();
        module.AddComponent<DailyResetClock>();
        // Configure is static and comes before AddComponent, so the ad settings are in place
        // before the component exists.
        SDKManager::Configure(settings.ads);
        module.AddComponent<SDKManager>();
        module.AddComponent<LanguageManager>();
        module.AddComponent<AudioController>();
        module.AddComponent<BGMController>();
        module.AddComponent<VibrateManager>();
        GuideController& guide = module.AddComponent<GuideController>();
        // Both guide values are set after the component is added, as the shell's are above.
        guide.enabledBySettings = settings.isOpenGuide;
        guide.startAt = settings.guideStart;
        return module;
      });
}

}  // namespace riftguard
