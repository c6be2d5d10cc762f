#include "tools/command_line.h"

#include <algorithm>

#include "zorvan-map/platform/printable_text.h"

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                                        std::initializer_list<OptionSpec> options) {
  CommandLine parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument[0] != '-') {
      parsed.files.push_back(argument);
      continue;
    }
    const auto spec = std::find_if(options.begin(), options.end(), [&](const OptionSpec& option) {
      return argument == option.name;
    });
    if (spec == options.end()) {
      return "unknown option \"" + platform::PrintableText(argument) + "\"";
    }
    if (parsed.Has(argument)) return argument + " is given twice";
    std::string value;
    if (spec->takes_value) {
      if (i + 1 == arguments.size()) return argument + " needs a value";
      value = arguments[++i];
    }
    parsed.options.emplace(argument, std::move(value));
  }
  return parsed;
}
