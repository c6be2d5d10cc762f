/*
 * Runs a program through the measured_run helper and turns the four numbers read from its pipe
 * into a ChildUsage. The program's own output is directed to a file named after this process, or
 * to /dev/null, which keeps it apart from those numbers.
 */
#include "bench/child_process.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bench {

// Through measured_run, which starts the program from a process of its own
// size.
ChildUsage RunChild(const std::vector<std::string>& arguments, bool keep_output) {
  const std::string output = keep_output ? (std::filesystem::temp_directory_path() /
                                            ("zr-bench-output-" + std::to_string(::getpid())))
                                               .string()
                                         : "/dev/null";
  std::string command = ZR_MEASURED_RUN " '" + output + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  FILE* run = ::popen(command.c_str(), "r");
  if (run == nullptr) throw std::runtime_error("cannot start " + arguments.front());
  ChildUsage usage;
  // A long long, as %lld demands; std::int64_t may be a plain long.
  long long peak = 0;
  const int read =
      std::fscanf(run, "%d %lf %lf %lld", &usage.status, &usage.seconds, &usage.cpu_seconds, &peak);
  ::pclose(run);
  // Checked after pclose, so the helper is waited for and the pipe closed even when this throws.
  if (read != 4) throw std::runtime_error("measured_run reported nothing");
  usage.peak_bytes = peak;
  if (keep_output) {
    std::ifstream written(output);
    usage.output.assign(std::istreambuf_iterator<char>(written), {});
    std::filesystem::remove(output);
  }
  return usage;
}

}  // namespace bench
