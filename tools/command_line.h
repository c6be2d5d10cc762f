#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

// An option a command takes, as "--size", and whether a value follows it.
struct KnownOption {
  const char* name;
  bool takes_value;
};

// A command's arguments: its files in order, and each option given with its
// value (empty for an option that takes none).
struct CommandLine {
  std::vector<std::string> files;
  std::map<std::string, std::string> options;

  bool Has(const std::string& option) const { return options.contains(option); }
};

// Splits a command's arguments: "-" and whatever does not begin with "-" is a
// file. Answers the usage error's message, naming the option, for an option
// the command does not take, one given twice and one without its value.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                                        std::initializer_list<KnownOption> options);
