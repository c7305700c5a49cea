#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ui/UiEvent.h"
#include "data/save/PlayerDataCallback.h"
#include "base/Multicast.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class CharacterView;
class CollegeView;
class EndlessEntry;
class SkillCollectionView;
class StageCell;

// The home screen "MainUI": the hero's portrait and level, the scrolling
// map of stages with their gold mines, the challenge panel on the selected
// stage and the doors to the other screens with their red dots.
class MainView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "MainUI";
  static constexpr std::string_view kGoldBarName = "BarCoin";
  static constexpr int kCellsPerSegment = 7;
  static constexpr float kSegmentMargin = 154.f;   // before the first segment
  static constexpr float kSegmentOverlap = 200.f;  // of two neighbouring segments: stages stay 200 apart
  // The top bar over the map: the hero corner with its level pill hangs this
  // far down; a stage whose challenge panel would reach it has it turned below.
  static constexpr float kTopBarHeight = 234.f;
  static constexpr std::int32_t kHarvestPercent = 20;

  // Raised by a stage cell's icon with its stage index (stage number - 1).
  static inline Multicast<std::int32_t> OnSelectedLevel;

  // Builds one map segment whose children carry seven StageCells.
  std::function<engine::GameObject&(engine::World&, engine::Transform*)> stagePanel;
  float stagePanelWidth = 0.f;
  engine::Handle<engine::ScrollRect> stageScrollRect;
  engine::Handle<engine::GameObject> leftArrowObj;
  engine::Handle<engine::GameObject> rightArrowObj;
  engine::Handle<engine::Text> icon;  // the portrait's initial
  engine::Handle<engine::Text> heroLevelText;
  engine::Handle<engine::Button> receiveBtn;
  engine::Handle<engine::RectTransform> settingBtnTran;
  engine::Handle<engine::RectTransform> challengePanel;
  engine::Handle<engine::RectTransform> challengeBubble;  // turned below a high stage
  engine::Handle<engine::Text> challengeStageText;
  engine::Handle<engine::Button> challengeBtn;
  engine::Handle<engine::Button> adBtn;
  engine::Handle<engine::GameObject> upgradeBtnObj;
  engine::Handle<engine::GameObject> upgradeTipObj;
  engine::Handle<engine::GameObject> collegeBtnObj;
  engine::Handle<engine::GameObject> collegeTipObj;
  engine::Handle<CharacterView> heroView;  // opened by upgradeBtnObj
  engine::Handle<CollegeView> collegeView;  // opened by collegeBtnObj
  engine::Handle<SkillCollectionView> skillView;  // opened by the skills door
  engine::Handle<EndlessEntry> endlessEntry;      // the door to the endless rift

  const std::vector<engine::Handle<StageCell>>& Cells() const { return stageList; }
  std::int32_t CurChapter() const { return curChapter; }
  std::int32_t CurSelectedChapter() const { return curSelectedChapter; }
  float MaxHeight() const { return maxHeight; }
  bool Ready() const { return m_initialized; }
  bool ChallengeStarted() const { return m_challengeStarted; }

  void InitHeroInfo();
  void InitStage();
  void OnSelectedLevelChanged(std::int32_t inx);
  void OnChallengeBtnClick();
  // The rift's door, once open: a run of the endless rift on its field.
  void OnEndlessBtnClick();
  void OnReceiveBtnClick();
  // The reward of the collect-all video: the mined gold plus the harvest
  // bonus; every mine restarts empty. Returns the gold paid.
  std::int32_t CollectAllGoldMines();
  void OnHeroLevelChanged(std::int32_t heroLv);

  // The upgrade dot: an owned skill that the skill screen could raise now.
  static bool AnySkillUpgradable();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitForStoreThenInit();
  void Init();
  void BuildMap();
  void CentreOn(const StageCell& cell);
  void OnScroll(glm::vec2 position);
  void RefreshCollegeTip(PlayerData& data);
  void RefreshUpgradeTip(PlayerData& data);

  std::vector<engine::Handle<StageCell>> stageList;
  float maxHeight = 0.f;
  std::int32_t curChapter = 0;
  std::int32_t curSelectedChapter = 1;
  std::int32_t totalGetGoldCount = 0;
  std::int32_t firstGoldMineInx = 0;
  glm::vec2 screenScaler{0.f};
  bool m_challengeStarted = false;
  bool m_initialized = false;
  std::optional<float> m_settingY;
  Subscription m_levelSubscription, m_selectSubscription;
  engine::ListenerToken m_scrollToken{}, m_receiveToken{}, m_challengeToken{};
};

}  // namespace riftguard
