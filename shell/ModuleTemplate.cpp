/*
 * Registers fonts, sounds and the recipe for the module object. The recipe runs later, when
 * ModuleRoot::Singleton instantiates the template, and adds the shell's components in a fixed
 * order with ModuleRoot first.
 */
#include "shell/ModuleTemplate.h"

#include "ads/SDKManager.h"
#include "audio/AudioController.h"
#include "audio/BGMController.h"
#include "audio/GameSounds.h"
#include "audio/VibrateManager.h"
#include "engine/core/object/World.h"
#include "localization/LanguageManager.h"
#include "shell/GameManager.h"
#include "shell/ModuleRoot.h"
#include "shell/SceneLoader.h"
#include "shell/TimerMgr.h"

namespace riftguard {

void RegisterModuleTemplate(engine::ResourceStore& resources, const ShellSettings& settings) {
  LanguageManager::RegisterFonts(resources);
  RegisterGameSounds(resources);

  // The settings are captured by value because the builder outlives this call and the caller's
  // reference.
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
        module.AddComponent<SceneLoader>();
        module.AddComponent<TimerMgr>();
        // The ad settings go in before the component is added, so they are already in place when
        // SDKManager is created.
        SDKManager::Configure(settings.ads);
        module.AddComponent<SDKManager>();
        module.AddComponent<LanguageManager>();
        module.AddComponent<AudioController>();
        module.AddComponent<BGMController>();
        module.AddComponent<VibrateManager>();
        return module;
      });
}

}  // namespace riftguard
