/*
 * Starts a child with its standard output tied to a pipe, reads the pipe to its end and then reaps
 * the child. Reading comes before waiting, since a child that fills the pipe would block for good
 * if nobody drained it.
 */
#include "tools/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/unique_fd.h"

extern char** environ;

namespace {

[[noreturn]] void CannotRun(const std::string& program, int error) {
  throw platform::Error("Cannot run " + program + ". " + std::strerror(error));
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  // Close-on-exec keeps the original pipe ends out of the child; the copy that adddup2 makes lacks
  // the flag and stays open there.
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) CannotRun(program, errno);
  platform::UniqueFd read_end(pipe_ends[0]);
  platform::UniqueFd write_end(pipe_ends[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, write_end.Get(), STDOUT_FILENO);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (spawned != 0) CannotRun(program, spawned);
  // While the parent still held a write end, read would never report end of file and the loop
  // below would hang.
  write_end.Reset();

  ProgramResult result;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(read_end.Get(), buffer, sizeof buffer);
    if (count > 0) {
      result.out.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Exit status 3 gives 3; an end by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}
