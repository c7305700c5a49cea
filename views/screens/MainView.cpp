/*
 * Runs the home screen once the save is ready: it lays out the stage map, keeps one stage selected
 * with the challenge panel hung on it, and sends the player into battle. OnStart waits for the
 * store in a routine, then Init subscribes, builds the cells and hands over to InitStage, which
 * reads the reached chapter from the save and is run again after a harvest. Selection, collect-all
 * and battle entry share stageList, indexed from 0, and the chapter fields, counted from 1. The
 * two battle entries also share one flag, so a single scene load is started.
 */
#include "views/screens/MainView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/audio/BGMController.h"
#include "services/audio/SoundType.h"
#include "services/ads/AdPositionID.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/AdView.h"
#include "views/screens/EndlessEntry.h"
#include "views/screens/HeroPanel.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/StageCell.h"
#include "base/Config.h"
#include "base/GameManager.h"
#include "base/SceneNames.h"
#include "base/GoldMath.h"
#include "base/ModuleRoot.h"
#include "base/SceneLoader.h"
#include "base/UiLayout.h"
#include "views/kit/ScreenTexts.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/ClickBinding.h"

#include <glm/gtc/quaternion.hpp>
#include "views/guide/GuideSign.h"

namespace riftguard {
namespace {

// A handle that is unset or whose object is gone gives null here and nothing happens.
void Show(engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void MainView::OnCreate() {
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  if (GameManager::Instance) GameManager::Instance->SetSceneType(SceneType::Main);
}

void MainView::OnStart() { StartRoutine(WaitForStoreThenInit()); }

// Without a GameManager the loop ends at once and Init runs straight away. Nothing is subscribed
// before Init, so a view destroyed during the wait has nothing to undo.
engine::Routine MainView::WaitForStoreThenInit() {
  // On a first launch the save is copied in over a frame or two.
  while (GameManager::Instance && !GameManager::Instance->StoreReady()) co_await engine::NextFrame{};
  Init();
}

// The order matters: BuildMap needs screenScaler and fills stageList, the height limit must be
// known before InitStage selects a stage, and the guide's signs need finished cells.
void MainView::Init() {
  m_initialized = true;
  BGMController::PlayBGM(BGMType::Main);
  if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(true);

  // The lambdas hold a Handle and look the view up on each call, so a late event finds null
  // instead of a destroyed view.
  m_levelSubscription = HeroPanel::OnHeroLevelChanged.Add([self = engine::Handle<MainView>(this)](std::int32_t level) {
    if (MainView* view = self.Get()) view->OnHeroLevelChanged(level);
  });
  if (engine::ScrollRect* scroll = stageScrollRect.Get())
    m_scrollToken = scroll->onValueChanged.AddListener([self = engine::Handle<MainView>(this)](glm::vec2 p) {
      if (MainView* view = self.Get()) view->OnScroll(p);
    });
  if (engine::Button* button = receiveBtn.Get()) m_receiveToken = BindClick(*button, *this, &MainView::OnReceiveBtnClick);
  if (engine::Button* button = challengeBtn.Get())
    m_challengeToken = BindClick(*button, *this, &MainView::OnChallengeBtnClick);
  // OnSelectedLevel is static and outlives the view, so the subscription is kept for OnDestroy to
  // drop.
  m_selectSubscription = OnSelectedLevel.Add([self = engine::Handle<MainView>(this)](std::int32_t index) {
    if (MainView* view = self.Get()) view->OnSelectedLevelChanged(index);
  });

  // These two are bound to the plain this, not to a Handle, so they must be removed before the
  // view goes.
  PlayerDataClass& store = PlayerDataClass::Singleton();
  store.AddListener(S::today_lottery_count, PlayerDataCallback::Bind<&MainView::RefreshCollegeTip>(this));
  store.AddListener(S::skills, PlayerDataCallback::Bind<&MainView::RefreshUpgradeTip>(this));
  // Sets both dots from the save as it stands, without waiting for its first change.
  RefreshCollegeTip(store.GetData());
  RefreshUpgradeTip(store.GetData());

  // With a height of 1080 and the builder's bubble (y 150, height 170) the limit below comes to
  // 540 - 234 - 150 - 85 = 71. Of the builder's cell heights only the peak at 140 lies above it.
  screenScaler = kReferenceResolution;
  BuildMap();
  // The highest stage whose bubble, hanging above it, stays below the top bar.
  if (engine::RectTransform* bubble = challengeBubble.Get())
    maxHeight = screenScaler.y * 0.5f - kTopBarHeight - std::abs(bubble->AnchoredPosition().y) -
                bubble->SizeDelta().y * 0.5f;
  InitHeroInfo();
  InitStage();
  const auto& stages = TableDataClassCode::StageDataTable().Records();
  // A first mine in the fifth row gives 4 + 1 = 5, and the signs then go to stageList[4].
  const auto mine = std::find_if(stages.begin(), stages.end(), [](const StageData& s) { return s.HasGoldMine == 1; });
  firstGoldMineInx = mine == stages.end() ? static_cast<std::int32_t>(stages.size())
                                          : static_cast<std::int32_t>(mine - stages.begin()) + 1;
  // The guide shows the first mine and its collect button (the stage number
  // counts from 1, the cells from 0).
  if (firstGoldMineInx >= 1 && firstGoldMineInx <= static_cast<std::int32_t>(stageList.size()))
    if (StageCell* cell = stageList[firstGoldMineInx - 1].Get()) {
      const std::pair<engine::Handle<engine::GameObject>*, const char*> signs[] = {
          {&cell->goldMineObj, "GoldMine"}, {&cell->goldGetObj, "GoldMineCollectBtn"}};
      // Each cell has a mine and a collect button; only this cell's pair gets a GuideSign, and its
      // button a name of its own.
      for (const auto& [object, name] : signs)
        if (engine::GameObject* o = object->Get()) {
          o->SetName(name);
          o->GetOrAddComponent<GuideSign>();
        }
    }
}

void MainView::OnDestroy() {
  if (!m_initialized) return;
  m_levelSubscription.Reset();
  m_selectSubscription.Reset();
  if (engine::ScrollRect* scroll = stageScrollRect.Get()) scroll->onValueChanged.RemoveListener(m_scrollToken);
  if (engine::Button* button = receiveBtn.Get()) button->RemoveListener(m_receiveToken);
  if (engine::Button* button = challengeBtn.Get()) button->RemoveListener(m_challengeToken);
  PlayerDataClass& store = PlayerDataClass::Singleton();
  // The callback is bound afresh, so key, method and object must be the same as those given to
  // AddListener in Init.
  store.RemoveListener(S::today_lottery_count, PlayerDataCallback::Bind<&MainView::RefreshCollegeTip>(this));
  store.RemoveListener(S::skills, PlayerDataCallback::Bind<&MainView::RefreshUpgradeTip>(this));
}

void MainView::BuildMap() {
  stageList.clear();
  engine::ScrollRect* scroll = stageScrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!stagePanel || !content) return;
  const float width = stagePanelWidth;
  // Only whole segments are laid: 14 rows give n = 2, and a remainder of the division adds none.
  const int n = static_cast<int>(TableDataClassCode::StageDataTable().Count()) / kCellsPerSegment;
  // n segments have n - 1 overlaps: for two of width 1600 this is 3200 + 154 - 200 = 3154.
  content->SetSizeDelta({width * n + kSegmentMargin + (n - 1) * -kSegmentOverlap, screenScaler.y});
  for (int i = 0; i < n; ++i) {
    engine::GameObject& copy = stagePanel(GetWorld(), content);
    copy.SetName("Segment" + std::to_string(i + 1));
    copy.SetActive(true);
    // x is the segment's centre: 954 for the first, 2354 for the second. The last stage of one
    // (954 + 600 = 1554) and the first of the next (2354 - 600 = 1754) so stay 200 apart.
    copy.GetTransform().SetLocalPosition(
        {width / 2.f + width * i + kSegmentMargin - kSegmentOverlap * i, 0.f, 0.f});
    // Children are still in stage order here. Selecting a stage reorders them later, so a stage
    // must be looked up by index in stageList, not in the hierarchy.
    for (engine::Transform* child : copy.GetTransform().Children())
      if (StageCell* cell = child->GetGameObject().GetComponent<StageCell>())
        stageList.emplace_back(cell);
  }
  // No stage follows the last one, so its whole trail is hidden: the parent of activeLine holds
  // the dim dots as well as the lit ones.
  if (!stageList.empty())
    if (engine::GameObject* line = stageList.back().Get()->activeLine.Get())
      if (engine::Transform* parent = line->GetTransform().Parent()) parent->GetGameObject().SetActive(false);
}

// Also run by the portrait's LanguageRefresher, because the letter comes from the localized name;
// an empty name shows "?".
void MainView::InitHeroInfo() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  if (const HeroData* hero = TableDataClassCode::HeroDataTable().Find(heroId))
    if (engine::Text* portrait = icon.Get()) {
      const std::string name = screen::LocalText(hero->Name);
      portrait->text = name.empty() ? "?" : screen::FirstCharacter(name);
    }
  if (const HerosData* record = PlayerDataClass::GetOneHerosData(heroId))
    if (engine::Text* label = heroLevelText.Get()) label->text = std::to_string(record->hero_level);
}

void MainView::InitStage() {
  curChapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
  const auto count = static_cast<std::int32_t>(stageList.size());
  bool anyMine = false;
  for (std::int32_t i = 0; i < count; ++i) {
    StageCell* cell = stageList[i].Get();
    if (!cell) continue;
    // With curChapter 3, cells 0 and 1 are passed, cell 2 is the current one and the rest are
    // neither.
    cell->Init(i + 1, i < curChapter - 1, curChapter == i + 1);
    anyMine = anyMine || cell->isActiveGoldMine;
  }
  // Past the last stage no cell is the next one: the last stage stays
  // selected so that the challenge replays it.
  const std::int32_t current = std::clamp(curChapter, 1, std::max(count, 1)) - 1;
  // With 14 cells, curChapter 15 is clamped to index 13. With no cells the index is 0, which fails
  // this test.
  if (current < count) OnSelectedLevelChanged(current);
  if (engine::Button* receive = receiveBtn.Get()) {
    receive->GetGameObject().SetActive(anyMine);
    // Without collect-all the settings button moves up into its place.
    if (engine::RectTransform* setting = settingBtnTran.Get()) {
      // Stored on the first run only, before the button is moved, so that later runs can put it
      // back.
      if (!m_settingY) m_settingY = setting->AnchoredPosition().y;
      const auto& receiveRect = static_cast<const engine::RectTransform&>(receive->GetTransform());
      setting->SetAnchoredPosition(
          {setting->AnchoredPosition().x, anyMine ? *m_settingY : receiveRect.AnchoredPosition().y});
    }
  }
  if (curChapter != 1 && current < count)
    if (StageCell* cell = stageList[current].Get()) CentreOn(*cell);
  if (EndlessEntry* entry = endlessEntry.Get()) entry->Refresh();
}

// Turns the cell's place into a scroll value from 0 to 1. In a viewport 1920 wide over 3154 of
// content, a cell at 1754 asks for a shift of 1754 - 960 = 794 out of 1234, about 0.64. The clamp
// keeps stages near either end from pulling the map past its edge.
void MainView::CentreOn(const StageCell& cell) {
  engine::ScrollRect* scroll = stageScrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
  engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!content || !viewport) return;
  const auto& rect = static_cast<const engine::RectTransform&>(cell.GetTransform());
  const float cellX = content->CanvasToLocal(rect.LocalToCanvas({0.f, 0.f})).x - content->Rect().x;
  const float viewWidth = viewport->Rect().width;
  const float maxShift = std::max(0.f, content->Rect().width - viewWidth);
  const float shift = std::clamp(cellX - viewWidth * 0.5f, 0.f, maxShift);
  // Content no wider than the viewport has no room to shift, and dividing by it must be avoided.
  scroll->SetHorizontalNormalizedPosition(maxShift > 0.f ? shift / maxShift : 0.f);
}

void MainView::OnScroll(glm::vec2 position) {
  Show(leftArrowObj, position.x > 0.05f);
  Show(rightArrowObj, position.x < 0.95f);
}

// Takes an index from 0. With curChapter 4 the last one accepted is 3; a refused index leaves the
// former selection and panel as they were.
void MainView::OnSelectedLevelChanged(std::int32_t inx) {
  if (inx > curChapter - 1) return;  // not reached yet
  if (inx < 0 || inx >= static_cast<std::int32_t>(stageList.size())) return;
  StageCell* cell = stageList[inx].Get();
  engine::RectTransform* panel = challengePanel.Get();
  if (!cell || !panel) return;
  curSelectedChapter = inx + 1;
  panel->SetParent(&cell->GetTransform(), false);
  // The cell and its segment are drawn last, so nothing on the map covers the panel.
  cell->GetTransform().SetAsLastSibling();
  if (engine::Transform* segment = cell->GetTransform().Parent()) segment->SetAsLastSibling();
  panel->SetLocalPosition({0.f, 0.f, 0.f});
  const bool high = cell->GetTransform().LocalPosition().y > maxHeight;
  // Set on each selection, so a panel turned for a high stage is turned back for the next low one.
  const glm::quat turn = high ? glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 0.f, 1.f)) : glm::quat(1.f, 0.f, 0.f, 0.f);
  panel->SetLocalRotation(turn);
  if (engine::Button* button = challengeBtn.Get()) button->GetTransform().SetLocalRotation(turn);
  // Layout ignores rotation, so the bubble is moved to the side it turns to.
  if (engine::RectTransform* bubble = challengeBubble.Get()) {
    // The sign may be left over from the last selection; abs drops it, so 150 and -150 both start
    // from 150.
    const float y = std::abs(bubble->AnchoredPosition().y);
    bubble->SetAnchoredPosition({0.f, high ? -y : y});
  }
  if (engine::Text* label = challengeStageText.Get())
    label->text = screen::LocalText(text::kStage) + " " + std::to_string(curSelectedChapter);
}

void MainView::OnChallengeBtnClick() {
  // A second tap while "Game" loads must not load it again.
  if (m_challengeStarted || !SceneLoader::Instance) return;
  // Not cleared again in this class and checked by OnEndlessBtnClick too. It is set only once a
  // loader is found, so a tap without one is not used up.
  m_challengeStarted = true;
  if (GameManager::Instance) {
    // The two fields are written together, so an earlier endless choice cannot carry over into a
    // normal stage.
    GameManager::Instance->curSelectedLevel = curSelectedChapter;
    GameManager::Instance->curSelectedEndless = false;
  }
  SceneLoader::Instance->LoadSceneAsync(kGameScene, LoadSceneMode::Single);
}

void MainView::OnEndlessBtnClick() {
  if (m_challengeStarted || !SceneLoader::Instance || !EndlessEntry::IsOpen()) return;
  m_challengeStarted = true;
  if (GameManager::Instance) {
    GameManager::Instance->curSelectedLevel = Config::EndlessArenaStage;
    GameManager::Instance->curSelectedEndless = true;
  }
  SceneLoader::Instance->LoadSceneAsync(kGameScene, LoadSceneMode::Single);
}

void MainView::OnReceiveBtnClick() {
  // The reward callback may come after the view is gone, so it holds a handle.
  const engine::Handle<MainView> self(this);
  AdView::ShowAdView(std::string(AdPositionID::SPACE_REWARD_RECOVERGOLD), [self] {
    if (MainView* view = self.Get()) view->CollectAllGoldMines();
  }, nullptr);
}

// Pays the gold of the reached cells plus kHarvestPercent, rounded up: 101 mined makes 121.2 and
// pays 122. With nothing mined it returns 0 and leaves the mines as they are.
std::int32_t MainView::CollectAllGoldMines() {
  if (curChapter <= 0) return 0;
  // 64 bits wide, because the counts of many cells can add up past INT32_MAX; the stored total and
  // the result are capped to it.
  std::int64_t sum = 0;
  const auto reached = std::min<std::size_t>(static_cast<std::size_t>(curChapter), stageList.size());
  for (std::size_t i = 0; i < reached; ++i)
    if (StageCell* cell = stageList[i].Get()) sum += cell->curGoldCount;
  totalGetGoldCount = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
  if (sum <= 0) return 0;
  const auto paid = static_cast<std::int64_t>(
      std::ceil(static_cast<float>(totalGetGoldCount) * (100 + kHarvestPercent) / 100.f));
  PlayerDataClass::SetValueByKey(S::gold, AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), paid));
  // The cells' counts must be read before this restarts the mines; InitStage then brings the cells
  // up to date.
  PlayerDataClass::HarvestAllGoldMines();
  InitStage();
  return static_cast<std::int32_t>(std::min<std::int64_t>(paid, INT32_MAX));
}

void MainView::OnHeroLevelChanged(std::int32_t heroLv) {
  if (engine::Text* label = heroLevelText.Get()) label->text = std::to_string(heroLv);
  Util::GetCurHeroLvAndBasicDamage();
}

void MainView::RefreshCollegeTip(PlayerData& data) {
  Show(collegeTipObj, data.today_lottery_count < Config::SingleDrawFreeTimes);
}

void MainView::RefreshUpgradeTip(PlayerData&) { Show(upgradeTipObj, AnySkillUpgradable()); }

// Stops at the first skill with enough pieces: where 10 are needed, 9 moves on to the next skill
// and 10 returns true. Gold held is not compared.
bool MainView::AnySkillUpgradable() {
  for (const SkillsData& owned : PlayerDataClass::GetAllSkillsData()) {
    const SkillData* skill = TableDataClassCode::SkillDataTable().Find(owned.skill_id);
    if (!skill) continue;
    // Talents come with their skill and no screen raises them.
    const auto type = static_cast<SkillType>(skill->Type);
    if (type == SkillType::SkillTalent || type == SkillType::RoguelikeSkill || type == SkillType::InjurySkill) continue;
    if (owned.skill_level >= skill->UpgradeLevelMax) continue;
    // Keyed by rank and present level, so the row holds the price of the step up from this level.
    const SkillRank* rank = TableDataClassCode::SkillRankTable().Find(TableKey(skill->Rank, owned.skill_level));
    if (!rank || rank->UpgradeNeedGold <= 0) continue;  // the last level
    if (owned.piece_count >= rank->UpgradeNeedDebris) return true;
  }
  return false;
}

}  // namespace riftguard
