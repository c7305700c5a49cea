#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

namespace riftguard::testing {

// A bare world on a fixed 1/60 s step with helpers to build UI objects.
struct UiWorld : engine::testing::WorldFixture {
  engine::GameObject& Ui(const std::string& name, engine::GameObject* parent = nullptr, glm::vec2 size = {100.f, 100.f}) {
    engine::GameObject& object =
        world.CreateGameObjectWith<engine::RectTransform>(name, parent ? &parent->GetTransform() : nullptr);
    Rect(object).SetSizeDelta(size);
    return object;
  }
  static engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.GetTransform());
  }
};

struct UiFixture : ::testing::Test, UiWorld {};

}  // namespace riftguard::testing
