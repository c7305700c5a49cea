/*
 * Turns nlohmann's parse exceptions into nullopt plus a message; parse_error must be caught first,
 * since it derives from the general exception and alone carries the byte offset.
 */
#include "engine/core/files/JsonText.h"

namespace engine {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& parseError) {
    error = "not valid JSON at byte " + std::to_string(parseError.byte) + ": " + parseError.what();
  } catch (const nlohmann::json::exception& otherError) {  // e.g. a number too large for a double
    error = std::string("not valid JSON: ") + otherError.what();
  }
  return std::nullopt;
}

}  // namespace engine
