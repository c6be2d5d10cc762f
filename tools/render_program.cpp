#include "tools/render_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tools/commands.h"

// The render program lies at ZR_RENDER_PROGRAM from the folder of the
// program running, installed or where it was built alike.
int RunRenderProgram(const std::vector<std::string>& arguments) {
  std::error_code failed;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::string program = (self.parent_path() / ZR_RENDER_PROGRAM).lexically_normal().string();
  if (failed) {
    ReportFailure(program, "cannot be run: " + failed.message());
    return 1;
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ReportFailure(program, std::string("cannot be run: ") + std::strerror(errno));
  return 1;
}
