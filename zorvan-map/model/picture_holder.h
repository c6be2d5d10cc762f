#pragma once

#include <cstdint>
#include <string>

#include "zorvan-map/model/base_class.h"
#include "zorvan-map/platform/bitmap.h"

// The picture holder of a drawable object: a picture that always travels with
// it, and a second one that comes from a bitmap file unless it is embedded.
class TZRBitmap : public TZRBaseClass {
  ZR_DECLARE_CLASS()

 public:
  platform::Bitmap& Picture() { return picture_; }
  const platform::Bitmap& Picture() const { return picture_; }
  // Loads FilePicture from FileName first when not embedded and that regular
  // file exists, on every call.
  const platform::Bitmap& GetFilePicture();
  platform::Bitmap& FilePicture() { return file_picture_; }

  bool HasPicture() const { return has_picture_ != 0; }
  void SetHasPicture(bool value) { has_picture_ = value ? 1 : 0; }
  bool Embedded() const { return embedded_ != 0; }
  void SetEmbedded(bool value) { embedded_ = value ? 1 : 0; }
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string name) { file_name_ = std::move(name); }
  const std::string& Description() const { return description_; }
  void SetDescription(std::string text) { description_ = std::move(text); }
  // The drawable object that took a picture into this holder.
  TZRBaseClass* Host() const override { return host_; }
  void SetHost(TZRBaseClass* host) { host_ = host; }

  // The holder's record: header, HasPicture, FileName, Embedded, Picture and,
  // when embedded, FilePicture. An empty Picture is written as nothing, or as
  // a BMP without pixels when an embedded FilePicture follows it.
  virtual void SerializeBitmap(platform::Stream& stream) const;
  virtual void UnserializeBitmap(platform::Stream& stream);

 private:
  platform::Bitmap picture_;
  platform::Bitmap file_picture_;
  std::uint8_t has_picture_ = 0;
  std::uint8_t embedded_ = 0;
  std::string file_name_;
  std::string description_;
  TZRBaseClass* host_ = nullptr;
};
