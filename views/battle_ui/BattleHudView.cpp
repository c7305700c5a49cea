/*
 * Feeds the HUD widgets from the battle's state, in one direction only. At start it fills in the
 * portrait and stage line and hands the skill buttons their skills; after that, each late update
 * copies the controller's `hud` values across and adds the gold from the save and the state of a
 * fallen hero. Widgets are reached through handles, and one that resolves to null is skipped, so a
 * partly wired HUD still works.
 */
#include "views/battle_ui/BattleHudView.h"

#include <algorithm>
#include <cmath>

#include "combat/GameController.h"
#include "views/battle_ui/SkillButtonBuilder.h"
#include "views/battle_ui/SkillUI.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr std::int32_t kStageTextId = 427;

// Switches the object only when its state differs, so this can be called every frame without
// toggling anything.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
void Write(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get(); t && t->text != text) t->text = text;
}
// Sets the value without notifying, so mirroring the battle's numbers does not look like a change
// made on the slider.
void Write(const engine::Handle<engine::Slider>& slider, float value) {
  if (engine::Slider* s = slider.Get(); s && s->Value() != value) s->SetValueWithoutNotify(value);
}

}  // namespace

void BattleHudView::OnStart() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  // A hero id without a table row gives an empty name; the portrait then shows "?" and SkillSign
  // is never called with an empty string.
  const HeroData* hero = TableDataClassCode::HeroDataTable().Find(heroId);
  const std::string name = hero ? LanguageManager::GetLanguage(hero->Name) : std::string();
  Write(portraitInitial, name.empty() ? "?" : SkillSign(name));
  Write(portraitName, name);
  if (GameController* c = controller.Get()) {
    constexpr std::int32_t kEndlessRiftTextId = 960;
    Write(stageText, c->endless ? LanguageManager::GetLanguage(kEndlessRiftTextId)
                                : LanguageManager::GetLanguage(kStageTextId) + " " + std::to_string(c->levels));
    InitSkillButtons(*c);
  }
}

// Button i shows the hero's skill i + 3 at the column position the battle
// laid out; the others hide.
void BattleHudView::InitSkillButtons(GameController& c) {
  // Without a hero the count is 0, so every button hides and `hero` is not dereferenced below.
  Hero* hero = c.hero.Get();
  const std::size_t count = hero ? hero->Skills.size() : 0;
  const std::vector<glm::vec2>& positions = c.hud.skillButtonPositions;
  for (std::size_t i = 0; i < skillUIs.size(); ++i) {
    SkillUI* button = skillUIs[i].Get();
    if (!button) continue;
    const std::size_t index = i + Hero::kFirstEquippedIndex;
    // The bounds checks come first, so neither list is read past its end. With five skills, only
    // indices 3 and 4 pass, which are buttons 0 and 1, and each also needs a position and a
    // non-null skill.
    const bool shown = index < count && i < positions.size() && hero->Skills[index];
    button->GetGameObject().SetActive(shown);
    if (!shown) continue;
    auto& rect = static_cast<engine::RectTransform&>(button->GetTransform());
    rect.SetAnchoredPosition(positions[i]);
    button->Init(hero->Skills[index], static_cast<std::int32_t>(index));
    // Set only once a button is really shown; with none, the flag keeps its earlier value.
    c.skillButtonsPay = true;
  }
}

void BattleHudView::LateUpdate() {
  GameController* c = controller.Get();
  if (!c) return;
  const BattleHud& hud = c->hud;
  Write(hpSlider, hud.hpSlider);
  Write(mpSlider, hud.mpSlider);
  Write(angerSlider, hud.angerSlider);
  Write(hpText, hud.hpText);
  Write(mpText, hud.mpText);
  Write(angerText, hud.angerText);
  Write(waveText, hud.waveText);
  Write(xpText, hud.xpText);
  Write(rebirthText, hud.rebirthText);
  Show(rebirthParent, hud.rebirthShown);
  Show(countDownParent, hud.countDownShown);
  if (engine::Image* img = countDownImg.Get()) img->SetFillAmount(hud.countDownFill);
  Show(doubleClickObj, hud.doubleClickShown);
  // One flag drives both the background and the panel, so they appear and vanish together.
  Show(angerMaxBg, hud.angerMaxShown);
  Show(bigMovePanel, hud.angerMaxShown);
  Show(skillPanel, hud.skillPanelShown);
  Show(timeSpeedBtn, hud.timeSpeedBtnShown);
  Show(oneSpeedObj, hud.oneSpeedShown);
  Show(twoSpeedObj, hud.twoSpeedShown);
  Write(goldText, std::to_string(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold)));
  ShowHeroDown(*c);
}

// A dead hero cannot fire the big move: greyed, counting down to the revive.
void BattleHudView::ShowHeroDown(const GameController& c) {
  // A missing hero counts as standing: the veil hides and the button stays usable.
  const Hero* hero = c.hero.Get();
  const bool down = hero && hero->IsDead();
  Show(bigMoveDownVeil, down);
  if (engine::Button* button = bigMoveBtn.Get()) button->interactable = !down;
  if (!down) return;
  // Rounded up, so 2.3 s left reads 3, and a negative rest reads 0. For the dial, rebirthTime 4,
  // rtime 0.5 and reliveTime 10 give (4 - 0.5) / 10 = 0.35; a reliveTime of 0 is skipped, as it
  // would divide by zero.
  Write(bigMoveDownText, std::to_string(static_cast<int>(std::ceil(std::max(hero->rebirthTime, 0.f)))));
  // The battle counts whole seconds; the dial runs smoothly between them.
  if (engine::Image* dial = rebirthDial.Get(); dial && hero->reliveTime > 0)
    dial->SetFillAmount((hero->rebirthTime - hero->rtime) / static_cast<float>(hero->reliveTime));
}

}  // namespace riftguard
