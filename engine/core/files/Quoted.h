/*
 * Wraps text in single quotes; the other overloads forward to the string_view one.
 */
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A path or name in single quotes, for messages.
inline std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('\'');
  out.append(text);
  out.push_back('\'');
  return out;
}

// A std::string converts to both string_view and path, so without this overload the call would be
// ambiguous.
inline std::string Quoted(const std::string& text) { return Quoted(std::string_view(text)); }
inline std::string Quoted(const char* text) { return Quoted(std::string_view(text)); }
inline std::string Quoted(const std::filesystem::path& path) { return Quoted(std::string_view(path.string())); }

}  // namespace engine
