#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zorvan-map/map/location_object.h"

class QClipboard;
class QMimeData;

namespace editor {

// Objects of a map on the system clipboard, so that they travel between
// editors and into a text editor: as the record of a map holding their
// copies, under the editor's own type, and as the JSON objects a dump
// writes. Their locations are relative to the lower left corner of theirs.
class MapClipboard {
 public:
  static constexpr const char* kObjectsType = "application/x-zorvan-map-objects";

  explicit MapClipboard(QClipboard& clipboard) : clipboard_(clipboard) {}

  // Copies of the objects of a map with that location size.
  void Put(const std::vector<TZRLocationObject*>& objects, std::int32_t location_size);
  // Copies of the objects the clipboard holds, read from the editor's own
  // record, else from the text; an error saying why when it holds none.
  std::vector<std::unique_ptr<TZRLocationObject>> Objects() const;

  static std::unique_ptr<QMimeData> MimeDataOf(const std::vector<TZRLocationObject*>& objects,
                                               std::int32_t location_size);
  static std::vector<std::unique_ptr<TZRLocationObject>> ObjectsOf(const QMimeData& data);

 private:
  QClipboard& clipboard_;
};

}  // namespace editor
