// Runs a program as the shell's time does and prints, on one line, its exit
// status (-1 when it did not exit by itself), the seconds from its start to
// its exit, its CPU seconds and the most memory it held, in bytes; its
// standard output goes to OUTPUT.
//
//   measured_run OUTPUT PROGRAM [ARGUMENT...]
//
// The kernel starts a process's peak memory at what the process that made it
// held, so a large benchmark that starts a program measures it through this
// small one.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: measured_run OUTPUT PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int output = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0 || ::dup2(output, STDOUT_FILENO) < 0) ::_exit(127);
    ::execv(argv[2], argv + 2);
    ::_exit(127);
  }
  if (child < 0) return 1;
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%d %.6f %.6f %lld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, took.count(),
              Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
              static_cast<long long>(usage.ru_maxrss) * 1024);
  return 0;
}
