#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/audio/AudioController.h"
#include "services/audio/BGMController.h"
#include "services/audio/VibrateManager.h"
#include "engine/core/audio/IHaptics.h"
#include "engine/core/audio/NullAudioDevice.h"
#include "base/DLog.h"
#include "base/ModuleRoot.h"
#include "app/ModuleTemplate.h"
#include "base/ResourcesLoader.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// The game's loader, counting the deferred loads it is asked for by path.
class CountingLoader final : public ResLoader {
 public:
  explicit CountingLoader(std::map<std::string, int>& counts) : m_counts(counts) {}
  LoadedAsset LoadRes(std::string_view path, engine::ResourceKind kind) override { return m_inner.LoadRes(path, kind); }
  void LoadResAsync(std::string path, engine::ResourceKind kind, AsyncDone callBack) override {
    ++m_counts[path];
    m_inner.LoadResAsync(std::move(path), kind, std::move(callBack));
  }

 private:
  ResourcesLoader m_inner;
  std::map<std::string, int>& m_counts;
};

// The shell's module root with its audio components over a headless app
// (60 frames a second), the game's log captured, and two short music
// tracks "calm" and "storm" besides the generated ones.
class AudioFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  AudioFixture() : app("assets", "audio") {
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
    ResLoader::SetLoadMode(std::make_unique<CountingLoader>(asyncLoads));
    for (const char* name : {"calm", "storm"})
      app.App().Resources().RegisterGeneratedAudio(std::string("Audio/Music/") + name, std::vector<float>(8000, 0.1f),
                                                   8000);
  }
  ~AudioFixture() override {
    ResLoader::SetLoadMode(nullptr);
    DLog::SetSink(nullptr);
    TableDataClassCode::Reset();
  }

  // Creates the module root; preferences set before it count.
  void Start() {
    RegisterModuleTemplate(app.App().Resources(), ShellSettings{});
    ASSERT_NE(ModuleRoot::Singleton(), nullptr);
    ASSERT_NE(BGMController::instance, nullptr);
  }
  void Seconds(float seconds) { app.Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

  engine::AudioSource& Music() { return *BGMController::instance->audioSource.Get(); }
  std::string MusicClipName() {
    const auto& clip = Music().Clip();
    return clip ? clip->name : "";
  }
  engine::NullAudioDevice& Device() { return dynamic_cast<engine::NullAudioDevice&>(app.Platform().AudioDevice()); }
  engine::NullHaptics& Haptics() { return dynamic_cast<engine::NullHaptics&>(app.Platform().Haptics()); }
  bool Logged(const std::string& error) const {
    for (const std::string& line : logged)
      if (line == "<color=red>" + error + "</color>") return true;
    return false;
  }

  HeadlessApp app;
  std::vector<std::string> logged;
  std::map<std::string, int> asyncLoads;
};

}  // namespace riftguard::testing
