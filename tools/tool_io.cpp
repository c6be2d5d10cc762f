#include "tools/tool_io.h"

#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_stream.h"

std::vector<std::uint8_t> ReadInput(const std::string& name) {
  if (name == "-") return platform::ReadAllBytes(STDIN_FILENO, "standard input");
  return platform::ReadFileBytes(name);
}

void WriteOutput(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (name != "-") {
    platform::WriteFileAtomically(name, [&bytes](platform::Stream& stream) {
      stream.WriteBuffer(bytes.data(), bytes.size());
    });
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
