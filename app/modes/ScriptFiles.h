#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backends/headless/InputScriptFile.h"

namespace riftguard {

// The file's bytes, or nullopt (and in `problem`, when given, why not).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* problem = nullptr);

// The script of --input or --replay; nullopt after printing why not.
std::optional<engine::ScriptFile> LoadScript(const std::string& path);

// The frame a script's run ends after: a recording's end line, else its last event.
std::uint64_t LastFrameOf(const engine::ScriptFile& script);

}  // namespace riftguard
