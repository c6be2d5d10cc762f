/*
 * Opens the tools' inputs, writes their outputs and prints their warnings, with "-" standing for
 * the standard streams. A named output is replaced through WriteFileAtomically, while standard
 * output is written directly and can be left partly written.
 */
#include "tools/tool_io.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "zorvan-map/platform/atomic_file.h"
#include "zorvan-map/platform/descriptor_read_stream.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/file_read_stream.h"
#include "zorvan-map/platform/file_stream.h"
#include "zorvan-map/platform/printable_text.h"

std::unique_ptr<platform::Stream> OpenInput(const std::string& name) {
  if (name == "-") {
    return std::make_unique<platform::DescriptorReadStream>(STDIN_FILENO, "standard input");
  }
  return std::make_unique<platform::FileReadStream>(name);
}

void WriteOutput(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (name != "-") {
    const platform::SaveResult result = platform::WriteFileAtomically(
        name,
        [&bytes](platform::Stream& stream) { stream.WriteBuffer(bytes.data(), bytes.size()); });
    if (result.WrittenInPlace()) ReportWarning(name, result.Warning());
    return;
  }
  // The stream gets a duplicate, so closing that one leaves the process's own standard output
  // open.
  platform::FileStream out(dup(STDOUT_FILENO), "standard output");
  out.WriteBuffer(bytes.data(), bytes.size());
  try {
    // The explicit flush brings a late write failure to the caller as a FileError it can report.
    out.Flush();
  } catch (const platform::StreamWriteError&) {
    throw platform::FileError("Cannot write standard output");
  }
}

bool SameFile(const std::string& input, const std::string& output) {
  if (input == "-" || output == "-") return false;
  std::error_code error;
  // The error_code form does not throw; an output that does not exist yet simply answers false.
  return std::filesystem::equivalent(input, output, error);
}

void ReportWarning(const std::string& file, const std::string& message) {
  std::cerr << "zrmtool: " << platform::PrintableText(file)
            << ": warning: " << platform::PrintableMessage(message) << "\n";
}
