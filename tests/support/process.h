#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program with the arguments, feeding `input` to its standard input,
// and collects its exit status and both outputs. With `file_size_limit` the
// program may not grow a file past that many bytes, and it meets the limit
// with the system's default action unless it chooses otherwise.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = "",
                         std::optional<rlim_t> file_size_limit = std::nullopt);

}  // namespace testing_support
