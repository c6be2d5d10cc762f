#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Runs a program in a process of its own and tells what it took, as the
// shell's time does, so that a benchmark measures what a user starting the
// program meets: a process with no memory at hand.
namespace bench {

struct ChildUsage {
  // The exit status, or -1 when the program did not exit by itself.
  int status = -1;
  // From the start to the exit.
  double seconds = 0;
  // User and system time.
  double cpu_seconds = 0;
  // The most memory it held at once.
  std::int64_t peak_bytes = 0;
  // What it wrote on its standard output, when that was asked for.
  std::string output;
};

// `arguments` holds the program's path first. Its standard output is
// dropped unless `keep_output`; standard error stays the caller's.
ChildUsage RunChild(const std::vector<std::string>& arguments, bool keep_output = false);

}  // namespace bench
