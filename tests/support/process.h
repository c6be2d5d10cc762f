#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program with the arguments, feeding `input` to its standard input,
// and collects its exit status and both outputs.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = "");

}  // namespace testing_support
