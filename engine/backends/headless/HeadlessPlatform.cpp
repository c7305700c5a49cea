#include "engine/backends/headless/HeadlessPlatform.h"

namespace engine {

namespace {
std::int64_t StartMoment(const HeadlessConfig& config) {
  if (config.startUnixSeconds) return *config.startUnixSeconds;
  return SystemClock().UnixSeconds();
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(const HeadlessConfig& config)
    : m_clock(config.frameSeconds, StartMoment(config)), m_screenSize(config.screenSize) {}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  // Polled once per frame, so the poll count is the frame number the
  // script's events are keyed by (the first frame is 1).
  ++m_polls;
  for (auto& e : m_pushed) out.push_back(std::move(e));
  m_pushed.clear();
  for (auto& e : m_script.EventsAt(m_polls)) out.push_back(std::move(e));
}

void HeadlessPlatform::SetScreenSize(glm::vec2 size) {
  m_screenSize = size;
  PlatformEvent e;
  e.kind = PlatformEventKind::Resized;
  e.screenSize = size;
  Push(e);
}

void HeadlessPlatform::Present(const FrameDrawData& frame) {
  m_lastFrame = &frame;  // no copy: a battle's lists are a good part of its frame time
  ++m_presented;
}

}  // namespace engine
