/*
 * Loads, writes and reads a holder's two pictures; the embedded flag decides whether the second
 * comes from a file or from the record.
 */
#include "zorvan-map/model/picture_holder.h"

#include <filesystem>

#include "zorvan-map/model/string_atom.h"
#include "zorvan-map/platform/stream_atoms.h"

ZR_DEFINE_CLASS(TZRBitmap, &TZRBaseClass::Class(), platform::MakeInstance<TZRBitmap>, nullptr)

const platform::Bitmap& TZRBitmap::GetFilePicture() {
  std::error_code error;
  // With an error code passed, a failed check counts as no file instead of throwing, and the
  // picture already held is returned.
  if (!Embedded() && !file_name_.empty() && std::filesystem::is_regular_file(file_name_, error)) {
    file_picture_.LoadFromFile(file_name_);
  }
  return file_picture_;
}

void TZRBitmap::SerializeBitmap(platform::Stream& stream) const {
  TZRBaseClass::Serialize(stream);
  platform::WriteByte(stream, has_picture_);
  WriteString(file_name_, stream);
  platform::WriteByte(stream, embedded_);
  // Written as nothing, an empty Picture would read back as the FilePicture.
  if (Embedded() && !file_picture_.Empty()) {
    picture_.SaveToStreamKeepingPlace(stream);
  } else {
    picture_.SaveToStream(stream);
  }
  if (Embedded()) file_picture_.SaveToStream(stream);
}

void TZRBitmap::UnserializeBitmap(platform::Stream& stream) {
  TZRBaseClass::Unserialize(stream);
  platform::ReadByte(stream, has_picture_);
  file_name_ = ReadString(stream);
  // Needed before the pictures, as it tells whether a second one follows. When it is 0,
  // file_picture_ keeps what it had.
  platform::ReadByte(stream, embedded_);
  picture_.LoadFromStream(stream);
  if (Embedded()) file_picture_.LoadFromStream(stream);
}
