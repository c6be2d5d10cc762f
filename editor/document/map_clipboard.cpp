/*
 * Carries map objects through the system clipboard in two forms: a whole small map as a binary
 * record, and the same map as JSON text. MimeDataOf builds that map from copies, leaving the
 * objects on the real map alone, and ObjectsOf reads either form back. Objects answers with at
 * least one object or throws, so its callers need not check for an empty list.
 */
#include "editor/document/map_clipboard.h"

#include <QClipboard>
#include <QMimeData>
#include <span>

#include "editor/document/object_copy.h"
#include "editor/document/objects_json.h"
#include "zorvan-map/map/map.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/error.h"
#include "zorvan-map/platform/memory_stream.h"

namespace editor {
namespace {

const char kNoObjects[] = "В буфере обмена нет объектов карты";

}  // namespace

void MapClipboard::Put(const std::vector<TZRLocationObject*>& objects, std::int32_t location_size) {
  // The clipboard takes ownership of the data, hence the release.
  clipboard_.setMimeData(MimeDataOf(objects, location_size).release());
}

std::vector<std::unique_ptr<TZRLocationObject>> MapClipboard::Objects() const {
  const QMimeData* data = clipboard_.mimeData();
  if (data == nullptr) throw platform::Error(kNoObjects);
  std::vector<std::unique_ptr<TZRLocationObject>> objects = ObjectsOf(*data);
  // A readable map may still hold no objects, which ObjectsOf lets through.
  if (objects.empty()) throw platform::Error(kNoObjects);
  return objects;
}

// The map's limits are the corner of the objects' rectangle opposite (0, 0).
std::unique_ptr<QMimeData> MapClipboard::MimeDataOf(const std::vector<TZRLocationObject*>& objects,
                                                    std::int32_t location_size) {
  TZRMap map;
  map.AdoptAxesSystem(std::make_unique<TZRAxesSystem>());
  map.SetLocationSize(location_size);
  std::vector<std::unique_ptr<TZRLocationObject>> copies = CopiesFromCorner(objects);
  for (const auto& copy : copies) {
    // With copies at (0, 2) and (3, 1), the limits come to at least 3 and 2.
    map.SetMaxX(std::max(map.MaxX(), copy->X()));
    map.SetMaxY(std::max(map.MaxY(), copy->Y()));
  }
  // The map numbers what it takes: the copies keep the numbers they had.
  for (auto& copy : copies) {
    const std::int32_t id = copy->Id();
    map.Add(std::move(copy)).SetId(id);
  }
  platform::MemoryStream record;
  map.Serialize(record);
  auto data = std::make_unique<QMimeData>();
  const std::vector<std::uint8_t>& bytes = record.Bytes();
  data->setData(QString::fromLatin1(kObjectsType),
                QByteArray(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qsizetype>(bytes.size())));
  data->setText(QString::fromStdString(ObjectsToJson(map)));
  return data;
}

std::vector<std::unique_ptr<TZRLocationObject>> MapClipboard::ObjectsOf(const QMimeData& data) {
  try {
    const QString type = QString::fromLatin1(kObjectsType);
    // The record is preferred to the text. If it is there but cannot be read, the error is
    // reported and the text is not tried.
    if (data.hasFormat(type)) {
      const QByteArray bytes = data.data(type);
      std::unique_ptr<TZRMap> map = ReadMapBytes(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
      // The objects are taken out of the map, which is destroyed on return.
      return TakeAllObjects(*map);
    }
    if (data.hasText()) return ObjectsFromJson(data.text().toStdString());
  } catch (const platform::Error& error) {
    // Puts the general message before the reader's own reason, so text that is not JSON of objects
    // is also reported as a clipboard without objects.
    throw platform::Error(std::string(kNoObjects) + ": " + error.what());
  }
  // Reached when the clipboard has neither form; thrown outside the try, so the message is not
  // prefixed with itself.
  throw platform::Error(kNoObjects);
}

}  // namespace editor
