/*
 * Loads an input script or a recording and tells after which frame its run ends. LoadScript reads
 * the whole file, then parses it, and each of these failures prints its own reason, so a caller
 * that gets nullopt only has to return its exit code.
 */
#include "app/modes/ScriptFiles.h"

#include <cstdio>

#include "engine/core/files/FileSystem.h"

namespace riftguard {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* problem) {
  // The engine's reader: no stream that throws on a folder, nor a wait on a FIFO.
  int error = 0;
  std::optional<std::string> bytes = engine::FileSystem().ReadAll(path, &error);
  if (!bytes && problem) *problem = engine::FileSystem::DescribeReadError(error);
  return bytes;
}

std::optional<engine::ScriptFile> LoadScript(const std::string& path) {
  std::string why;
  const std::optional<std::string> text = ReadWholeFile(path, &why);
  if (!text) {
    std::fprintf(stderr, "riftguard: cannot read the input file '%s' (%s)\n", path.c_str(), why.c_str());
    return std::nullopt;
  }
  std::string problem;
  std::optional<engine::ScriptFile> script = engine::ParseScriptFile(*text, problem);
  if (!script) std::fprintf(stderr, "riftguard: %s, %s\n", path.c_str(), problem.c_str());
  return script;
}

std::uint64_t LastFrameOf(const engine::ScriptFile& script) {
  // An endFrame of 0 counts as absent, so the last event decides then too.
  return script.header && script.header->endFrame ? script.header->endFrame : script.script.LastFrame();
}

}  // namespace riftguard
