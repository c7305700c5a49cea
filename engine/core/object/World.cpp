/*
 * Keeps game objects in creation order and takes their components through creation, enabling,
 * start, per-frame calls and destruction. Hooks may change the world while a step is running, so
 * most steps that call them walk copied ids and look the object up again before going on. A new
 * component enters the order lists at once, gets OnCreate and OnEnable when its object is active,
 * and gets OnStart later from a queue. Destroying an object empties its slot in m_objects;
 * FreeDestroyed later closes the gaps and renumbers the rest.
 */
#include "engine/core/object/World.h"

#include <algorithm>

#include "engine/core/app/Log.h"

namespace engine {
namespace {
// Ids of an object's components, taken before running hooks that may add or
// remove components.
std::vector<ObjectId> ComponentIds(const GameObject& object) {
  std::vector<ObjectId> ids;
  ids.reserve(object.Components().size());
  for (const auto& c : object.Components()) ids.push_back(c->Id());
  return ids;
}

std::vector<ObjectId> ChildIds(const GameObject& object) {
  std::vector<ObjectId> ids;
  for (Transform* child : object.GetTransform().Children()) ids.push_back(child->GetGameObject().Id());
  return ids;
}

template <class T>
T* Resolve(ObjectId id) {
  return ObjectAs<T>(ObjectRegistry::Resolve(id));
}
}  // namespace

World::World(IClock& clock) : m_time(clock), m_routines(m_time) {
  // The persistent scene takes handle 0 and the Empty scene handle 1. The Empty scene gives
  // m_activeScene a target, so root objects can be created before any scene is loaded.
  m_scenes.push_back(std::make_unique<Scene>(0, "Persistent", true));
  m_persistentScene = m_scenes.back().get();
  m_scenes.push_back(std::make_unique<Scene>(m_nextSceneHandle++, "Empty", false));
  m_activeScene = m_scenes.back().get();
}

// Clear runs in the destructor body, while the scheduler, services and lists still exist, because
// the hooks it triggers may use them.
World::~World() { Clear(); }

void World::Clear() {
  // Only roots are destroyed here, since DestroyImmediate takes the whole subtree with it and
  // leaves empty slots behind.
  for (const auto& o : m_objects)
    if (o && !o->Parent() && !o->m_destroying) DestroyImmediate(*o);
  FreeDestroyed();
  m_routines.StopEverything();
  // The queues are emptied last because the hooks run above may have added ids to them.
  m_startQueue.clear();
  m_destroyQueue.clear();
}

// --- Creation ------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  return CreateGameObjectWith<Transform>(std::move(name), parent);
}

GameObject& World::NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name), std::move(transform)));
  GameObject& ref = *object;
  ref.m_scene = parent ? parent->GetGameObject().m_scene : m_activeScene;
  // Taken before the push below, so it names the slot this object is about to fill.
  // DestroyImmediate finds the slot through it.
  ref.m_index = m_objects.size();
  // The parent link and active state must be in place before OnComponentAttached, which reads the
  // state to decide whether hooks run now.
  if (parent) {
    ref.m_transform->m_parent = parent;
    parent->m_children.push_back(ref.m_transform);
    ref.m_activeInHierarchy = parent->GetGameObject().m_activeInHierarchy;
  }
  if (m_buildDepth > 0) {
    ref.m_underConstruction = true;
    m_built.push_back(ref.Id());
  }
  m_objects.push_back(std::move(object));
  OnComponentAttached(*ref.m_transform);
  return ref;
}

void World::OnComponentAttached(Component& component) {
  m_componentOrder.push_back(component.Id());
  if (component.UsesUpdate()) m_updateOrder.push_back(component.Id());
  if (component.UsesLateUpdate()) m_lateUpdateOrder.push_back(component.Id());
  GameObject& owner = component.GetGameObject();
  // Inside a build the hooks wait for EndBuild, and on an inactive object they wait for Activate.
  if (!owner.m_underConstruction && owner.ActiveInHierarchy()) CreateAndEnable(component);
}

void World::CreateAndEnable(Component& c) {
  const ObjectId id = c.Id();
  if (!c.m_created) {
    // Set before the hook, so an activation triggered from inside OnCreate cannot run OnCreate a
    // second time.
    c.m_created = true;
    c.OnCreate();
    if (!Resolve<Component>(id)) return;  // destroyed itself while being created
  }
  // Tested after OnCreate, which may have disabled the component or deactivated its object. In
  // that case OnEnable waits for a later activation.
  if (!c.m_destroying && c.m_enabled && c.GetGameObject().ActiveInHierarchy()) {
    c.OnEnable();
    if (Resolve<Component>(id)) QueueStart(c);
  }
}

void World::QueueStart(Component& c) {
  // The two flags keep a component from being queued twice when it is disabled and enabled again
  // before its start, and from starting again afterwards.
  if (c.m_started || c.m_startQueued) return;
  c.m_startQueued = true;
  m_startQueue.push_back(c.Id());
}

GameObject& World::Instantiate(const TemplateBuilder& builder, Transform* parent) {
  ++m_buildDepth;
  const ObjectId rootId = builder(*this, parent).Id();
  EndBuild();
  return *Resolve<GameObject>(rootId);
}

void World::EndBuild() {
  // Builds can nest: when a builder instantiates another template the depth goes from 2 to 1 here
  // and nothing runs. The outermost call brings it to 0 and handles the objects of both.
  if (--m_buildDepth > 0) return;
  std::vector<ObjectId> built;
  // Swapped out first, so a build begun by one of the hooks below collects into an empty list of
  // its own.
  built.swap(m_built);
  // The flag is cleared on the whole batch before any hook runs. Otherwise a hook that activates a
  // later object of the batch would find it still under construction, and Activate would return
  // without doing anything.
  for (ObjectId id : built)
    if (GameObject* o = Resolve<GameObject>(id)) o->m_underConstruction = false;
  for (ObjectId id : built) {
    GameObject* o = Resolve<GameObject>(id);
    if (!o || o->m_destroying || !o->ActiveInHierarchy()) continue;
    // Components already created are passed over, because a hook of an earlier object may have
    // activated this one.
    for (ObjectId cid : ComponentIds(*o))
      if (Component* c = Resolve<Component>(cid); c && !c->m_created) CreateAndEnable(*c);
  }
}

GameObject& World::Clone(const GameObject& original, Transform* parent) {
  // Copying runs as a build, so no hook of the copy runs until its components and children are all
  // in place.
  return Instantiate(
      [&original](World& world, Transform* p) -> GameObject& {
        struct Copier {
          World& world;
          GameObject& Copy(const GameObject& from, Transform* under) {
            const Transform& t = from.GetTransform();
            std::unique_ptr<Component> transformCopy =
                t.m_cloner ? t.m_cloner(t) : std::make_unique<Transform>(t);
            std::unique_ptr<Transform> tr(static_cast<Transform*>(transformCopy.release()));
            GameObject& to = world.NewObject(from.Name(), std::move(tr), under);
            // The active state is settled before the children are copied, because NewObject gives
            // each child the state of its parent.
            to.m_activeSelf = from.m_activeSelf;
            to.RefreshActiveInHierarchy();
            to.m_layer = from.m_layer;
            to.m_tag = from.m_tag;
            // Starts at 1 because the transform, at index 0, was copied above.
            for (std::size_t i = 1; i < from.Components().size(); ++i) {
              const Component& c = *from.Components()[i];
              if (!c.m_cloner) {
                LogWarning("component of " + from.Name() + " cannot be copied; the copy goes without it");
                continue;
              }
              std::unique_ptr<Component> copy = c.m_cloner(c);
              // The cloner is handed on so that the copy can itself be cloned.
              copy->m_cloner = c.m_cloner;
              to.Attach(std::move(copy));
            }
            for (Transform* child : t.Children()) Copy(child->GetGameObject(), to.m_transform);
            return to;
          }
        };
        return Copier{world}.Copy(original, p);
      },
      parent);
}

// --- Activation ----------------------------------------------------------

void World::Activate(GameObject& root) {
  if (root.m_underConstruction) return;
  const ObjectId rootId = root.Id();
  for (ObjectId cid : ComponentIds(root)) {
    Component* c = Resolve<Component>(cid);
    if (!c || c->m_destroying) continue;
    if (!c->m_created) {
      CreateAndEnable(*c);
    } else if (c->m_enabled) {
      c->OnEnable();
      if (Resolve<Component>(cid)) QueueStart(*c);
    }
    // A hook may have destroyed or deactivated this object. The remaining components and the
    // children must then not be enabled.
    if (!Resolve<GameObject>(rootId) || !root.ActiveInHierarchy()) return;
  }
  for (ObjectId childId : ChildIds(root)) {
    GameObject* child = Resolve<GameObject>(childId);
    // A child that is switched off itself stays inactive, together with everything below it.
    if (child && child->m_activeSelf && child->ActiveInHierarchy()) Activate(*child);
  }
}

void World::Deactivate(GameObject& root) {
  for (ObjectId cid : ComponentIds(root)) {
    Component* c = Resolve<Component>(cid);
    if (!c) continue;
    // Routines stop even for components that are disabled or not yet created; OnDisable runs just
    // for those that had been enabled.
    m_routines.StopAll(cid);
    if (c->m_created && c->m_enabled && !c->m_destroying) c->OnDisable();
  }
  for (ObjectId childId : ChildIds(root)) {
    GameObject* child = Resolve<GameObject>(childId);
    if (child && child->m_activeSelf) Deactivate(*child);
  }
}

void World::OnReparented(GameObject& object, bool wasActiveInHierarchy) {
  // An object follows its new parent into that parent's scene. One that becomes a root keeps the
  // scene it was in.
  if (Transform* parent = object.GetTransform().Parent()) SetSceneRecursive(object, parent->GetGameObject().m_scene);
  const bool now = object.ActiveInHierarchy();
  if (wasActiveInHierarchy && !now) Deactivate(object);
  if (!wasActiveInHierarchy && now) Activate(object);
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
  object.m_scene = scene;
  for (Transform* child : object.GetTransform().Children()) SetSceneRecursive(child->GetGameObject(), scene);
}

// --- Destruction ---------------------------------------------------------

void World::Destroy(GameObject& object) { m_destroyQueue.push_back(object.Id()); }
void World::Destroy(Component& component) { m_destroyQueue.push_back(component.Id()); }

void World::DestroyImmediate(GameObject& object) {
  // Returns when a hook destroys an object whose teardown is already under way.
  if (object.m_destroying) return;
  // OnDisable runs across the subtree first, then OnDestroy. The parent link is cut only after
  // that, so both hooks still see the hierarchy.
  if (object.ActiveInHierarchy()) Deactivate(object);
  TearDown(object);
  object.GetTransform().DetachFromParent();
  // Free the subtree; handles to any part of it read empty from here on.
  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->GetTransform().Children()) subtree.push_back(&child->GetGameObject());
  // Parents come before their children in the list, so walking it backwards frees children first:
  // A, B, C with C under B goes C, B, A. Slots are emptied and not erased, which keeps the m_index
  // of other objects valid.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) m_objects[(*it)->m_index].reset();
  m_hasTornDown = true;
}

void World::TearDown(GameObject& object) {
  object.m_destroying = true;
  for (ObjectId cid : ComponentIds(object))
    if (Component* c = Resolve<Component>(cid)) TearDown(*c);
  for (ObjectId childId : ChildIds(object))
    if (GameObject* child = Resolve<GameObject>(childId); child && !child->m_destroying) TearDown(*child);
}

void World::TearDown(Component& c) {
  if (c.m_destroying) return;
  c.m_destroying = true;
  m_routines.StopAll(c.Id());
  // OnDestroy is paired with OnCreate: a component whose object was never active gets neither.
  if (c.m_created) c.OnDestroy();
}

void World::DestroyImmediate(Component& component) {
  GameObject& owner = component.GetGameObject();
  // An object cannot exist without its transform, so destroying the transform destroys the object.
  if (&component == owner.m_transform) {
    DestroyImmediate(owner);
    return;
  }
  if (component.m_destroying) return;
  if (component.m_created && component.m_enabled && owner.ActiveInHierarchy()) component.OnDisable();
  TearDown(component);
  auto& list = owner.m_components;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
             list.end());
  m_hasTornDown = true;
}

void World::ProcessDestroys() {
  // Hooks may queue further destroys, so batches are taken until none is left.
  while (!m_destroyQueue.empty()) {
    std::vector<ObjectId> queue;
    queue.swap(m_destroyQueue);
    for (ObjectId id : queue) {
      Object* o = ObjectRegistry::Resolve(id);
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyImmediate(*go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyImmediate(*c);
    }
  }
  FreeDestroyed();
}

void World::FreeDestroyed() {
  if (!m_hasTornDown) return;
  m_hasTornDown = false;
  // Erasing keeps creation order, and the indexes are then renumbered: with slots A, empty, C, the
  // index of C goes from 2 to 1.
  std::erase_if(m_objects, [](const auto& o) { return !o; });
  for (std::size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->m_index = i;
  std::erase_if(m_componentOrder, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
  std::erase_if(m_updateOrder, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
  std::erase_if(m_lateUpdateOrder, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
}

// --- Queries -------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : m_objects)
    if (o && !o->m_destroying && o->Name() == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(std::count_if(m_objects.begin(), m_objects.end(), [](const auto& o) { return o && !o->m_destroying; }));
}

bool World::CreatedBefore(const Component& a, const Component& b) {
  const GameObject& ao = a.GetGameObject();
  const GameObject& bo = b.GetGameObject();
  if (&ao != &bo) return ao.m_index < bo.m_index;
  // Within one object, whichever component is met first in the list came first. A component does
  // not come before itself.
  for (const auto& c : ao.Components()) {
    if (c.get() == &a) return &a != &b;
    if (c.get() == &b) return false;
  }
  return false;
}

void World::KeepAcrossLoads(GameObject& object) {
  SetSceneRecursive(object.GetTransform().Root().GetGameObject(), m_persistentScene);
}

std::vector<GameObject*> World::RootObjects(const Scene& scene) const {
  std::vector<GameObject*> roots;
  for (const auto& o : m_objects)
    if (o && !o->m_destroying && o->m_scene == &scene && !o->Parent()) roots.push_back(o.get());
  return roots;
}

// --- Frame steps -----------------------------------------------------------

void World::RunPendingStarts() {
  // A start queued from inside OnStart runs in this same call, as the outer loop takes new batches
  // until the queue is empty.
  while (!m_startQueue.empty()) {
    std::vector<ObjectId> queue;
    queue.swap(m_startQueue);
    for (ObjectId id : queue) {
      Component* c = Resolve<Component>(id);
      if (!c) continue;
      // Cleared before the checks, so that a component passed over here can be queued again by its
      // next OnEnable.
      c->m_startQueued = false;
      if (c->m_started || !c->IsActiveAndEnabled()) continue;  // queued again when enabled
      c->m_started = true;
      c->OnStart();
    }
  }
}

template <class F>
void World::ForEachUpdatable(const std::vector<ObjectId>& order, F&& f) {
  // Persistent objects first, then the scenes' objects; creation order in each.
  // The list holds only components, so the cast needs no type check. The
  // first walk notes what it passed over, so the second looks at that alone.
  const std::size_t count = order.size();
  // This buffer is reused between walks, so a callback must not begin another walk.
  std::vector<std::uint32_t>& later = m_scenePass;
  later.clear();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = static_cast<Component*>(ObjectRegistry::Resolve(order[i]));
    if (!c) continue;
    // With scene components at 0 and 2 and persistent ones at 1 and 3, this pass calls 1 and 3 and
    // notes 0 and 2 for the second.
    if (!c->m_started || !c->m_gameObject->m_scene->IsPersistent()) {
      later.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    if (c->IsActiveAndEnabled()) f(*c);
  }
  for (const std::uint32_t i : later) {
    Component* c = static_cast<Component*>(ObjectRegistry::Resolve(order[i]));
    if (!c || !c->m_started) continue;
    if (c->m_gameObject->m_scene->IsPersistent()) continue;
    if (c->IsActiveAndEnabled()) f(*c);
  }
}

template <class F>
void World::ForEachCreated(F&& f) {
  const std::size_t count = m_componentOrder.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = Resolve<Component>(m_componentOrder[i]);
    // Disabled and inactive components are included, as long as they have been created.
    if (c && c->m_created && !c->m_destroying) f(*c);
  }
}

void World::RunUpdates() {
  ForEachUpdatable(m_updateOrder, [](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
  ForEachUpdatable(m_lateUpdateOrder, [](Component& c) { c.LateUpdate(); });
}

void World::BroadcastFocus(bool hasFocus) {
  ForEachCreated([hasFocus](Component& c) { c.OnFocusChanged(hasFocus); });
}

void World::BroadcastPause(bool paused) {
  ForEachCreated([paused](Component& c) { c.OnPause(paused); });
}

void World::BroadcastQuit() {
  ForEachCreated([](Component& c) { c.OnQuit(); });
}

}  // namespace engine
