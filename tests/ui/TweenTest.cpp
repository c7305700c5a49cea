/*
 * Drives tweens in a small world and checks when they finish, what they write and how long they
 * wait. A probe tween records the values handed to it, and a listener records the direction of
 * each finish. Tests set percent, style or timing, call Play, step frames and compare the two
 * records. Value tests for concrete tweens call SetPercent instead and read the transform or
 * colour at once.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/tween/ITAlpha.h"
#include "ui/tween/TAlpha.h"
#include "ui/tween/TPosition.h"
#include "ui/tween/TRotation.h"
#include "ui/tween/TScale.h"
#include "ui/tween/TSize.h"
#include "ui/tween/TTransform.h"
#include "ui/tween/TUIPosition.h"

namespace riftguard {
namespace {

// Records every percent it is asked to show.
class ProbeTween : public TBase {
 public:
  std::vector<float> samples;
  void SetTrans(float p) override { samples.push_back(p); }
};

struct TweenTest : testing::UiFixture {
  engine::GameObject& object = world.CreateGameObject("Tweened");
  ProbeTween& tween = object.AddComponent<ProbeTween>();
  std::vector<bool> finishes;

  TweenTest() {
    // A linear curve passes percent through unchanged, so the samples can be read as the tween's
    // progress.
    tween.animationCurve = AnimationCurve::Linear();
    tween.onTweenFinished.AddListener([this](bool forward) { finishes.push_back(forward); });
    Frame();  // past the start hooks
  }
  // Frames until the tween finishes (or the limit); -1 when it never does.
  int FramesToFinish(int limit = 200) {
    // The check follows the frame, so a finish already on record would be returned as 1; clear the
    // list first.
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (!finishes.empty()) return i;
    }
    return -1;
  }
};

TEST(AnimationCurveTest, DefaultIsTheSmoothStep) {
  const AnimationCurve curve = AnimationCurve::EaseInOut();
  for (float t : {0.f, 0.25f, 0.5f, 0.8f, 1.f}) EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 0.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 1.f);
}

TEST_F(TweenTest, OnceAtItsEndFinishesAtOnceWithoutTouchingTheProperty) {
  // Already at the forward end, so Play itself reports the finish and switches the component off,
  // with no frame and no sample.
  tween.percent = 1.f;
  tween.Play(true);
  EXPECT_EQ(finishes, std::vector<bool>{true});
  EXPECT_TRUE(tween.samples.empty());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(tween.Enabled());
}

TEST_F(TweenTest, BackwardsFromTheStartFinishesAtOnceOnlyWhenHidden) {
  // Visibility decides here: percent is 0 in both halves, but only the hidden object finishes
  // inside Play.
  object.SetActive(false);
  tween.Play(false);
  EXPECT_EQ(finishes, std::vector<bool>{false});
  EXPECT_FALSE(object.ActiveSelf()) << "a hidden tween that finishes at once stays hidden";

  finishes.clear();
  object.SetActive(true);
  tween.Play(false);
  EXPECT_TRUE(finishes.empty()) << "a visible tween plays its (empty) pass";
  EXPECT_EQ(FramesToFinish(), 2);  // one sample at 0, then the end
  EXPECT_EQ(finishes, std::vector<bool>{false});
}

TEST_F(TweenTest, OncePassShowsItsEndWhenItFinishes) {
  // 0.32 s is 19.2 frames, so the nineteenth step reaches only about 0.99. The tween has to write
  // exactly 1 as it finishes.
  tween.duration = 0.32f;  // not a whole number of frames: the last sample inside falls short of 1
  tween.Play(true);
  ASSERT_GT(FramesToFinish(), 0);
  for (float p : tween.samples) EXPECT_LE(p, 1.f);
  ASSERT_FALSE(tween.samples.empty());
  EXPECT_EQ(tween.samples.back(), 1.f) << "a fade stuck short of its end leaves a view half transparent";
  EXPECT_EQ(finishes, std::vector<bool>{true});
}

TEST_F(TweenTest, PingPongConceGoesThereAndBackThenFinishesBackwards) {
  tween.playStyle = TBase::TStyle::PingPongConce;
  tween.duration = 0.2f;
  tween.Play(true);
  ASSERT_GT(FramesToFinish(), 0);
  EXPECT_EQ(finishes, std::vector<bool>{false});
  // Twelve frames one way give steps of about 0.083, so some sample lies within 0.1 of the top and
  // the last within 0.1 of the start.
  const auto peak = std::max_element(tween.samples.begin(), tween.samples.end());
  EXPECT_GT(*peak, 0.9f);
  EXPECT_TRUE(std::is_sorted(tween.samples.begin(), peak));
  // Read from the back, the falling part must rise. The reverse iterator made from peak refers to
  // the element before it, so the range includes the peak.
  EXPECT_TRUE(std::is_sorted(tween.samples.rbegin(), std::make_reverse_iterator(peak)));
  EXPECT_LT(tween.samples.back(), 0.1f);
}

TEST_F(TweenTest, PingPongAndLoopNeverFinish) {
  // 60 frames last 1 s, room for five passes of 0.2 s. PingPong turns at the four ends between
  // them; for Loop four is only a lower bound.
  struct Case {
    TBase::TStyle style;
    int expectedTurns;  // direction changes in the samples over 1 s
  };
  for (const Case& c : {Case{TBase::TStyle::PingPong, 4}, Case{TBase::TStyle::Loop, 4}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    tween.samples.clear();
    tween.percent = 0.f;
    tween.playStyle = c.style;
    tween.duration = 0.2f;
    tween.Play(true);
    Frames(60);
    EXPECT_TRUE(finishes.empty());
    EXPECT_TRUE(tween.IsPlaying());
    int turns = 0;
    for (std::size_t i = 2; i < tween.samples.size(); ++i) {
      const float before = tween.samples[i - 1] - tween.samples[i - 2];
      const float now = tween.samples[i] - tween.samples[i - 1];
      if ((before > 0) != (now > 0)) ++turns;
    }
    // Loop jumps back down every pass and climbs again: two changes a pass.
    EXPECT_GE(turns, c.expectedTurns);
    tween.Pause();
  }
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
  for (bool scaled : {false, true}) {
    SCOPED_TRACE(scaled);
    tween.samples.clear();
    tween.percent = 0.f;
    tween.SetUseNormalScaleTime(scaled);
    // Scaled time now stands still, so after ten frames the scaled tween still shows 0 while the
    // unscaled one has moved.
    world.GetTime().SetTimeScale(0.f);
    tween.Play(true);
    Frames(10);
    EXPECT_EQ(tween.samples.back() > 0.f, !scaled);
    tween.Pause();
  }
}

TEST_F(TweenTest, DelayAppliesOnlyToPassesStartingAtAnEnd) {
  struct Case {
    float startPercent;
    bool forward;
    bool delayed;
  };
  // The delay applies forwards from 0 and backwards from 1; a pass resumed at 0.5 moves at once in
  // either direction.
  const Case cases[] = {{0.f, true, true}, {1.f, false, true}, {0.5f, true, false}, {0.5f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.startPercent << (c.forward ? " forwards" : " backwards"));
    tween.delay = 0.25f;
    tween.duration = 1.f;
    tween.percent = c.startPercent;
    tween.Play(c.forward);
    // Cleared after Play so that only samples from the frames below count. Ten frames are about
    // 0.17 s, short of the 0.25 s delay.
    tween.samples.clear();
    Frames(10);  // inside the delay
    EXPECT_EQ(tween.samples.empty(), c.delayed);
    tween.Pause();
  }
}

TEST_F(TweenTest, PlayOnAwakeStartsBeforeTheFirstFrameWithoutDelay) {
  engine::GameObject& other = world.CreateGameObject("Awake");
  auto& awake = other.AddComponent<ProbeTween>();
  // Set before the pending starts run, because that call begins the pass and shows 0. Three frames
  // later more samples exist, though a 1 s delay would last 60 frames.
  awake.playOnAwake = true;
  awake.delay = 1.f;
  world.RunPendingStarts();
  ASSERT_EQ(awake.samples, std::vector<float>{0.f});
  Frames(3);
  EXPECT_GT(awake.samples.size(), 2u);
}

TEST_F(TweenTest, OneTimeTweensRemoveThemselves) {
  for (bool destroyObject : {false, true}) {
    SCOPED_TRACE(destroyObject);
    engine::GameObject& flying = world.CreateGameObject("Coin");
    auto& owner = flying.AddComponent<ProbeTween>();
    auto& oneTime = TBase::AddOneTimeTween<TScale>(owner, destroyObject);
    EXPECT_FLOAT_EQ(oneTime.duration, 0.3f);
    // Handles are taken before Play, since the references dangle once their targets are gone. The
    // 0.3 s pass ends after about 18 of the 30 frames.
    const engine::Handle<engine::GameObject> objectHandle(&flying);
    const engine::Handle<TScale> tweenHandle(&oneTime);
    oneTime.Play(true);
    Frames(30);
    EXPECT_FALSE(tweenHandle);
    EXPECT_EQ(static_cast<bool>(objectHandle), !destroyObject);
  }
}

// A curve that peaks at 1.5 half-way through.
AnimationCurve Peaked() { return AnimationCurve({{0.f, 0.f}, {0.5f, 1.5f}, {1.f, 1.f}}); }

// At percent 0.5 the curve gives 1.5. Scale and UI position use it as it is, giving 1.5 and 150;
// position and size stop at their ends, 100 and 200.
TEST_F(TweenTest, OnlyOvershootTweensPassTheirEnd) {
  engine::GameObject& ui = Ui("Widget");
  auto& scale = ui.AddComponent<TScale>();
  scale.animationCurve = Peaked();
  scale.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(ui.GetTransform().LocalScale().x, 1.5f);

  auto& position = ui.AddComponent<TPosition>();
  position.to = {100.f, 0.f, 0.f};
  position.animationCurve = Peaked();
  position.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(ui.GetTransform().LocalPosition().x, 100.f);

  auto& size = ui.AddComponent<TSize>();
  size.to = {200.f, 50.f};
  size.animationCurve = Peaked();
  size.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(Rect(ui).Size().x, 200.f);

  auto& slide = ui.AddComponent<TUIPosX>();
  slide.xTo = 100.f;
  slide.animationCurve = Peaked();
  slide.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(Rect(ui).AnchoredPosition().x, 150.f);
}

TEST(TRotationTest, FixFromToTakesTheShortWay) {
  struct Case {
    float from, to, fixed;
  };
  // Only the end is rewritten, by whole turns: 350 is 340 ahead of 10, so it becomes -10, which is
  // 20 behind. 720 drops two turns to 0.
  for (const Case& c : {Case{10.f, 350.f, -10.f}, Case{350.f, 10.f, 370.f}, Case{0.f, 720.f, 0.f}, Case{0, 90, 90}}) {
    TRotation rotation;
    rotation.from = {c.from, 0.f, 0.f};
    rotation.to = {c.to, 0.f, 0.f};
    rotation.FixFromTo();
    EXPECT_FLOAT_EQ(rotation.to.x, c.fixed) << c.from << " -> " << c.to;
  }
}

class AlphaReceiver : public engine::Component, public ITAlpha {
 public:
  float alpha = -1.f;
  void SetAlpha(float a) override { alpha = a; }
};

TEST_F(TweenTest, AlphaFadesGraphicsTowardsTheirOwnAlpha) {
  engine::GameObject& panel = Ui("Panel");
  auto& image = panel.AddComponent<engine::Image>();
  // Set before the first SetPercent, which overwrites the colour, so the tween has to remember 0.5
  // as the image's own alpha. Half-way it writes 0.5 * 0.5 = 0.25, while the receiver gets the
  // plain 0.5.
  image.color.a = 0.5f;
  engine::GameObject& child = Ui("Icon", &panel);
  auto& icon = child.AddComponent<engine::Image>();
  auto& receiver = child.AddComponent<AlphaReceiver>();
  child.SetActive(false);  // hidden graphics fade too
  auto& alpha = panel.AddComponent<TAlpha>();
  alpha.animationCurve = AnimationCurve::Linear();

  alpha.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  EXPECT_FLOAT_EQ(icon.color.a, 0.5f);
  EXPECT_FLOAT_EQ(receiver.alpha, 0.5f);

  alpha.dontUseTargetAlpha = true;
  alpha.SetPercent(1.f);
  EXPECT_FLOAT_EQ(image.color.a, 1.f);
}

TEST_F(TweenTest, TransformTweenFollowsMovingReferences) {
  engine::GameObject& a = world.CreateGameObject("From");
  engine::GameObject& b = world.CreateGameObject("To");
  b.GetTransform().SetLocalPosition({10.f, 0.f, 0.f});
  auto& follow = object.AddComponent<TTransform>();
  follow.from = engine::Handle<engine::Transform>(&a.GetTransform());
  follow.to = engine::Handle<engine::Transform>(&b.GetTransform());
  follow.animationCurve = AnimationCurve::Linear();
  follow.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 5.f);
  // Only the reference moves. The same percent now gives half of 20, so the ends are read anew at
  // each call.
  b.GetTransform().SetLocalPosition({20.f, 0.f, 0.f});
  follow.SetPercent(0.5f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 10.f);
}

}  // namespace
}  // namespace riftguard
