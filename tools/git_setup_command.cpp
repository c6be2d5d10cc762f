/*
 * Sets up a git repository so that git uses zrmtool for map files. RunGitSetup finds the top
 * folder, sets or prints the configuration entries, and then adds the attributes line that makes
 * git use them. The steps run in that order and stop at the first failure, leaving what was done
 * before in place.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/commands.h"
#include "tools/git_setup.h"
#include "tools/run_program.h"
#include "zorvan-map/platform/atomic_file.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/printable_text.h"

namespace {

const char kGitSetupUsage[] =
    "usage: zrmtool git-setup [--print]\n"
    "Run inside a git repository: sets its configuration (.git/config) so that\n"
    "git diff and git log -p show map files as text (zrmtool dump --text) and\n"
    "git merge merges them location by location (zrmtool merge), and adds\n"
    "  *.zrm diff=zrm merge=zrm\n"
    "to the .gitattributes of the repository's top folder. With --print the\n"
    "configuration is printed instead, to be put where you like (such as\n"
    "~/.gitconfig); .gitattributes is still added to.\n";

// The repository's top folder; none when the current one lies in none (git
// has said so on standard error).
std::optional<std::string> TopFolder() {
  // Git ends the path with a newline, which has to go before a file name can be appended to it.
  ProgramResult result = RunProgram("git", {"rev-parse", "--show-toplevel"});
  if (result.status != 0) return std::nullopt;
  while (!result.out.empty() && result.out.back() == '\n') result.out.pop_back();
  return result.out;
}

void AddAttributes(const std::string& path) {
  // Stays empty when there is no file yet, which leads to a new file holding just the added line.
  std::string text;
  if (std::filesystem::exists(path)) {
    const std::vector<std::uint8_t> bytes = platform::ReadFileBytes(path);
    text.assign(bytes.begin(), bytes.end());
  }
  const std::optional<std::string> with = WithZrmAttributes(text);
  // The line is there already, so the file is not touched and the command can be run again.
  if (!with) return;
  const platform::SaveResult result = platform::WriteFileAtomically(
      path, [&with](platform::Stream& stream) { stream.WriteBuffer(with->data(), with->size()); });
  // The text has been written at this point, so this is a warning and does not change the exit
  // status.
  if (result.WrittenInPlace()) ReportFailure(path, "warning: " + result.Warning());
}

}  // namespace

int RunGitSetup(const std::vector<std::string>& arguments) {
  if (WantsHelp(arguments)) return std::cout << kGitSetupUsage, 0;
  bool print = false;
  for (const std::string& argument : arguments) {
    if (argument != "--print") {
      return UsageError("unknown argument \"" + platform::PrintableText(argument) + "\"",
                        kGitSetupUsage);
    }
    print = true;
  }
  std::string top;
  try {
    // Needed with --print as well, since .gitattributes is added to in both cases.
    const std::optional<std::string> found = TopFolder();
    if (!found) {
      ReportFailure(std::filesystem::current_path().string(), "not inside a git repository");
      return 1;
    }
    top = *found;
    if (print) {
      std::cout << GitConfigText();
    } else {
      for (const GitConfigEntry& entry : kZrmGitConfig) {
        const std::string key = entry.Key();
        // Setting a key replaces its single earlier value, so another run does not pile up
        // entries. If the second key fails, the first stays set and .gitattributes is not reached.
        if (RunProgram("git", {"config", "--local", key, std::string(entry.value)}).status != 0) {
          ReportFailure(top, "git config " + key + " failed");
          return 1;
        }
      }
    }
  } catch (const std::exception& e) {
    ReportFailure("git", e.what());
    return 1;
  }
  const std::string attributes = top + "/.gitattributes";
  try {
    AddAttributes(attributes);
  } catch (const std::exception& e) {
    ReportFailure(attributes, e.what());
    return 1;
  }
  return 0;
}
