#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class MainView;

// The home screen over the whole `canvas` ("UICanvas", with its view
// control centre): map, hero corner, gold counter and the doors.
MainView& BuildMainView(engine::World& world, engine::Transform& canvas);

}  // namespace riftguard
