#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zorvan-map/platform/stream.h"

// A file, or standard input for "-", read as the reader asks for its bytes,
// so that it is judged as it is read; either is refused past
// platform::kMaxReadBytes.
std::unique_ptr<platform::Stream> OpenInput(const std::string& name);
// Replaces a file whole or not at all, or writes standard output for "-". A
// file that had to be written in place gets a warning line on standard error.
void WriteOutput(const std::string& name, const std::vector<std::uint8_t>& bytes);
// Whether both names lead to one file, through links or not; "-" is no file.
bool SameFile(const std::string& input, const std::string& output);
// Prints "zrmtool: FILE: warning: message" on standard error, both made
// printable.
void ReportWarning(const std::string& file, const std::string& message);
