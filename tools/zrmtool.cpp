// zrmtool: inspect, validate, convert and render map files without a display.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/commands.h"
#include "tools/render_program.h"
#include "zorvan-map/platform/printable_text.h"
#include "zorvan-map/walls/registration.h"

namespace {

// Goes to standard output when asked for, and to standard error when the command is missing or
// unknown. A new command needs a line here and a branch in Run.
const char kUsage[] =
    "usage: zrmtool COMMAND [ARGUMENTS]\n"
    "Commands:\n"
    "  info FILE...                       limits, axes and objects per class\n"
    "  dump [--text] FILE                 the map as JSON, or as text made for diffs\n"
    "  build IN.json OUT.zrm              a map file from its JSON description\n"
    "  validate FILE...                   read each file completely, say ok or why not\n"
    "  render FILE OUT.png [--size WxH] [--grid]\n"
    "                                     paint the map as the editor does (841x401)\n"
    "  reach FILE --from X,Y [--to X,Y]   the locations a unit can reach, the path's length\n"
    "  diff [--stat] OLD NEW              what differs between two maps, by location\n"
    "  merge BASE OURS THEIRS -o OUT [--theirs-on-conflict]\n"
    "                                     a three-way merge of maps by location\n"
    "  git-setup [--print]                let git diff and merge map files\n"
    "  walk FILE --from X,Y --keys STEPS [--to X,Y]\n"
    "                                     play the level by a script, say where the unit ends\n"
    "A file name may be - for standard input or output. Every command takes --help;\n"
    "zrmtool --version prints the version.\n";

// Picks the command by the first word and hands it the rest: "walk a.zrm --from 1,2" calls RunWalk
// with "a.zrm", "--from" and "1,2". A missing or unknown command answers 2; otherwise the
// command's own status comes back.
int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string& command = arguments.front();
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "zrmtool " ZR_VERSION "\n";
    return 0;
  }
  // The classes are registered before any command that may read a map; help and version have
  // returned by now and do without.
  RegisterZorvanClasses();
  if (command == "info") return RunInfo(rest);
  if (command == "dump") return RunDump(rest);
  if (command == "build") return RunBuild(rest);
  if (command == "validate") return RunValidate(rest);
  // When the start succeeds this does not return: the process becomes the render program, which
  // registers the classes anew in its own memory.
  if (command == "render") return RunRenderProgram(rest);
  if (command == "reach") return RunReach(rest);
  if (command == "diff") return RunDiff(rest);
  if (command == "merge") return RunMerge(rest);
  if (command == "git-setup") return RunGitSetup(rest);
  if (command == "walk") return RunWalk(rest);
  std::cerr << "zrmtool: unknown command \"" << platform::PrintableText(command) << "\"\n"
            << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit then fails a write with a message instead of killing
  // the tool without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Skips the program's name in argv. The status passes through FinishStandardOutput on its way
  // out, except after a render that started, where zrmtool-render makes that call itself.
  return FinishStandardOutput(Run(std::vector<std::string>(argv + 1, argv + argc)));
}
