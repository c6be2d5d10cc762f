#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a file, or of standard input for "-"; either is refused past
// platform::kMaxReadBytes.
std::vector<std::uint8_t> ReadInput(const std::string& name);
// Replaces a file whole or not at all, or writes standard output for "-". A
// file that had to be written in place gets a warning line on standard error.
void WriteOutput(const std::string& name, const std::vector<std::uint8_t>& bytes);
