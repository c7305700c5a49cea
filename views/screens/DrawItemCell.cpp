#include "views/screens/DrawItemCell.h"

#include "views/kit/IconTile.h"
#include <algorithm>
#include <string>

#include "views/kit/SkillCardBuilder.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Text.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "data/tables/SkillData.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr std::int32_t kTalentType = 4;

}  // namespace

void DrawItemCell::Init(std::int32_t skillID, std::int32_t pieceCount, bool isNew) {
  GetGameObject().SetActive(true);
  m_scaleTime = 0.f;
  GetTransform().SetLocalScale(glm::vec3(0.f));

  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillID);
  const std::string name = skill ? screen::LocalText(skill->Name) : std::to_string(skillID);
  if (engine::Text* text = nameText.Get()) text->text = name;
  if (IconTile* picture = icon.Get())
    picture->Show({skill ? skill->Icon : "", skill ? skill->Rank : 0, skill ? skill->Property : 0,
                   screen::FirstCharacter(name)});
  else if (engine::Text* text = glyphText.Get())
    text->text = screen::FirstCharacter(name);
  if (RoundedImage* image = tile.Get()) image->color = CardBackColor(skill ? skill->Rank : 0);

  if (engine::Text* text = pieceCountText.Get()) {
    if (engine::Transform* pill = text->GetTransform().Parent()) pill->GetGameObject().SetActive(pieceCount > 0);
    text->text = "x" + std::to_string(pieceCount);
  }
  const bool talent = skill && skill->Type == kTalentType;
  if (engine::GameObject* badge = newSkillImgObj.Get()) badge->SetActive(isNew && !talent);
  if (engine::GameObject* badge = newTalentImgObj.Get()) badge->SetActive(isNew && talent);
}

void DrawItemCell::Update() {
  if (m_scaleTime >= kScaleInTime) return;
  m_scaleTime = std::min(kScaleInTime, m_scaleTime + GetWorld().GetTime().UnscaledDeltaTime());
  // Overshoots a little, then settles at full size.
  const float x = m_scaleTime / kScaleInTime;
  const float scale = x < 0.7f ? x / 0.7f * 1.1f : 1.1f - (x - 0.7f) / 0.3f * 0.1f;
  GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.f));
}

}  // namespace riftguard
