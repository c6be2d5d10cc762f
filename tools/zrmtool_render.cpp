// zrmtool-render: zrmtool render in a program of its own, the one that
// loads Qt, which zrmtool starts in its place.
#include <csignal>
#include <string>
#include <vector>

#include "tools/commands.h"
#include "zorvan-map/walls/registration.h"

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  RegisterZorvanClasses();
  return FinishStandardOutput(RunRender(std::vector<std::string>(argv + 1, argv + argc)));
}
