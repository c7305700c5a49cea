/*
 * Checks the store's deferred loads: a request returns an operation at once, and a later Update()
 * runs the callback and marks the operation done. Two stores over the same files are used. One has
 * no time source and answers at its next Update(); the other is given the world's time and holds
 * an answer back until a frame after the request. Tests of the second go through Frame(), whose
 * step order decides when callbacks and waiting routines run.
 */
#include <gtest/gtest.h>

#include "engine/core/resources/ResourceStore.h"
#include "engine/core/time/Clock.h"
#include "tests/engine/core/resources/ResourceTestSupport.h"

namespace engine {
namespace {

// Routines are started on a component, so the routine test needs one, even with nothing in it.
class Host : public Component {};

// A world, and a store answering loads on the world's frames. Frame() runs
// the application's frame steps, with the store's update at the start of
// the routines step.
class ResourceAsyncTest : public ::testing::Test {
 public:
  ResourceAsyncTest() {
    files.SetAssetRoot(assets.Root());
    assets.Write("Tables/HeroData.json", R"({"heroes": []})");
    assets.Write("Texture/Skill/1.png", test::PngHeader(4, 4));
    assets.Write("Fonts/Title.ttf", "font");
    assets.Write("Audio/Hit.ogg", "OggS");
    assets.Write("Material/Glow.mat.json", "{}");
  }

  void Frame(const std::function<void()>& duringUpdates = {}) {
    world.BeginFrame();
    world.RunPendingStarts();
    world.RunUpdates();
    // Stands for game code requesting loads in the update step, ahead of the store's own update in
    // the same frame. An empty std::function throws when called, hence the test.
    if (duringUpdates) duringUpdates();
    // Has to come before RunRoutines(), so that a routine waiting on a load can resume in the
    // frame that answers it.
    framed.Update();
    world.RunRoutines();
    world.RunLateUpdates();
    world.RunEndOfFrameRoutines();
    world.ProcessDestroys();
    world.RunSceneSwitch();
  }
  std::string AtFrame(const std::string& what) const {
    return what + "@" + std::to_string(world.GetTime().FrameCount());
  }

  // Members are built in this order and destroyed in reverse: the clock has to exist before the
  // world that takes it, and the files and the world's time before the stores that use them.
  test::AssetFolder assets;
  FileSystem files;
  FixedStepClock clock;
  World world{clock};
  ResourceStore store{files};                      // answers at the next Update()
  ResourceStore framed{files, &world.GetTime()};  // answers in a later frame
  std::vector<std::string> log;
};

// Makes one request and follows its operation from pending to done. A missing asset takes the same
// course as a found one: the callback still runs, with a null pointer, and the operation still
// completes. The callback writes to locals of this function, so the answer has to arrive before it
// returns.
template <class T>
void ExpectAnsweredOnceByTheNextUpdate(ResourceStore& store, const std::string& path, bool found) {
  SCOPED_TRACE("\"" + path + "\"");
  int calls = 0;
  bool gotAsset = false;
  const auto operation = store.LoadAsync<T>(path, [&](const T* asset) {
    ++calls;
    gotAsset = asset != nullptr;
  });
  ASSERT_NE(operation, nullptr);
  // Even a failed lookup is not reported from inside LoadAsync(); callers can rely on the callback
  // coming later.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(operation->Progress(), 0.f);
  store.Update();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(gotAsset, found);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(operation->Progress(), 1.f);
  // Further updates must not deliver the same answer again.
  store.Update();
  store.Update();
  EXPECT_EQ(calls, 1);
}

TEST_F(ResourceAsyncTest, AnswersEveryKindOnceAtTheNextUpdate) {
  const test::LogCapture capture;
  ExpectAnsweredOnceByTheNextUpdate<std::string>(store, "Tables/HeroData", true);
  ExpectAnsweredOnceByTheNextUpdate<SpriteAsset>(store, "Texture/Skill/1", true);
  ExpectAnsweredOnceByTheNextUpdate<FontAsset>(store, "Fonts/Title", true);
  ExpectAnsweredOnceByTheNextUpdate<AudioClipAsset>(store, "Audio/Hit", true);
  ExpectAnsweredOnceByTheNextUpdate<MaterialAsset>(store, "Material/Glow", true);
  EXPECT_TRUE(capture.Warnings().empty());

  ExpectAnsweredOnceByTheNextUpdate<std::string>(store, "Tables/Missing", false);
  ExpectAnsweredOnceByTheNextUpdate<SpriteAsset>(store, "Texture/Skill/9", false);
  ExpectAnsweredOnceByTheNextUpdate<FontAsset>(store, "Fonts/Missing", false);
  ExpectAnsweredOnceByTheNextUpdate<AudioClipAsset>(store, "Audio/Missing", false);
  ExpectAnsweredOnceByTheNextUpdate<MaterialAsset>(store, "Material/Missing", false);
  EXPECT_TRUE(capture.Warnings().empty());

  // A missing asset is left to the caller and logs nothing, but a path that climbs out of the
  // asset root is answered with null and logged once as well.
  ExpectAnsweredOnceByTheNextUpdate<std::string>(store, "../Tables/HeroData", false);
  EXPECT_EQ(capture.Warnings().size(), 1u);
}

TEST_F(ResourceAsyncTest, HandsTheLoadedAssetToTheCallback) {
  std::optional<std::string> text;
  std::optional<SpriteAsset> sprite;
  // The assets are copied out inside the callback, so the checks below do not depend on the
  // pointers after Update() returns.
  store.LoadAsync<std::string>("Tables/HeroData", [&](const std::string* loaded) { text = *loaded; });
  store.LoadAsync<SpriteAsset>("Texture/Skill/1", [&](const SpriteAsset* loaded) { sprite = *loaded; });
  store.Update();
  EXPECT_EQ(text, R"({"heroes": []})");
  ASSERT_TRUE(sprite.has_value());
  EXPECT_EQ(sprite->resolvedPath, "Texture/Skill/1.png");
  EXPECT_EQ(sprite->width, 4);
}

TEST_F(ResourceAsyncTest, AnswersInRequestOrderAndLeavesLoadsRequestedByAnAnswerForLater) {
  store.LoadAsync<std::string>("Tables/HeroData", [&](const std::string*) {
    log.push_back("first");
    // Requested while Update() is handing out answers. It has to wait for the next call; otherwise
    // a callback that keeps requesting could keep one Update() from ending.
    store.LoadAsync<FontAsset>("Fonts/Title", [&](const FontAsset*) { log.push_back("from first"); });
  });
  store.LoadAsync<std::string>("Tables/Missing", [&](const std::string*) { log.push_back("second"); });
  store.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  store.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "from first"}));
}

TEST_F(ResourceAsyncTest, WithFrameTimeALoadRequestedDuringTheUpdatesWaitsForTheNextFrame) {
  // The first Frame() is frame 1. The request is made in its update step, and framed.Update()
  // follows in that same frame but has to pass over it, so the answer comes in frame 2. The third
  // Frame() shows that it is not repeated.
  Frame([&] {
    framed.LoadAsync<std::string>("Tables/HeroData", [&](const std::string*) { log.push_back(AtFrame("loaded")); });
  });
  EXPECT_TRUE(log.empty()) << "the routines step of the requesting frame must not answer it";
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"loaded@2"}));
}

TEST_F(ResourceAsyncTest, ARoutineAwaitingALoadResumesAfterItsCallback) {
  Host& host = world.CreateGameObject("host").AddComponent<Host>();
  // The fixture is passed as a parameter, not captured: a coroutine keeps copies of its
  // parameters, while captures live in the lambda object, which is gone at the end of this
  // statement although the routine goes on.
  host.StartRoutine([](ResourceAsyncTest* t) -> Routine {
    t->log.push_back(t->AtFrame("request"));
    co_await t->framed.LoadAsync<SpriteAsset>("Texture/Skill/1", [t](const SpriteAsset* sprite) {
      t->log.push_back(t->AtFrame(sprite ? "sprite" : "none"));
    });
    t->log.push_back(t->AtFrame("resumed"));
  }(this));
  Frame();
  Frame();
  // The routine runs up to its co_await before the first Frame(), hence frame 0. In frame 1 the
  // callback comes first and the routine resumes after it, so code after the co_await can use what
  // the callback stored.
  EXPECT_EQ(log, (std::vector<std::string>{"request@0", "sprite@1", "resumed@1"}));
}

TEST_F(ResourceAsyncTest, InstantiatesUnderTheParentOnlyWhileTheParentLives) {
  store.RegisterTemplate("Prefab/Module", [](World& w, Transform* parent) -> GameObject& {
    return w.CreateGameObject("Module", parent);
  });
  GameObject& stage = world.CreateGameObject("Stage");
  GameObject& doomed = world.CreateGameObject("Doomed");
  std::vector<GameObject*> roots;
  const auto collect = [&roots](GameObject* root) { roots.push_back(root); };
  store.InstantiateAsync(world, "Prefab/Module", &stage.GetTransform(), collect);
  store.InstantiateAsync(world, "Prefab/Missing", &stage.GetTransform(), collect);
  store.InstantiateAsync(world, "Prefab/Module", &doomed.GetTransform(), collect);
  // Both the parent and the callback may be null; the operation is then the way to learn that it
  // has finished.
  const auto unparented = store.InstantiateAsync(world, "Prefab/Module", nullptr, nullptr);
  // Destroys the parent while its request is still pending. The answer must be null, not a module
  // attached to a dead transform or left without a parent.
  world.DestroyImmediate(doomed);
  EXPECT_EQ(world.ObjectCount(), 1u) << "nothing is built before the update";

  const test::LogCapture capture;
  store.Update();
  ASSERT_EQ(roots.size(), 3u);
  ASSERT_NE(roots[0], nullptr);
  EXPECT_EQ(roots[0]->Name(), "Module");
  EXPECT_EQ(roots[0]->Parent(), &stage);
  EXPECT_EQ(roots[1], nullptr);
  EXPECT_EQ(roots[2], nullptr);
  // The unregistered Prefab/Missing also gives null but adds no warning, so the one counted here
  // belongs to the lost parent.
  EXPECT_EQ(capture.Warnings().size(), 1u) << "a parent gone in the meantime is worth a warning";
  EXPECT_TRUE(unparented->IsDone());
  EXPECT_EQ(world.ObjectCount(), 3u);  // the stage, its module and the unparented one
}

}  // namespace
}  // namespace engine
