/*
 * Turns one map file into a PNG picture. The arguments are checked first, then the map is read and
 * painted into an image, the image is encoded into memory, and those bytes go out through
 * WriteOutput. The return value is the exit status: 0 for help or success, 1 for a file that
 * failed, and whatever UsageError gives for bad arguments.
 */
#include <QBuffer>
#include <QByteArray>
#include <iostream>
#include <regex>

#include "tools/command_line.h"
#include "tools/commands.h"
#include "tools/map_input.h"
#include "tools/map_picture.h"
#include "tools/tool_io.h"
#include "zorvan-map/map/undrawable_objects.h"

namespace {

const char kRenderUsage[] =
    "usage: zrmtool render FILE OUT.png [--size WxH] [--grid]\n"
    "Paints the map the way the editor does: a white background and every\n"
    "object's own drawing through the map's stored axes system; a map of the\n"
    "first version stores none and is drawn as the editor shows it at start-up,\n"
    "map y growing upward from the picture's lower left corner. The picture is\n"
    "841x401 unless --size says otherwise (at most 8192 on each side). With\n"
    "--grid the map lies over the editor's grid: light lines at the location\n"
    "borders and the area beyond the map's limits shaded. An object that cannot\n"
    "draw itself (a plain TZRUnit) gets a small crossed box at its location\n"
    "instead, and a warning names its class.\n";

constexpr int kMaxSide = 8192;

// Parses "WxH"; false when it is not two sizes from 1 to kMaxSide.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Five digits at most keep std::stoi far from overflow, 99999 at worst; the range check below
  // then refuses sizes such as 0 or 8193.
  static const std::regex form("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch match;
  if (!std::regex_match(text, match, form)) return false;
  width = std::stoi(match[1]);
  height = std::stoi(match[2]);
  // Both outputs are already overwritten when this answers false for a size out of range, so a
  // caller must not use them then.
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

// "1 object cannot be drawn: TZRUnit".
std::string UndrawableWarning(const std::vector<const TZRLocationObject*>& objects) {
  std::string text = std::to_string(objects.size()) +
                     (objects.size() == 1 ? " object cannot" : " objects cannot") + " be drawn: ";
  const std::vector<std::string> names = ClassNamesOf(objects);
  // The separator goes before each name but the first, so two names give "A, B".
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  return text;
}

}  // namespace

int RunRender(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kRenderUsage, 0;
  const auto line = ParseCommandLine(arguments, {{"--size", true}, {"--grid", false}});
  if (const auto* message = std::get_if<std::string>(&line)) {
    return UsageError(*message, kRenderUsage);
  }
  const CommandLine& given = std::get<CommandLine>(line);
  const std::vector<std::string>& files = given.files;
  int width = 841;
  int height = 401;
  // Without --size the parser is not called and 841 by 401 stay.
  if (given.Has("--size") && !ParseSize(given.options.at("--size"), width, height)) {
    return UsageError("--size takes WxH, each from 1 to 8192", kRenderUsage);
  }
  if (files.size() != 2) return UsageError("render takes a map file and a PNG file", kRenderUsage);
  if (SameFile(files[0], files[1])) {
    ReportFailure(files[1], "the output is the input map file; the picture would replace the map");
    return 1;
  }

  QByteArray png;
  // A failure in this block is blamed on the map file and one in the next block on the output
  // file, hence two handlers. Returning from here leaves an existing output file as it was.
  try {
    auto map = ReadMapInput(files[0]);
    std::vector<const TZRLocationObject*> undrawable;
    const QImage picture = MapPicture(*map, width, height, given.Has("--grid"), undrawable);
    // Undrawable objects only cause a warning; the command goes on and can still end with 0.
    if (!undrawable.empty()) ReportWarning(files[0], UndrawableWarning(undrawable));
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
  } catch (const std::exception& e) {
    ReportFailure(files[0], e.what());
    return 1;
  }
  try {
    WriteOutput(files[1], std::vector<std::uint8_t>(png.begin(), png.end()));
  } catch (const std::exception& e) {
    ReportFailure(files[1], e.what());
    return 1;
  }
  return 0;
}
