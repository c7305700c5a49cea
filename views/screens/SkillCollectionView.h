#pragma once
#include <string_view>

#include "engine/core/ui/UiEvent.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class CollegeView;
class SkillCellList;
class UpgradeSkillView;

// The skill screen "SkillUI": the collection with its filters, and the
// upgrade view its cards open.
class SkillCollectionView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "SkillUI";

  engine::Handle<engine::Button> closeBtn;
  engine::Handle<SkillCellList> cellList;
  engine::Handle<UpgradeSkillView> upgradeSkillView;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnCloseClick();

  engine::ListenerToken m_closeToken{};
};

// The skill screen and its upgrade view over the whole `parent` canvas,
// hidden until shown; "go to the college" opens `college`.
SkillCollectionView& BuildSkillCollectionView(engine::World& world, engine::Transform& parent, CollegeView* college);

}  // namespace riftguard
