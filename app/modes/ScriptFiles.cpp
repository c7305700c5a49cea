#include "app/modes/ScriptFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace riftguard {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<engine::ScriptFile> LoadScript(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    std::fprintf(stderr, "riftguard: cannot read the input file '%s'\n", path.c_str());
    return std::nullopt;
  }
  std::string problem;
  std::optional<engine::ScriptFile> script = engine::ParseScriptFile(*text, problem);
  if (!script) std::fprintf(stderr, "riftguard: %s, %s\n", path.c_str(), problem.c_str());
  return script;
}

std::uint64_t LastFrameOf(const engine::ScriptFile& script) {
  return script.header && script.header->endFrame ? script.header->endFrame : script.script.LastFrame();
}

}  // namespace riftguard
