#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace riftguard {

class GameController;
class SkillUI;

// Shows what the battle writes into its HUD values: the hero's bars, the
// wave and experience counters, the wave countdown with its double-tap hint,
// the relive countdown, the time speed signs, the big move panel and the
// skill panel. The battle never touches these widgets itself, so headless
// runs need none of them.
class BattleHudView : public engine::Component {
 public:
  engine::Handle<GameController> controller;
  engine::Handle<engine::Slider> hpSlider, mpSlider, angerSlider;
  engine::Handle<engine::Text> hpText, mpText, angerText, waveText, xpText, rebirthText;
  engine::Handle<engine::Text> portraitInitial, portraitName;  // the current hero's
  engine::Handle<engine::Image> countDownImg;
  engine::Handle<engine::Image> rebirthDial;  // the share of the relive wait still to go
  engine::Handle<engine::Button> bigMoveBtn;
  engine::Handle<engine::GameObject> bigMoveKeyHint;
  engine::Handle<engine::Text> stageText, goldText;
  // Covers the big move while the hero is down, with the seconds to the revive.
  engine::Handle<engine::GameObject> bigMoveDownVeil;
  engine::Handle<engine::Text> bigMoveDownText;
  engine::Handle<engine::GameObject> countDownParent, doubleClickObj, rebirthParent, angerMaxBg, bigMovePanel,
      skillPanel, timeSpeedBtn, oneSpeedObj, twoSpeedObj;
  // The equipped-skill buttons, laid out for the hero's skills at start.
  std::vector<engine::Handle<SkillUI>> skillUIs;

 protected:
  void OnStart() override;
  void LateUpdate() override;

 private:
  void InitSkillButtons(GameController& c);
  void ShowHeroDown(const GameController& c);
};

}  // namespace riftguard
