#pragma once
#include <string>
#include <string_view>

namespace riftguard {

// Resource paths of the game's assets: each kind lives in one folder, and
// every path is built here so that the folders stay in one place.
class PathUtil {
 public:
  static inline const std::string BundleResourcePath = "";  // unused
  static inline const std::string SoundBGMRoot = "Audio/Music/";  // + music name
  static inline const std::string SoundFXRoot = "Audio/Sound/";   // + sound name
  static inline const std::string DeadFxPath = "Prefab/Effect/EnemyDead";  // pooled monster death effect
  static inline const std::string PlantAreaFxPath = "Prefab/Effect/PlantArea";

  // Hero, monster, beast and transformation models.
  static std::string GetModelPath(std::string_view name) { return Join("Prefab/Model/", name); }
  // Battle display templates ("DamageNum", "BloodBar", "CountDown").
  static std::string GetTemplatePath(std::string_view name) { return Join("Prefab/", name); }
  // View templates ("AdUI", "WarnWord", "NewBeeUI").
  static std::string GetViewPath(std::string_view name) { return Join("Prefab/View/", name); }
  static std::string GetCommonEffectPath(std::string_view name) { return Join("Prefab/Effect/Common/", name); }
  static std::string GetSkillEffectPath(std::string_view name) { return Join("Prefab/Effect/Skill/", name); }
  static std::string GetBuffEffectPath(std::string_view name) { return Join("Prefab/Effect/Buff/", name); }
  // Hero head images.
  static std::string GetHeadPath(std::string_view name) { return Join("Texture/Head/", name); }
  static std::string GetSkillIconUIPath(std::string_view name) { return Join("Texture/Skill/", name); }
  // Skill card frames.
  static std::string GetSkillRankUIPath(std::string_view name) { return Join("Texture/UI/Battle/", name); }
  // Skill rank backgrounds and property icons.
  static std::string GetSkillPropertyUIPath(std::string_view name) { return Join("Texture/UI/Character/", name); }
  // Roguelike card backgrounds.
  static std::string GetSkillRankBgUIPath(std::string_view name) { return Join("Texture/UI/Roguelike/", name); }
  static std::string GetSkillRankTipUIPath(std::string_view name) { return Join("Texture/UI/UpgradeSkill/", name); }

 private:
  static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace riftguard
