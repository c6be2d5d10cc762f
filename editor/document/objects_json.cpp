#include "editor/document/objects_json.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/document/object_copy.h"
#include "tools/map_json.h"
#include "zorvan-map/json/map_from_json.h"
#include "zorvan-map/platform/byte_span_stream.h"

namespace editor {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A dump begins with its version; objects begin with their class.
bool IsWholeDump(std::string_view text) {
  if (text.empty() || text.front() != '{') return false;
  return Trimmed(text.substr(1)).starts_with("\"version\"");
}

std::unique_ptr<TZRMap> MapFromText(std::string_view text) {
  platform::ByteSpanStream stream(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return MapFromJson(stream);
}

}  // namespace

// The objects as a dump writes them, one to a line.
std::string ObjectsToJson(const TZRMap& map) {
  if (map.Count() == 0) return "[]\n";
  std::string text = "[";
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    text += i == 0 ? "\n  " : ",\n  ";
    text += ObjectJson(*map.GetItem(i));
  }
  return text + "\n]\n";
}

std::vector<std::unique_ptr<TZRLocationObject>> ObjectsFromJson(const std::string& text) {
  if (IsWholeDump(Trimmed(text))) return TakeAllObjects(*MapFromText(text));
  // The objects go where a dump holds them, on the text's first line, so that
  // the reader's line numbers stay the text's.
  std::string_view objects = text;
  objects = objects.substr(0, objects.find_last_not_of(kBlanks) + 1);
  if (objects.ends_with(',')) objects.remove_suffix(1);
  const bool array = Trimmed(objects).starts_with('[');
  const std::string dump =
      std::string(R"({"version": 4, "id": 0, "nextId": 0, "maxX": 0, "maxY": 0, )"
                  R"("locationSize": 1, "axes": null, "objects": )") +
      (array ? "" : "[") + std::string(objects) + (array ? "" : "]") + "}";
  return TakeAllObjects(*MapFromText(dump));
}

}  // namespace editor
