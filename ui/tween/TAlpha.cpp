/*
 * Fades graphics by writing their colour alpha and passes a matching alpha to ITAlpha receivers.
 * Both lists are gathered by the first sample at the latest and kept as handles, so destroyed
 * entries drop out before each use. The target alphas are kept by graphic id and outlive a
 * regathering of the list.
 */
#include "ui/tween/TAlpha.h"

#include <algorithm>

#include "ui/tween/ITAlpha.h"
#include "ui/tween/TColor.h"

namespace riftguard {

void TAlpha::Play(bool forward) {
  // The base Play may sample at once, so the list has to be renewed before it runs.
  if (getNewGraphicsEveryTime) CollectGraphics();
  TBase::Play(forward);
}

bool TAlpha::OwnedByOtherTweens(const engine::Graphic& graphic) const {
  const engine::GameObject& object = graphic.GetGameObject();
  bool colour = false;
  for (const TColor* tween : object.GetComponents<TColor>()) colour = colour || tween->group == group;
  bool alpha = false;
  for (const TAlpha* tween : object.GetComponents<TAlpha>()) alpha = alpha || (tween != this && tween->group == group);
  // Both kinds are needed: a graphic with only a colour tween of this group is still faded here.
  return colour && alpha;
}

void TAlpha::CollectGraphics() {
  m_graphicsCollected = true;
  graphics.clear();
  const std::vector<engine::Graphic*> found = includeChildren
                                                  ? GetGameObject().GetComponentsInChildren<engine::Graphic>(true)
                                                  : GetGameObject().GetComponents<engine::Graphic>();
  for (engine::Graphic* graphic : found) {
    if (includeChildren && OwnedByOtherTweens(*graphic)) continue;
    graphics.emplace_back(graphic);
    const std::uint64_t key = graphic->Id().Packed();
    // A graphic caught half faded keeps the alpha first remembered; with reNewAlphaEveryTime its
    // present alpha becomes the new target.
    if (reNewAlphaEveryTime || !graphicsAlphas.contains(key)) graphicsAlphas[key] = graphic->color.a;
  }
}

void TAlpha::CollectReceivers() {
  m_receiversCollected = true;
  tAlphas.clear();
  const std::vector<ITAlpha*> found = includeChildren ? GetGameObject().GetComponentsInChildren<ITAlpha>(true)
                                                      : GetGameObject().GetComponents<ITAlpha>();
  for (ITAlpha* receiver : found)
    if (auto* component = dynamic_cast<engine::Component*>(receiver)) tAlphas.emplace_back(component);
}

void TAlpha::SetTrans(float p) {
  const float c = Factor(p);
  if (!m_graphicsCollected) CollectGraphics();
  std::erase_if(graphics, [](const engine::Handle<engine::Graphic>& g) { return !g; });
  for (const auto& handle : graphics) {
    engine::Graphic& graphic = *handle;
    // With from 0, a remembered alpha of 0.5 and a factor of 0.5, the graphic gets 0.25.
    const float target = dontUseTargetAlpha ? to : graphicsAlphas[graphic.Id().Packed()];
    graphic.color.a = from + (target - from) * c;
  }
  if (!m_receiversCollected) CollectReceivers();
  std::erase_if(tAlphas, [](const engine::Handle<engine::Component>& r) { return !r; });
  for (const auto& handle : tAlphas)
    if (auto* receiver = dynamic_cast<ITAlpha*>(handle.Get())) receiver->SetAlpha(from + (to - from) * c);
}

}  // namespace riftguard
