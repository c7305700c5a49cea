#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ui/Graphic.h"
#include "ui/tween/TBase.h"

namespace riftguard {

// Fades the graphics of a branch (and the ITAlpha receivers in it). Each
// graphic fades towards the alpha it had when first seen, unless
// dontUseTargetAlpha sends them all to `to`.
class TAlpha : public TBase {
 public:
  std::vector<engine::Handle<engine::Component>> tAlphas;  // ITAlpha receivers
  std::vector<engine::Handle<engine::Graphic>> graphics;
  std::unordered_map<std::uint64_t, float> graphicsAlphas;  // by graphic id
  bool includeChildren = true;
  bool dontUseTargetAlpha = false;
  float from = 0.f;
  float to = 1.f;
  bool getNewGraphicsEveryTime = false;
  bool reNewAlphaEveryTime = false;

  void Play(bool forward) override;
  void SetTrans(float p) override;

 private:
  void CollectGraphics();
  void CollectReceivers();
  // A graphic whose own object fades itself with a colour and an alpha
  // tween of this group is left to those.
  bool OwnedByOtherTweens(const engine::Graphic& graphic) const;

  bool m_graphicsCollected = false;
  bool m_receiversCollected = false;
};

}  // namespace riftguard
