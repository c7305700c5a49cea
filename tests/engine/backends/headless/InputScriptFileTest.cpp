/*
 * Checks the line-based JSON format for recorded and hand-written input scripts. One test writes a
 * header, events and an end line with the Script...Line functions and expects ParseScriptFile to
 * return the same data. Another compares the tap, drag and key shortcuts with the InputScript
 * helpers, and the last feeds in bad lines. On failure the parser returns no file and fills the
 * problem text, which begins with the number of the offending line.
 */
#include "engine/backends/headless/InputScriptFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Ends the last line with a newline too, as a file written line by line would.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(InputScriptFileTest, RecordedEventsReadBackTheSame) {
  // Frames 2, 4, 5 and 6 hold two events each, so order within a frame is tested, and frame 8 is
  // left empty. The fractions .5 and .25 are exact in binary, which allows the positions to be
  // compared for equality.
  const std::vector<std::pair<std::uint64_t, PlatformEvent>> events = {
      {1, PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 0, {10.5f, 20.f})},
      {2, PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, 0, {30.f, 40.25f})},
      {2, PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 0, {30.f, 40.25f})},
      {3, PlatformEvent::TouchEvent(PlatformEventKind::TouchCancel, 2, {1.f, 1.f})},
      {4, PlatformEvent::KeyEvent(PlatformEventKind::KeyDown, "Space")},
      {4, PlatformEvent::KeyEvent(PlatformEventKind::KeyUp, "Space")},
      {5, PlatformEvent::AppEvent(PlatformEventKind::FocusLost)},
      {5, PlatformEvent::AppEvent(PlatformEventKind::FocusGained)},
      {6, PlatformEvent::AppEvent(PlatformEventKind::Paused)},
      {6, PlatformEvent::AppEvent(PlatformEventKind::Resumed)},
      {7, PlatformEvent::ResizeEvent({960.f, 720.f})},
      {9, PlatformEvent::AppEvent(PlatformEventKind::QuitRequested)},
  };
  ScriptHeader header;
  header.seed = 42;
  header.width = 1560;
  header.height = 720;
  header.scene = "Game";
  header.stage = 3;
  header.autoPlay = true;
  header.start = 1766500000;
  // Quotes, a line break and non-ASCII text in one value: the break has to be escaped when
  // written, or the header would spill over onto a second line.
  header.save = "{\"gold\": 5,\n \"nickname\": \"昵称\"}";
  std::vector<std::string> lines = {ScriptHeaderLine(header)};
  for (const auto& [frame, event] : events) lines.push_back(ScriptEventLine(frame, event));
  // The end frame, 12, lies beyond the last event at frame 9, so it cannot be derived from the
  // events and has to be read from this line.
  lines.push_back(ScriptEndLine(12));

  std::string problem;
  const std::optional<ScriptFile> file = ParseScriptFile(Lines(lines), problem);
  ASSERT_TRUE(file) << problem;
  ASSERT_TRUE(file->header);
  EXPECT_EQ(file->header->seed, 42u);
  EXPECT_EQ(file->header->width, 1560);
  EXPECT_EQ(file->header->scene, "Game");
  EXPECT_EQ(file->header->stage, 3);
  EXPECT_TRUE(file->header->autoPlay);
  EXPECT_EQ(file->header->start, 1766500000);
  EXPECT_EQ(file->header->save, header.save);
  EXPECT_EQ(file->header->endFrame, 12u);
  std::vector<std::pair<std::uint64_t, PlatformEvent>> read;
  // Frames count from 1. Flattening them back into pairs restores the recorded order, provided
  // events within a frame keep theirs.
  for (std::uint64_t frame = 1; frame <= file->script.LastFrame(); ++frame)
    for (const PlatformEvent& e : file->script.EventsAt(frame)) read.emplace_back(frame, e);
  // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(read.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i].first, events[i].first);
    EXPECT_EQ(read[i].second.kind, events[i].second.kind);
    // Fields an event kind does not use are compared as well, so they must come back with the
    // values they had before writing.
    EXPECT_EQ(read[i].second.fingerId, events[i].second.fingerId);
    EXPECT_EQ(read[i].second.position, events[i].second.position);
    EXPECT_EQ(read[i].second.key, events[i].second.key);
    EXPECT_EQ(read[i].second.screenSize, events[i].second.screenSize);
  }
}

TEST(InputScriptFileTest, HandWrittenShortcutsExpandLikeTheScriptHelpers) {
  std::string problem;
  // No header line and a blank second line: both are allowed in a script written by hand.
  const auto file = ParseScriptFile(Lines({R"({"frame":2,"type":"tap","x":5,"y":6})", "",
                                           R"({"frame":4,"type":"drag","x":0,"y":0,"toX":30,"toY":0,"frames":3})",
                                           R"({"frame":9,"type":"key","key":"1"})"}),
                                    problem);
  ASSERT_TRUE(file) << problem;
  InputScript expected;
  expected.Tap(2, {5.f, 6.f}).Drag(4, {0.f, 0.f}, {30.f, 0.f}, 3).PressKey(9, "1");
  EXPECT_FALSE(file->header);
  EXPECT_EQ(file->script.LastFrame(), expected.LastFrame());
  // Compares only how many events fall on each frame, not their kinds or positions. For the drag
  // this checks that it is spread over the same frames as the helper's.
  for (std::uint64_t frame = 1; frame <= expected.LastFrame(); ++frame)
    EXPECT_EQ(file->script.EventsAt(frame).size(), expected.EventsAt(frame).size()) << frame;
}

TEST(InputScriptFileTest, AMalformedLineIsRefusedByNumber) {
  struct Case {
    std::string line;
    const char* why;
  };
  // The number 1e300 is valid JSON but fits no 64-bit integer, so the range has to be judged
  // before any conversion. The final case is a well-formed header, refused only because it is not
  // on the first line.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {R"({"type":"tap","x":1,"y":1})", "\"frame\""},
      {R"({"frame":0,"type":"tap","x":1,"y":1})", "\"frame\" is out of range"},
      {R"({"frame":-4,"type":"up","x":1,"y":1})", "\"frame\" is out of range"},
      {R"({"frame":1e300,"type":"up","x":1,"y":1})", "\"frame\" is out of range"},
      // Frame 100000000 would be about 19 simulated days: no script means that.
      {R"({"frame":100000000,"type":"up","x":1,"y":1})", "\"frame\" is out of range (1 to 5184000)"},
      {R"({"frame":1,"type":"jump"})", "unknown type"},
      {R"({"frame":1,"type":"down","x":1})", "\"y\" is missing"},
      {R"({"frame":1,"type":"down","x":"1","y":1})", "\"x\" is not a number"},
      {R"({"frame":1,"type":"down","x":1,"y":1,"finger":99})", "\"finger\" is out of range"},
      {R"({"frame":1,"type":"drag","x":1,"y":1,"toX":2,"toY":2,"frames":0})", "\"frames\" is out of range"},
      {R"({"frame":1,"type":"keyDown"})", "\"key\" is missing"},
      {R"({"frame":1,"type":"resize","width":0,"height":5})", "\"width\" is out of range"},
      {R"({"riftguard":"input","version":1})", "first line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string problem;
    EXPECT_FALSE(ParseScriptFile(Lines({R"({"frame":1,"type":"tap","x":0,"y":0})", c.line}), problem));
    EXPECT_EQ(problem.rfind("line 2: ", 0), 0u) << problem;
    // Looks for the reason anywhere in the message, which leaves the wording around it free to
    // change.
    EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
  }
  // Headers of the wrong types are refused, never thrown over.
  for (const char* header : {R"({"riftguard":"input","version":2})", R"({"riftguard":"input","version":"1"})",
                             R"({"riftguard":319,"scene":"Game"})", R"({"riftguard":"input","version":1,"auto":3})",
                             R"({"riftguard":"input","version":1,"save":5})"}) {
    SCOPED_TRACE(header);
    std::string problem;
    EXPECT_FALSE(ParseScriptFile(header, problem));
    EXPECT_EQ(problem.rfind("line 1: ", 0), 0u) << problem;
  }
}

}  // namespace
}  // namespace engine
