#include "views/screens/GoldListener.h"

#include <string>

#include "services/ads/AdPositionID.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/AdView.h"
#include "base/Config.h"
#include "base/GoldMath.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {

void OfferGoldVideo() {
  AdView::ShowAdView(std::string(AdPositionID::SPACE_REWARD_ADDGOLD), [] {
    PlayerDataClass::SetValueByKey(
        S::gold, AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), Config::AddGoldCount));
  }, nullptr);
}

std::string GoldListener::PropertyName() const { return std::string(S::gold); }

void GoldListener::OnPropertyChanged(PlayerData& data) {
  if (engine::Text* label = m_label.Get()) label->text = std::to_string(data.gold);
}

void GoldListener::OnStart() {
  m_label = engine::Handle<engine::Text>(GetGameObject().GetComponent<engine::Text>());
  if (engine::Button* button = addGoldBtn.Get()) m_addToken = BindClick(*button, *this, &GoldListener::OnAddGoldClick);
  BasePlayerDataListener::OnStart();
}

void GoldListener::OnDestroy() {
  if (engine::Button* button = addGoldBtn.Get()) button->RemoveListener(m_addToken);
  BasePlayerDataListener::OnDestroy();
}

void GoldListener::OnAddGoldClick() { OfferGoldVideo(); }

}  // namespace riftguard
