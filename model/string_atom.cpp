/*
 * Writes and reads strings as a length and raw bytes, with no conversion of the text.
 */
#include "model/string_atom.h"

#include <cstdint>

#include "platform/error.h"
#include "platform/stream_atoms.h"

void WriteString(std::string_view text, platform::Stream& stream) {
  platform::WriteInt32(stream, static_cast<std::int32_t>(text.size()));
  stream.WriteBuffer(text.data(), text.size());
}

std::string ReadString(platform::Stream& stream) {
  const std::int32_t length = platform::ReadInt32Checked(stream);
  // Negative lengths end here, so the cast to size_t below cannot turn one into a huge size.
  if (length <= 0) return {};
  if (length > stream.Remaining()) throw platform::StreamReadError();
  std::string text(static_cast<std::size_t>(length), '\0');
  stream.ReadBuffer(text.data(), text.size());
  return text;
}
