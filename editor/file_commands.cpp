// Opening, saving and closing maps, members of the main window.

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "editor/dialogs.h"
#include "editor/display_axes.h"
#include "editor/exception_guard.h"
#include "editor/file_error_text.h"
#include "editor/file_names.h"
#include "editor/image_control.h"
#include "editor/long_task.h"
#include "editor/main_window.h"
#include "editor/paint_check.h"
#include "editor/scroll_origin.h"
#include "map/map_file.h"
#include "platform/file_read_stream.h"

namespace {

const QString kMapFileFilter = QStringLiteral("Файлы карт|*.zrm|Все файлы|*.*");
const QString kMapFileSuffix = QStringLiteral("zrm");
const QString kCaption = QStringLiteral("Редактор карты для Zorvan Library");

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

// The zoom the axes show: 2^level device pixels per map pixel and display
// scale, between 1/8 and 8.
int ZoomLevelOf(const TZRAxesSystem& axes, double display_scale) {
  const double size = std::fabs(axes.ScaleX()) * display_scale;
  if (!(size > 0) || !std::isfinite(size)) return 0;
  return std::clamp(static_cast<int>(std::lround(-std::log2(size))), -3, 3);
}

std::string LocalPath(const QString& file_name) {
  return QFile::encodeName(file_name).toStdString();
}

// Reads the map through the file's own stream, telling the task how far it
// got each time a buffer of it is read.
std::unique_ptr<TZRMap> ReadWatched(const QString& file_name, editor::LongTask& task) {
  try {
    platform::FileReadStream file(LocalPath(file_name));
    file.OnProgress([&task](std::int64_t done, std::int64_t total) { task.Advance(done, total); });
    return ReadMap(file);
  } catch (const MapFileError& error) {
    throw platform::Error(editor::MapFileErrorText(file_name, error).toStdString());
  } catch (const platform::FileError& error) {
    throw platform::Error(editor::FileErrorText(error).toStdString());
  }
}

}  // namespace

void TfrmZorvanMapEditor::mnNewClick() {
  if (!MaybeSave()) return;
  std::unique_ptr<TZRMap> map = StartUpMap();
  document_->Replace(std::move(map), QString());
  recovery_.Remove();
  ResetScrollBars();
  ShowOrigin();
  SetSelectMode();
}

void TfrmZorvanMapEditor::mnOpenClick() {
  if (!MaybeSave()) return;
  const std::optional<QString> chosen =
      editor::CurrentDialogs().OpenFile(this, {editor::QtFileFilter(kMapFileFilter), {}});
  if (chosen) LoadMap(*chosen);
}

// A map with a file is saved there without a question.
void TfrmZorvanMapEditor::mnSaveClick() {
  if (document_->FilePath().isEmpty()) {
    mnSaveAsClick();
  } else {
    SaveMap(document_->FilePath());
  }
}

void TfrmZorvanMapEditor::mnSaveAsClick() {
  const editor::FileRequest request{editor::QtFileFilter(kMapFileFilter), kMapFileSuffix};
  const std::optional<QString> chosen = editor::CurrentDialogs().SaveFile(this, request);
  // Native dialogs do not all append the default extension themselves.
  if (chosen) SaveMap(editor::WithDefaultSuffix(*chosen, request.default_suffix));
}

void TfrmZorvanMapEditor::mnExitClick() {
  close();
}

// Every way of opening a map (Open, recent files, a drop) ends play first.
void TfrmZorvanMapEditor::OpenFile(const QString& file_name) {
  EndPlay();
  if (!MaybeSave()) return;
  LoadMap(file_name);
}

bool TfrmZorvanMapEditor::MaybeSave() {
  if (!document_->IsModified()) return true;
  const editor::SaveReply reply =
      editor::CurrentDialogs().AskSave(this, QStringLiteral("Сохранить изменения в карте «") +
                                                 document_->DisplayName() + QStringLiteral("»?"));
  if (reply == editor::SaveReply::Cancel) return false;
  if (reply == editor::SaveReply::Discard) return true;
  try {
    mnSaveClick();
  } catch (...) {
    editor::HandleException(this);
    return false;
  }
  return !document_->IsModified();
}

void TfrmZorvanMapEditor::LoadMap(const QString& file_name) {
  std::unique_ptr<TZRMap> loaded = ReadForEditing(file_name);
  if (!loaded) return;
  PutInPlace(std::move(loaded), file_name);
  document_->SetFileSize(QFileInfo(file_name).size());
  recovery_.Remove();
  Remember(file_name);
}

// Every step that can fail runs on the new map before it replaces the open
// one: the limits, and a first paint with the axes the editor will show it
// through, which the new map holds as its own until then.
std::unique_ptr<TZRMap> TfrmZorvanMapEditor::ReadForEditing(const QString& file_name) {
  std::unique_ptr<TZRMap> loaded;
  try {
    editor::LongTask task(this, QStringLiteral("Открытие карты…"), true);
    loaded = ReadWatched(file_name, task);
  } catch (const editor::TaskCancelled&) {
    return nullptr;
  }
  if (loaded->MaxX() == 0) loaded->SetMaxX(LimitFor(*loaded, &TZRLocationObject::X));
  if (loaded->MaxY() == 0) loaded->SetMaxY(LimitFor(*loaded, &TZRLocationObject::Y));
  // Older records hold no axes; the editor's stay as they were then. A bar
  // away from its start moves the origin there when it is reset.
  auto axes = std::make_unique<TZRAxesSystem>();
  if (loaded->Version() >= 2) {
    editor::CopyAxes(*loaded->AxesSystem(), *axes);
    editor::ToDevicePixels(*axes, imMap_->Scale());
  } else {
    editor::CopyAxes(*axes_system_, *axes);
  }
  if (ScrollBarHor_->value() != 0) axes->SetOriginX(editor::HorizontalOrigin(*loaded, 0));
  if (ScrollBarVert_->value() != ScrollBarVert_->maximum()) {
    axes->SetOriginY(editor::VerticalOrigin(*loaded, 0, imMap_->Height()));
  }
  loaded->AdoptAxesSystem(std::move(axes));
  try {
    editor::CheckPaints(*loaded, imMap_->Width(), imMap_->Height());
  } catch (const platform::Error& error) {
    throw platform::Error(editor::UnusableMapText(file_name, error).toStdString());
  }
  return loaded;
}

// Nothing here fails. The map is painted once, when it is in place.
void TfrmZorvanMapEditor::PutInPlace(std::unique_ptr<TZRMap> map, const QString& file_name) {
  const TZRMap::RepaintScope repaint(*map);
  editor::CopyAxes(*map->AxesSystem(), *axes_system_);
  zoom_level_ = ZoomLevelOf(*axes_system_, imMap_->Scale());
  map->SetAxesSystem(axes_system_.get());
  document_->Replace(std::move(map), file_name);
  Map().SetImage(imMap_);
  Map().Redraw();
  ResetScrollBars();
}

// A file written in place is saved, but the user hears why it was not
// replaced whole.
void TfrmZorvanMapEditor::SaveMap(const QString& file_name) {
  platform::SaveResult result;
  try {
    editor::LongTask task(this, QStringLiteral("Сохранение карты…"), false);
    WithFileAxes([&] { result = document_->Save(file_name, task); });
  } catch (const platform::FileError& error) {
    throw platform::Error(editor::FileErrorText(error).toStdString());
  }
  recovery_.Remove();
  Remember(file_name);
  if (result.WrittenInPlace()) editor::CurrentDialogs().Warning(this, editor::InPlaceText(result));
}

// At a display scale above 1 the map is written with the axes of logical
// pixels, as it would be at scale 1; the picture is left alone meanwhile.
void TfrmZorvanMapEditor::WithFileAxes(const std::function<void()>& write) {
  const double scale = imMap_->Scale();
  if (scale == 1.0) {
    write();
    return;
  }
  TZRAxesSystem file_axes;
  editor::CopyAxes(*axes_system_, file_axes);
  editor::ToLogicalPixels(file_axes, scale);
  TZRMap& map = Map();
  platform::Image* image = map.Image();
  map.SetImage(nullptr);
  map.SetAxesSystem(&file_axes);
  auto restore = [&] {
    map.SetAxesSystem(axes_system_.get());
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

void TfrmZorvanMapEditor::StartWith(const QStringList& files) {
  OfferRecovery();
  if (!files.isEmpty()) OpenFile(files.front());
}

void TfrmZorvanMapEditor::OfferRecovery() {
  if (!recovery_.Exists()) return;
  const editor::Reply reply = editor::CurrentDialogs().Confirm(
      this, QStringLiteral("Редактор был закрыт, не сохранив изменения в карте. "
                           "Восстановить несохранённую карту?"));
  if (reply == editor::Reply::Cancel) return;
  if (reply == editor::Reply::No) {
    recovery_.Remove();
    return;
  }
  std::unique_ptr<TZRMap> recovered = ReadForEditing(recovery_.FilePath());
  if (!recovered) return;
  PutInPlace(std::move(recovered), recovery_.MapFile());
  document_->MarkModified();
}

void TfrmZorvanMapEditor::WriteRecovery() {
  if (!document_->IsModified()) return;
  try {
    WithFileAxes([this] { recovery_.Write(Map(), document_->FilePath()); });
  } catch (const platform::FileError& error) {
    throw platform::Error(editor::FileErrorText(error).toStdString());
  }
}

void TfrmZorvanMapEditor::ShowTitle() {
  const bool named = !document_->FilePath().isEmpty();
  if (!named && !document_->IsModified()) {
    setWindowTitle(kCaption);
  } else {
    setWindowTitle(document_->DisplayName() + QStringLiteral("[*] — ") + kCaption);
  }
  setWindowFilePath(document_->FilePath());
  setWindowModified(document_->IsModified());
}

void TfrmZorvanMapEditor::ShowRecentFiles() {
  mnRecent_->clear();
  const QStringList files = recent_files_.Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    QAction* item = mnRecent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
    item->setObjectName(QStringLiteral("mnRecent%1").arg(i + 1));
    connect(item, &QAction::triggered, this,
            [this, file] { editor::Guarded(this, [this, &file] { OpenRecent(file); }); });
  }
  mnRecent_->setEnabled(!files.isEmpty());
}

void TfrmZorvanMapEditor::OpenRecent(const QString& file_name) {
  if (!QFileInfo::exists(file_name)) {
    recent_files_.Remove(file_name);
    ShowRecentFiles();
    editor::CurrentDialogs().Warning(this, QStringLiteral("Файл «") + file_name +
                                               QStringLiteral("» не найден. Он убран из списка "
                                                              "недавних файлов."));
    return;
  }
  OpenFile(file_name);
}

void TfrmZorvanMapEditor::Remember(const QString& file_name) {
  recent_files_.Add(file_name);
  ShowRecentFiles();
}

// A clean exit takes the recovery copy along.
void TfrmZorvanMapEditor::closeEvent(QCloseEvent* event) {
  bool close = false;
  editor::Guarded(this, [&] { close = MaybeSave(); });
  if (!close) {
    event->ignore();
    return;
  }
  recovery_.Remove();
  event->accept();
}

void TfrmZorvanMapEditor::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TfrmZorvanMapEditor::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  const QString file = urls.front().toLocalFile();
  editor::Guarded(this, [&] { OpenFile(file); });
}
