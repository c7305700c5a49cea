/*
 * Pins down when the world calls component hooks, and in which order, by having Recorder
 * components write each call into one shared journal that the tests compare with an expected list.
 * LifecycleTest combines that journal with a world and a Frame call that moves it forward.
 * Creation and enabling are journaled as soon as an object is active, while start, update and late
 * update come with the next frame. Tests that care only about later behaviour clear the journal
 * first. The last two tests cover cloning and component queries, where the journal matters little.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
 public:
  // The journal is held by pointer and not owned, so it must outlive every Recorder that writes to
  // it, including during world teardown.
  Recorder(Journal* journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {}
  // Optional callbacks let a test act from inside a hook; each runs after the hook has been noted,
  // so its own entry comes before whatever the callback causes.
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onCreate;

 protected:
  void OnCreate() override {
    Note("create");
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocusChanged(bool focus) override { Note(focus ? "focus" : "unfocus"); }
  void OnQuit() override { Note("quit"); }

 private:
  void Note(const char* what) { m_journal->push_back(m_tag + ":" + what); }
  Journal* m_journal;
  std::string m_tag;
};

// The journal is a base so it outlives the world, whose teardown still writes to it.
struct JournalHolder {
  Journal journal;
};

// Bases are built left to right and destroyed in reverse, so JournalHolder has to stay ahead of
// WorldFixture: the world goes first and the journal is still there for its last entries.
class LifecycleTest : public ::testing::Test, public JournalHolder, public testing::WorldFixture {};

TEST_F(LifecycleTest, HooksRunInLifeOrderAcrossFrames) {
  GameObject& go = world.CreateGameObject("hero");
  go.AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  Frame();
  Frame();
  // Destroy only marks the object: the third frame still gives it an update and a late update
  // before disable and destroy, hence three update pairs in the list.
  world.Destroy(go);
  Frame();
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late",
                              "a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedOnFirstActivation) {
  GameObject& go = world.CreateGameObject("panel");
  go.SetActive(false);
  go.AddComponent<Recorder>(&journal, "a");
  // A whole frame passes without a create, so creation waits for activation and not merely for the
  // next frame.
  Frame();
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  // Switching off and on before the first frame adds a disable and an enable, but create is not
  // repeated and start still runs once, with the frame.
  go.SetActive(false);
  go.SetActive(true);
  Frame();
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:disable", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, InactiveParentKeepsChildComponentsUncreated) {
  GameObject& parent = world.CreateGameObject("parent");
  parent.SetActive(false);
  GameObject& child = world.CreateGameObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>(&journal, "c");
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(journal.empty());
  // The child's own flag never changed; activating the parent is enough to create its components.
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:create", "c:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsNotUpdatedAndStartsWhenEnabled) {
  GameObject& go = world.CreateGameObject("go");
  auto& rec = go.AddComponent<Recorder>(&journal, "a");
  // The object is active, so create and enable have already run when the component is switched
  // off. The frame that follows adds nothing, and start is left for the first frame after it is
  // enabled.
  rec.SetEnabled(false);
  Frame();
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:disable"}));
  rec.SetEnabled(true);
  Frame();
  EXPECT_EQ(journal.back(), "a:late");
  // Entries 0 to 2 are the create, enable and disable checked above, so the second phase begins at
  // index 3.
  EXPECT_EQ(journal[3], "a:enable");
  EXPECT_EQ(journal[4], "a:start");
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToFrameEnd) {
  GameObject& a = world.CreateGameObject("a");
  GameObject& b = world.CreateGameObject("b");
  auto& ra = a.AddComponent<Recorder>(&journal, "a");
  b.AddComponent<Recorder>(&journal, "b");
  Handle<GameObject> hb(&b);
  ra.onUpdate = [&](Recorder&) { world.Destroy(*hb); };
  Frame();
  journal.clear();
  // The callback dereferences hb, which is empty after the first frame, so it has to be removed
  // before the next one runs.
  ra.onUpdate = nullptr;
  Frame();
  EXPECT_FALSE(hb);
  // b was destroyed at the end of the previous frame, so it is not updated.
  EXPECT_EQ(journal, (Journal{"a:update", "a:late"}));
}

TEST_F(LifecycleTest, DestroyImmediateOfLaterObjectDuringUpdateSkipsIt) {
  GameObject& a = world.CreateGameObject("a");
  GameObject& b = world.CreateGameObject("b");
  auto& ra = a.AddComponent<Recorder>(&journal, "a");
  b.AddComponent<Recorder>(&journal, "b");
  Frame();
  journal.clear();
  Handle<GameObject> hb(&b);
  ra.onUpdate = [&](Recorder&) {
    // The handle is tested first because the callback would run again on any further frame, when b
    // no longer exists.
    if (hb) world.DestroyImmediate(*hb);
  };
  Frame();
  // b is disabled and destroyed in the middle of a's update, and the walk already under way must
  // pass over it: neither an update nor a late update of b appears.
  EXPECT_EQ(journal, (Journal{"a:update", "b:disable", "b:destroy", "a:late"}));
}

TEST_F(LifecycleTest, TemplateComponentsSeeTheWholeCopyWhenCreated) {
  bool sawChild = false;
  TemplateBuilder builder = [&](World& w, Transform* parent) -> GameObject& {
    GameObject& root = w.CreateGameObject("Enemy", parent);
    auto& rec = root.AddComponent<Recorder>(&journal, "root");
    // This callback is set after AddComponent returns and still has to run, so creation is held
    // back until the builder has finished. If create ran inside AddComponent, the callback would
    // not be set yet and "Body" would not exist.
    rec.onCreate = [&](Recorder& self) { sawChild = self.GetTransform().Find("Body") != nullptr; };
    w.CreateGameObject("Body", &root.GetTransform()).AddComponent<Recorder>(&journal, "body");
    return root;
  };
  GameObject& copy = world.Instantiate(builder);
  EXPECT_EQ(copy.Name(), "Enemy");
  EXPECT_TRUE(sawChild);
  EXPECT_EQ(journal, (Journal{"root:create", "root:enable", "body:create", "body:enable"}));
}

TEST_F(LifecycleTest, UpdatesRunPersistentObjectsFirstThenCreationOrder) {
  GameObject& first = world.CreateGameObject("first");
  first.AddComponent<Recorder>(&journal, "first");
  GameObject& keeper = world.CreateGameObject("keeper");
  keeper.AddComponent<Recorder>(&journal, "keeper");
  // keeper was created second, but being kept across loads moves it ahead of first in both walks.
  world.KeepAcrossLoads(keeper);
  Frame();
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Journal{"keeper:update", "first:update", "keeper:late", "first:late"}));
}

// Kinds that decline one of the frame hooks: the world leaves them out of
// that walk alone, and the rest keep their order.
class LateOnly : public Recorder {
 public:
  using Recorder::Recorder;
  // Only the update walk leaves this kind out; its create, enable, start and late update are still
  // expected.
  bool UsesUpdate() const override { return false; }
};
class UpdateOnly : public Recorder {
 public:
  using Recorder::Recorder;
  bool UsesLateUpdate() const override { return false; }
};

TEST_F(LifecycleTest, DeclinedFrameHookIsLeftOutOfItsWalkOnly) {
  world.CreateGameObject("a").AddComponent<LateOnly>(&journal, "late-only");
  world.CreateGameObject("b").AddComponent<Recorder>(&journal, "both");
  world.CreateGameObject("c").AddComponent<UpdateOnly>(&journal, "update-only");
  Frame();
  // Each phase finishes for all objects before the next begins: three starts, then the updates
  // without "late-only", then the late updates without "update-only".
  EXPECT_EQ(journal, (Journal{"late-only:create", "late-only:enable", "both:create", "both:enable", "update-only:create",
                              "update-only:enable", "late-only:start", "both:start", "update-only:start", "both:update",
                              "update-only:update", "late-only:late", "both:late"}));
}

TEST_F(LifecycleTest, ApplicationEventsReachCreatedComponentsOnly) {
  GameObject& on = world.CreateGameObject("on");
  on.AddComponent<Recorder>(&journal, "on");
  GameObject& off = world.CreateGameObject("off");
  off.SetActive(false);
  // The object is inactive, so this component has not been created and must hear neither the focus
  // change nor the quit.
  off.AddComponent<Recorder>(&journal, "off");
  journal.clear();
  world.BroadcastFocus(false);
  world.BroadcastQuit();
  EXPECT_EQ(journal, (Journal{"on:unfocus", "on:quit"}));
}

TEST_F(LifecycleTest, CloneCopiesHierarchyAndComponentSettings) {
  GameObject& original = world.CreateGameObject("Cell");
  original.GetTransform().SetLocalPosition({1, 2, 0});
  GameObject& child = world.CreateGameObject("Icon", &original.GetTransform());
  child.SetActive(false);
  auto& rec = original.AddComponent<Recorder>(&journal, "cell");
  // The copy has to carry over settings that differ from the defaults, so the component is
  // disabled here, the child hidden and the position moved off zero.
  rec.SetEnabled(false);
  GameObject& copy = world.Clone(original);
  EXPECT_EQ(copy.Name(), "Cell");
  EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
  ASSERT_NE(copy.GetTransform().Find("Icon"), nullptr);
  EXPECT_FALSE(copy.GetTransform().Find("Icon")->GetGameObject().ActiveSelf());
  ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
  // The copy must own a component of its own, not share the original's.
  EXPECT_NE(copy.GetComponent<Recorder>(), &rec);
  EXPECT_FALSE(copy.GetComponent<Recorder>()->Enabled());
}

TEST_F(LifecycleTest, ComponentQueriesRespectInactiveFlag) {
  GameObject& root = world.CreateGameObject("root");
  GameObject& hidden = world.CreateGameObject("hidden", &root.GetTransform());
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(&journal, "h");
  // leaf has its own flag on but sits below hidden, so the search upwards from it must pass
  // through an inactive parent.
  GameObject& leaf = world.CreateGameObject("leaf", &hidden.GetTransform());
  // Without the flag, searches skip the Recorder on the hidden object; passing true finds it.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_NE(leaf.GetComponentInParent<Recorder>(true), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
  // Lookup by name takes no flag here and does not return the inactive object, while the active
  // root is found.
  EXPECT_EQ(world.Find("hidden"), nullptr);
  EXPECT_EQ(world.Find("root"), &root);
}

}  // namespace
}  // namespace engine
