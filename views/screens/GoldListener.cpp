/*
 * Shows the purse minus an amount held back, and pays the reward of the gold video. Changes to the
 * saved gold, Withhold and Release all end in Show, which does the subtraction, so the purse
 * itself is touched only by the video's reward.
 */
#include "views/screens/GoldListener.h"

#include <algorithm>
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

void GoldListener::OnPropertyChanged(PlayerData& data) { Show(data.gold); }

void GoldListener::Show(std::int32_t gold) {
  // Withhold may be called before OnStart has found the label, so it is looked up here on demand.
  if (!m_label.Get()) m_label = engine::Handle<engine::Text>(GetGameObject().GetComponent<engine::Text>());
  // A purse of 50 with 80 withheld shows 0, not -30.
  if (engine::Text* label = m_label.Get()) label->text = std::to_string(std::max(0, gold - m_withheld));
}

void GoldListener::Withhold(std::int32_t amount) {
  m_withheld = AddGold(m_withheld, std::max(0, amount));
  Show(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold));
}

void GoldListener::Release(std::int32_t amount) {
  // Releasing more than is withheld stops at 0, and a negative amount counts as 0.
  m_withheld = std::max(0, m_withheld - std::max(0, amount));
  Show(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold));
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
