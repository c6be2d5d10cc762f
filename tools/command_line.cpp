/*
 * Sorts a command's arguments in one pass from left to right, checking options against the list
 * the command hands over. The first fault ends the pass, and its message is the answer.
 */
#include "tools/command_line.h"

#include <algorithm>

#include "zorvan-map/platform/printable_text.h"

std::variant<CommandLine, std::string> ParseCommandLine(
    const std::vector<std::string>& arguments, std::initializer_list<KnownOption> options) {
  CommandLine parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument[0] != '-') {
      parsed.files.push_back(argument);
      continue;
    }
    const auto known = std::find_if(options.begin(), options.end(), [&](const KnownOption& option) {
      return argument == option.name;
    });
    if (known == options.end()) {
      return "unknown option \"" + platform::PrintableText(argument) + "\"";
    }
    if (parsed.Has(argument)) return argument + " is given twice";
    std::string value;
    if (known->takes_value) {
      if (i + 1 == arguments.size()) return argument + " needs a value";
      // The next argument is the value even if it begins with "-"; the increment keeps the loop
      // from reading it again.
      value = arguments[++i];
    }
    parsed.options.emplace(argument, std::move(value));
  }
  return parsed;
}
