#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace riftguard {

// What the battle HUD shows, as the battle writes it; the visible HUD draws
// these values, headless runs and tests read them.
struct BattleHud {
  float hpSlider = 0.f;
  std::string hpText;
  float mpSlider = 0.f;
  std::string mpText;
  float angerSlider = 0.f;
  std::string angerText;
  bool angerMaxShown = false;  // the full-anger background, effect and big move panel
  std::string waveText;
  std::string xpText;
  std::string rebirthText;
  bool rebirthShown = false;
  float countDownFill = 0.f;
  bool countDownShown = false;
  bool doubleClickShown = false;
  bool skillPanelShown = true;    // hidden while the hero is transformed
  bool skillButtonsShown = true;  // hidden while a skill is aimed
  bool timeSpeedBtnShown = false;
  bool oneSpeedShown = true;
  bool twoSpeedShown = false;
  bool deathScreen = false;
  float musicPitch = 1.f;
  std::vector<glm::vec2> skillButtonPositions;  // of the equipped skills, in order
};

}  // namespace riftguard
