#pragma once

#include <string>
#include <vector>

// What a program that ran said and answered.
struct ProgramResult {
  // The exit status, or 128 and the signal's number for one a signal ended.
  int status = 0;
  std::string out;
};

// Runs the program, found on PATH as a shell would, with the arguments,
// collecting its standard output; it shares standard input and error with
// this process. platform::Error "Cannot run PROGRAM. reason" when it cannot
// be started.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);
