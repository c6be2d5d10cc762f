#include "editor/document/map_files.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string>

#include "editor/dialogs/dialogs.h"
#include "editor/document/file_error_text.h"
#include "editor/document/file_names.h"
#include "editor/document/long_task.h"
#include "editor/document/map_document.h"
#include "editor/document/paint_check.h"
#include "editor/exception_guard.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/map_view.h"
#include "editor/view/scroll_origin.h"
#include "zorvan-map/map/map_file.h"
#include "zorvan-map/platform/file_read_stream.h"

namespace editor {
namespace {

const QString kMapFileFilter = QStringLiteral("Файлы карт|*.zrm|Все файлы|*.*");
const QString kMapFileSuffix = QStringLiteral("zrm");
constexpr int kRecoveryInterval = 2 * 60 * 1000;

// Without a limit the editor gives the map 20, or the smallest limit that
// holds every object when one stands beyond 20, so every map it saves opens
// again.
constexpr std::int32_t kDefaultLimit = 20;

std::int32_t LimitFor(const TZRMap& map, std::int32_t (TZRLocationObject::*coordinate)() const) {
  std::int32_t limit = kDefaultLimit;
  for (std::int32_t i = 0; i < map.Count(); ++i) {
    limit = std::max(limit, (map.GetItem(i)->*coordinate)());
  }
  return limit;
}

std::string LocalPath(const QString& file_name) {
  return QFile::encodeName(file_name).toStdString();
}

// Reads the map through the file's own stream, telling the task how far it
// got each time a buffer of it is read.
std::unique_ptr<TZRMap> ReadWatched(const QString& file_name, LongTask& task) {
  try {
    platform::FileReadStream file(LocalPath(file_name));
    file.OnProgress([&task](std::int64_t done, std::int64_t total) { task.Advance(done, total); });
    return ReadMap(file);
  } catch (const MapFileError& error) {
    throw platform::Error(MapFileErrorText(file_name, error).toStdString());
  } catch (const platform::FileError& error) {
    throw platform::Error(FileErrorText(error).toStdString());
  }
}

}  // namespace

MapFiles::MapFiles(MapDocument& document, MapView& view, ToolManager& tools, QWidget* window)
    : QObject(window),
      document_(document),
      view_(view),
      tools_(tools),
      window_(window),
      recent_(window, [this](const QString& file) { OpenFile(file); }) {
  recovery_timer_.setInterval(kRecoveryInterval);
  connect(&recovery_timer_, &QTimer::timeout, this,
          [this] { Guarded(window_, [this] { WriteRecovery(); }); });
  recovery_timer_.start();
}

// The start-up map: the view's picture to paint on, the axes with the origin
// at the picture's bottom left corner and map y growing upward, locations of
// 30 pixels, 40 by 40 of them.
std::unique_ptr<TZRMap> MapFiles::StartUpMap() {
  auto map = std::make_unique<TZRMap>();
  map->SetImage(&view_.Image());
  view_.Navigation().Axes().StartUp(view_.Image().Height(), view_.Image().Scale());
  map->SetAxesSystem(&view_.Navigation().AxesSystem());
  map->SetLocationSize(30);
  map->SetMaxX(40);
  map->SetMaxY(40);
  map->Redraw();
  return map;
}

void MapFiles::mnNewClick() {
  if (!MaybeSave()) return;
  document_.Replace(StartUpMap(), QString());
  recovery_.Remove();
  view_.Navigation().ResetScrollBars();
  emit view_.OriginChanged();
  tools_.SetSelectMode();
}

void MapFiles::mnOpenClick() {
  if (!MaybeSave()) return;
  const std::optional<QString> chosen =
      CurrentDialogs().OpenFile(window_, {QtFileFilter(kMapFileFilter), {}});
  if (chosen) LoadMap(*chosen);
}

void MapFiles::mnSaveClick() {
  if (document_.FilePath().isEmpty()) {
    mnSaveAsClick();
  } else {
    SaveMap(document_.FilePath());
  }
}

void MapFiles::mnSaveAsClick() {
  const FileRequest request{QtFileFilter(kMapFileFilter), kMapFileSuffix,
                            document_.SuggestedPath()};
  const std::optional<QString> chosen = CurrentDialogs().SaveFile(window_, request);
  // Native dialogs do not all append the default extension themselves.
  if (chosen) SaveMap(WithDefaultSuffix(*chosen, request.default_suffix));
}

void MapFiles::OpenFile(const QString& file_name) {
  if (before_replacing_) before_replacing_();
  if (!MaybeSave()) return;
  LoadMap(file_name);
}

bool MapFiles::MaybeSave() {
  if (!document_.IsModified()) return true;
  const SaveReply reply =
      CurrentDialogs().AskSave(window_, QStringLiteral("Сохранить изменения в карте «") +
                                            document_.DisplayName() + QStringLiteral("»?"));
  if (reply == SaveReply::Cancel) return false;
  if (reply == SaveReply::Discard) return true;
  try {
    mnSaveClick();
  } catch (...) {
    HandleException(window_);
    return false;
  }
  return !document_.IsModified();
}

void MapFiles::LoadMap(const QString& file_name) {
  Read loaded = ReadForEditing(file_name);
  if (!loaded.map) return;
  PutInPlace(std::move(loaded), file_name);
  document_.SetFileSize(QFileInfo(file_name).size());
  recovery_.Remove();
  recent_.Remember(file_name);
}

// Every step that can fail runs on the new map before it replaces the open
// one: the limits, and a first paint with the axes the editor will show it
// through, which the new map holds as its own until then.
MapFiles::Read MapFiles::ReadForEditing(const QString& file_name) {
  std::unique_ptr<TZRMap> loaded;
  try {
    LongTask task(window_, QStringLiteral("Открытие карты…"), true);
    loaded = ReadWatched(file_name, task);
  } catch (const TaskCancelled&) {
    return {};
  }
  if (loaded->MaxX() == 0) loaded->SetMaxX(LimitFor(*loaded, &TZRLocationObject::X));
  if (loaded->MaxY() == 0) loaded->SetMaxY(LimitFor(*loaded, &TZRLocationObject::Y));
  const ViewPlace place = view_.Navigation().PlaceFor(*loaded);
  auto axes = std::make_unique<TZRAxesSystem>();
  view_.Navigation().Axes().AxesOf(place, *axes);
  loaded->AdoptAxesSystem(std::move(axes));
  const ImageControl& image = view_.Image();
  loaded->SetSkipsUndrawable(true);
  try {
    CheckPaints(*loaded, image.Width(), image.Height());
  } catch (const platform::Error& error) {
    throw platform::Error(UnusableMapText(file_name, error).toStdString());
  }
  return {std::move(loaded), place};
}

// Nothing here fails. The map is painted once, when it is in place.
void MapFiles::PutInPlace(Read read, const QString& file_name) {
  std::unique_ptr<TZRMap> map = std::move(read.map);
  const TZRMap::RepaintScope repaint(*map);
  view_.Navigation().Axes().Show(read.place);
  map->SetAxesSystem(&view_.Navigation().AxesSystem());
  document_.Replace(std::move(map), file_name);
  document_.Map().SetImage(&view_.Image());
  document_.Map().Redraw();
  view_.Navigation().ResetScrollBars();
}

// A file written in place is saved, but the user hears why it was not
// replaced whole.
void MapFiles::SaveMap(const QString& file_name) {
  platform::SaveResult result;
  try {
    LongTask task(window_, QStringLiteral("Сохранение карты…"), false);
    WithFileAxes([&] { result = document_.Save(file_name, task); });
  } catch (const platform::FileError& error) {
    throw platform::Error(FileErrorText(error).toStdString());
  }
  recovery_.Remove();
  recent_.Remember(file_name);
  if (result.WrittenInPlace()) CurrentDialogs().Warning(window_, InPlaceText(result));
}

// Files keep the axes of zoom 1 in logical pixels, whatever the view shows;
// the picture is left alone meanwhile.
void MapFiles::WithFileAxes(const std::function<void()>& write) {
  TZRAxesSystem file_axes;
  view_.Navigation().Axes().FileAxes(file_axes);
  const TZRAxesSystem& shown = view_.Navigation().AxesSystem();
  if (file_axes.OriginX() == shown.OriginX() && file_axes.OriginY() == shown.OriginY() &&
      file_axes.ScaleX() == shown.ScaleX() && file_axes.ScaleY() == shown.ScaleY()) {
    write();
    return;
  }
  TZRMap& map = document_.Map();
  platform::Image* image = map.Image();
  map.SetImage(nullptr);
  map.SetAxesSystem(&file_axes);
  auto restore = [&] {
    map.SetAxesSystem(&view_.Navigation().AxesSystem());
    map.SetImage(image);
  };
  try {
    write();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void MapFiles::StartWith(const QStringList& files) {
  OfferRecovery();
  if (!files.isEmpty()) OpenFile(files.front());
}

// Only copies whose editor died are offered: one that a running editor
// holds is its live copy. A recovered map remembers its file but is saved
// there only once the user names it.
void MapFiles::OfferRecovery() {
  for (const QString& copy : Recovery::Copies()) {
    Recovery::Orphan orphan = Recovery::Claim(copy);
    if (!orphan.lock) continue;
    const Reply reply = CurrentDialogs().Confirm(
        window_, QStringLiteral("Редактор был закрыт, не сохранив изменения в карте. "
                                "Восстановить несохранённую карту?"));
    if (reply == Reply::Cancel) return;
    if (reply == Reply::No) {
      Recovery::Discard(std::move(orphan));
      continue;
    }
    Read recovered = ReadForEditing(copy);
    if (!recovered.map) return;
    PutInPlace(std::move(recovered), QString());
    document_.SetSuggestedPath(Recovery::MapFileOf(copy));
    document_.MarkModified();
    recovery_.Adopt(std::move(orphan));
    emit view_.OriginChanged();
    return;
  }
}

void MapFiles::WriteRecovery() {
  if (!document_.IsModified()) return;
  try {
    const QString& file =
        document_.FilePath().isEmpty() ? document_.SuggestedPath() : document_.FilePath();
    WithFileAxes([&] { recovery_.Write(document_.Map(), file); });
  } catch (const platform::FileError& error) {
    throw platform::Error(FileErrorText(error).toStdString());
  }
}

void MapFiles::Closed() {
  recovery_.Remove();
}

}  // namespace editor
