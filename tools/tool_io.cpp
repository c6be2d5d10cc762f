#include "tools/tool_io.h"

#include <unistd.h>

#include <iostream>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_stream.h"
#include "platform/printable_text.h"

std::vector<std::uint8_t> ReadInput(const std::string& name) {
  if (name == "-") return platform::ReadAllBytes(STDIN_FILENO, "standard input");
  return platform::ReadFileBytes(name);
}

void WriteOutput(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (name != "-") {
    const platform::SaveResult result = platform::WriteFileAtomically(
        name,
        [&bytes](platform::Stream& stream) { stream.WriteBuffer(bytes.data(), bytes.size()); });
    if (result.WrittenInPlace()) {
      std::cerr << "zrmtool: " << platform::PrintableText(name)
                << ": warning: " << platform::PrintableMessage(result.Warning()) << "\n";
    }
    return;
  }
  platform::FileStream out(dup(STDOUT_FILENO), "standard output");
  out.WriteBuffer(bytes.data(), bytes.size());
  try {
    out.Flush();
  } catch (const platform::StreamWriteError&) {
    throw platform::FileError("Cannot write standard output");
  }
}
