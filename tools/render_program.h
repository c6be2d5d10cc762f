#pragma once

#include <string>
#include <vector>

// zrmtool render runs in a program of its own, the one part of zrmtool that
// needs Qt, so that every other command starts without loading it. This
// replaces the process with that program, given the arguments, standard
// input, output and error and the environment as they are; only when it
// cannot be started does it come back, with 1, having said why.
int RunRenderProgram(const std::vector<std::string>& arguments);
