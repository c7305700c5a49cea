/*
 * Fills the hero widgets from the tables and the saved player data, and sells the next level.
 * InitView picks the current hero and stores its table row; InitHeroProperty needs that row, and
 * sets the price that UpgradeHeroClick later checks and charges. A change to the heroes data comes
 * back through OnPropertyChanged and redraws the level's figures, while a change to the skills
 * data refreshes only the piece hints.
 */
#include "views/screens/HeroPanel.h"

#include "views/kit/IconTile.h"
#include <charconv>
#include <string>

#include "services/audio/AudioController.h"
#include "services/audio/SoundType.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/GoldListener.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/TipsView.h"
#include "base/Config.h"
#include "base/GoldMath.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {
namespace {


// Reads the leading digits of a table's id text: "1203" gives 1203, while empty, non-numeric or
// overflowing text gives 0, which callers treat as no skill.
std::int32_t ParseId(const std::string& text) {
  std::int32_t id = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc{} ? id : 0;
}

void SetText(engine::Handle<engine::Text>& handle, const std::string& text) {
  if (engine::Text* label = handle.Get()) label->text = text;
}

// The gain is the difference to the next level: 120 now and 150 next shows "+30". It is blank
// without a next level, and also when the figure stays the same or falls.
void ShowFigure(HeroPanel::Figure& figure, std::int32_t value, const HeroLevel* next, std::int32_t nextValue) {
  SetText(figure.value, std::to_string(value));
  const std::int32_t gain = next ? nextValue - value : 0;
  SetText(figure.gain, gain > 0 ? "+" + std::to_string(gain) : "");
}

void RefreshPieceHint(std::int32_t skillId, engine::Handle<engine::GameObject>& panel) {
  // An empty slot, a skill not owned or one missing from the table returns early and leaves the
  // panel as it was.
  if (skillId == 0) return;
  const SkillsData* owned = PlayerDataClass::GetOneSkillsData(skillId);
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillId);
  if (!owned || !skill) return;
  const SkillRank* rank = TableDataClassCode::SkillRankTable().Find(TableKey(skill->Rank, owned->skill_level));
  // Without a rank row for the skill's present level there is no piece count to reach, so the hint
  // is hidden.
  if (engine::GameObject* object = panel.Get())
    object->SetActive(rank && owned->piece_count >= rank->UpgradeNeedDebris);
}

}  // namespace

void ShowSkillIcon(HeroPanel::SkillIcon& slot, std::int32_t skillId) {
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillId);
  if (!skill) return;
  const std::string letter = screen::FirstCharacter(screen::LocalText(skill->Name));
  // A slot with an IconTile lets it draw everything; the tint and letter below serve slots that
  // have none.
  if (IconTile* picture = slot.picture.Get()) {
    picture->Show({skill->Icon, skill->Rank, skill->Property, letter});
    return;
  }
  if (engine::Image* tile = slot.tile.Get()) tile->color = PropertyColor(skill->Property);
  SetText(slot.glyph, letter);
}

std::string HeroPanel::PropertyName() const { return std::string(S::heros); }

void HeroPanel::OnStart() {
  if (engine::Button* button = upgradeBtn.Get()) m_upgradeToken = BindClick(*button, *this, &HeroPanel::OnUpgradeClick);
  InitView();
  if (engine::GameObject* animation = upgradeAnimation.Get()) animation->SetActive(false);
  // The base class follows the one key PropertyName returns, so the skills data needs a listener
  // of its own. OnDestroy must remove it with the same key and binding.
  PlayerDataClass::Singleton().AddListener(S::skills, PlayerDataCallback::Bind<&HeroPanel::RefreshPieceHints>(this));
  BasePlayerDataListener::OnStart();
}

void HeroPanel::OnDestroy() {
  if (engine::Button* button = upgradeBtn.Get()) button->RemoveListener(m_upgradeToken);
  PlayerDataClass::Singleton().RemoveListener(S::skills, PlayerDataCallback::Bind<&HeroPanel::RefreshPieceHints>(this));
  BasePlayerDataListener::OnDestroy();
}

void HeroPanel::InitView() {
  curHeroID = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HeroData* hero = TableDataClassCode::HeroDataTable().Find(curHeroID);
  // The row is copied, or cleared for an unknown hero, so that InitHeroProperty never combines
  // this hero's id with the previous hero's row.
  heroTableData = hero ? std::optional<HeroData>(*hero) : std::nullopt;
  if (!hero) return;
  const std::string name = screen::LocalText(hero->Name);
  SetText(nameText, name);
  SetText(icon.glyph, screen::FirstCharacter(name));
  if (const HerosData* record = PlayerDataClass::GetOneHerosData(curHeroID)) InitHeroProperty(*record);
  const std::int32_t normalAttack = ParseId(hero->InitNormalAttack);
  ShowSkillIcon(normalSkillIcon, normalAttack);
  if (UISkill* card = normalSkillDetail.Get()) card->InitBySkillData(normalAttack, 0);
  SetText(passiveSkillUnlockLvText, Util::FormatText(screen::LocalText(Config::LevelLangID),
                                                      {std::to_string(Config::PassiveSkillUnlockLevel)}));
}

void HeroPanel::OnPropertyChanged(PlayerData&) {
  // The hero is still the one InitView last stored; switching to another hero takes a new InitView
  // call.
  if (const HerosData* record = PlayerDataClass::GetOneHerosData(curHeroID)) InitHeroProperty(*record);
}

void HeroPanel::InitHeroProperty(const HerosData& record) {
  if (!heroTableData) return;
  const std::int32_t level = record.hero_level;
  const HeroLevel* row = TableDataClassCode::HeroLevelTable().Find(TableKey(curHeroID, level));
  const HeroRank* rank = TableDataClassCode::HeroRankTable().Find(TableKey(heroTableData->Rank, level));
  // Level rows are keyed by hero and level, so the next level exists only if its own row does. At
  // the last level this is null, which clears the gains and the price.
  const HeroLevel* next = TableDataClassCode::HeroLevelTable().Find(TableKey(curHeroID, level + 1));
  SetText(lvText, std::to_string(level));
  // Without a next level row there is nothing to buy, whatever the price says.
  upgradeNeedGold = rank && next ? rank->UpgradeNeedGold : 0;
  if (engine::Button* button = upgradeBtn.Get()) button->interactable = upgradeNeedGold > 0;
  SetText(upgradeRequiredGoldText,
          upgradeNeedGold > 0 ? std::to_string(upgradeNeedGold) : screen::LocalText(text::kMaxLevel));
  // If the present level has no row, the six figures keep their last text.
  if (row) {
    ShowFigure(hp, row->Hp, next, next ? next->Hp : 0);
    ShowFigure(mp, row->Energy, next, next ? next->Energy : 0);
    ShowFigure(hpRecovery, row->HpRecover, next, next ? next->HpRecover : 0);
    ShowFigure(mpRecovery, row->EnergyRecover, next, next ? next->EnergyRecover : 0);
    ShowFigure(basicDamage, row->Damage, next, next ? next->Damage : 0);
    ShowFigure(rebirth, row->ReliveTime, next, next ? next->ReliveTime : 0);
  }
  // A record without a big move of its own, stored as 0, shows the hero's default from the table.
  const std::int32_t bigMove = record.bigmove_skill != 0 ? record.bigmove_skill : ParseId(heroTableData->InitSuperSkill);
  ShowSkillIcon(bigMoveSkillIcon, bigMove);
  // Only a passive the hero carries and owns shows: the table's default is
  // no gift, it is won in the college like any other.
  const std::int32_t passive = record.passive_skill;
  const bool carried = passive != 0 && PlayerDataClass::IfContainsSkillData(passive) &&
                       TableDataClassCode::SkillDataTable().Contains(passive);
  if (carried) ShowSkillIcon(passiveSkillIcon, passive);
  const bool unlocked = level >= Config::PassiveSkillUnlockLevel;
  // Exactly one of the three states applies: locked below the unlock level, the icon when a
  // passive is carried, or the empty panel when the slot is open without one.
  if (engine::Image* tile = passiveSkillIcon.tile.Get()) tile->GetGameObject().SetActive(unlocked && carried);
  if (engine::GameObject* empty = passiveSkillEmptyPanel.Get()) empty->SetActive(unlocked && !carried);
  if (engine::GameObject* lock = passiveSkillLockPanel.Get()) lock->SetActive(!unlocked);
  if (engine::Button* button = passiveSkillBtn.Get()) button->interactable = unlocked;
  RefreshPieceHints(PlayerDataClass::Singleton().GetData());
}

void HeroPanel::RefreshPieceHints(PlayerData&) {
  const HerosData* record = PlayerDataClass::GetOneHerosData(curHeroID);
  if (!record) return;
  RefreshPieceHint(record->bigmove_skill, bigMoveSkillPieceEnoughPanel);
  RefreshPieceHint(record->passive_skill, passiveSkillPieceEnoughPanel);
}

void HeroPanel::UpgradeHeroClick(bool guideClick) {
  HerosData* record = PlayerDataClass::GetOneHerosData(curHeroID);
  if (!record || upgradeNeedGold <= 0) return;  // the last level: nothing further to buy
  const auto gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  // A normal press without enough gold ends here with the video offer and a tip; a guided press
  // goes on.
  if (gold < upgradeNeedGold && !guideClick) {
    OfferGoldVideo();
    TipsView::ShowTipsView(screen::LocalText(text::kNotEnoughGold));
    return;
  }
  AudioController::PlaySoundFX(SoundType::LeveUp);
  m_burst.Play(upgradeAnimation.Get());
  // With 150 gold and a price of 100 the purse drops to 50. A guided press with only 30 gold pays
  // nothing and keeps the 30, so the purse can't go negative.
  if (gold >= upgradeNeedGold) PlayerDataClass::SetValueByKey(S::gold, AddGold(gold, -upgradeNeedGold));
  // The raise is made on a copy and handed over through ChangeHerosData, so the stored record is
  // not edited directly. The copy also supplies the new level for the event.
  HerosData raised = *record;
  raised.hero_level += 1;
  PlayerDataClass::ChangeHerosData(raised);
  OnHeroLevelChanged.Invoke(raised.hero_level);
}

// Unscaled time keeps the burst running at its own speed even when the game's time scale is
// changed or zero.
void HeroPanel::Update() { m_burst.Advance(upgradeAnimation.Get(), GetWorld().GetTime().UnscaledDeltaTime()); }

}  // namespace riftguard
