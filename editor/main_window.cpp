#include "editor/main_window.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>

#include "editor/about.h"
#include "editor/dialogs.h"
#include "editor/exception_guard.h"
#include "editor/file_error_text.h"
#include "editor/file_names.h"
#include "editor/image_control.h"
#include "editor/map_options.h"
#include "editor/named.h"
#include "editor/paint_check.h"
#include "editor/reminder_window.h"
#include "editor/site.h"
#include "editor/wall_parameters.h"
#include "editor/wall_parameters_add.h"
#include "map/map_file.h"
#include "platform/error.h"
#include "platform/numbers.h"

using editor::Named;

namespace {

constexpr int kImageWidth = 841;
constexpr int kImageHeight = 401;
constexpr std::int32_t kProgramVersion = 10002;
const QString kMapFileFilter = QStringLiteral("Файлы карт|*.zrm|Все файлы|*.*");
const QString kMapFileSuffix = QStringLiteral("zrm");

std::string LocalPath(const QString& file_name) {
  return QFile::encodeName(file_name).toStdString();
}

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

// The origin each scroll bar gives at its position; the products are taken in
// extended precision, in the order written.
std::int32_t HorizontalOrigin(const TZRMap& map, int position) {
  const long double shift =
      static_cast<long double>(position) / 100 * map.MaxX() * map.LocationSize();
  return platform::WrapSub(0, platform::RoundToInt32(shift));
}

std::int32_t VerticalOrigin(const TZRMap& map, int from_bottom, std::int32_t image_height) {
  const long double shift =
      static_cast<long double>(from_bottom) / 100 * map.MaxY() * map.LocationSize();
  return platform::WrapAdd(platform::RoundToInt32(shift), image_height);
}

void CopyAxes(const TZRAxesSystem& from, TZRAxesSystem& to) {
  to.SetId(from.Id());
  to.SetOriginX(from.OriginX());
  to.SetOriginY(from.OriginY());
  to.SetScaleX(from.ScaleX());
  to.SetScaleY(from.ScaleY());
}

// As designed: the range starts at -5 until start-up sets it; the bar moves
// one step at a time and has the smallest thumb.
QScrollBar* MakeScrollBar(const char* name, Qt::Orientation orientation) {
  auto* bar = Named(name, new QScrollBar(orientation));
  bar->setRange(-5, 100);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

TfrmZorvanMapEditor::TfrmZorvanMapEditor(const editor::ReminderClock& reminder_clock,
                                         QWidget* parent)
    : QMainWindow(parent) {
  CreateControls();
  CreateMenu();
  FormCreate(reminder_clock);
}

TfrmZorvanMapEditor::~TfrmZorvanMapEditor() {
  FormDestroy();
}

void TfrmZorvanMapEditor::CreateControls() {
  setObjectName(QStringLiteral("frmZorvanMapEditor"));
  setWindowTitle(QStringLiteral("Редактор карты для Zorvan Library"));

  auto* label1 =
      Named("Label1", new QLabel(QStringLiteral("Координаты начала карты относительно экрана: ")));
  lbCoord_ = Named("lbCoord", new QLabel);
  auto* label2 = Named("Label2", new QLabel(QStringLiteral("Режим:")));
  lbMode_ = Named("lbMode", new QLabel);
  auto* label3 = Named("Label3", new QLabel(QStringLiteral("Загружено с сайта ") +
                                            QLatin1String(editor::kSiteAddress)));
  label3->setStyleSheet(QStringLiteral("font-weight: bold;"));
  imMap_ = Named("imMap", new editor::ImageControl(kImageWidth, kImageHeight));
  ScrollBarHor_ = MakeScrollBar("ScrollBarHor", Qt::Horizontal);
  ScrollBarVert_ = MakeScrollBar("ScrollBarVert", Qt::Vertical);

  // Two rows, so that the longest mode text never widens the window.
  auto* origin_row = new QHBoxLayout;
  origin_row->setSpacing(6);
  origin_row->addWidget(label1);
  origin_row->addWidget(lbCoord_);
  origin_row->addStretch();
  origin_row->addWidget(label3);
  auto* mode_row = new QHBoxLayout;
  mode_row->setSpacing(6);
  mode_row->addWidget(label2);
  mode_row->addWidget(lbMode_);
  mode_row->addStretch();
  auto* labels = new QVBoxLayout;
  labels->setContentsMargins(6, 4, 6, 4);
  labels->setSpacing(2);
  labels->addLayout(origin_row);
  labels->addLayout(mode_row);

  auto* central = new QWidget;
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(labels, 0, 0, 1, 2);
  layout->addWidget(imMap_, 1, 0);
  layout->addWidget(ScrollBarVert_, 1, 1);
  layout->addWidget(ScrollBarHor_, 2, 0);
  layout->setColumnStretch(2, 1);
  layout->setRowStretch(3, 1);
  setCentralWidget(central);

  connect(imMap_, &editor::ImageControl::MouseMoved, this,
          [this](int x, int y) { editor::Guarded(this, [&] { imMapMouseMove(x, y); }); });
  connect(imMap_, &editor::ImageControl::Clicked, this, [this](int x, int y) {
    editor::Guarded(this, [&] {
      imMapMouseMove(x, y);
      imMapClick();
    });
  });
  connect(ScrollBarHor_, &QScrollBar::valueChanged, this,
          [this] { editor::Guarded(this, [this] { ScrollBarHorChange(); }); });
  connect(ScrollBarVert_, &QScrollBar::valueChanged, this,
          [this] { editor::Guarded(this, [this] { ScrollBarVertChange(); }); });
}

void TfrmZorvanMapEditor::CreateMenu() {
  auto bind = [this](QAction* action, const char* name, void (TfrmZorvanMapEditor::*handler)()) {
    Named(name, action);
    connect(action, &QAction::triggered, this,
            [this, handler] { editor::Guarded(this, [this, handler] { (this->*handler)(); }); });
  };
  QMenuBar* MainMenu = Named("MainMenu", menuBar());
  QMenu* mnFile = Named("mnFile", MainMenu->addMenu(QStringLiteral("Файл")));
  bind(mnFile->addAction(QStringLiteral("Открыть")), "mnOpen", &TfrmZorvanMapEditor::mnOpenClick);
  bind(mnFile->addAction(QStringLiteral("Сохранить")), "mnSave", &TfrmZorvanMapEditor::mnSaveClick);
  QMenu* mnAddObject = Named("mnAddObject", MainMenu->addMenu(QStringLiteral("Добавить объект")));
  bind(mnAddObject->addAction(QStringLiteral("Стена")), "mnAddWall",
       &TfrmZorvanMapEditor::mnAddWallClick);
  bind(MainMenu->addAction(QStringLiteral("Удалить объект")), "mnDeleteObject",
       &TfrmZorvanMapEditor::mnDeleteObjectClick);
  bind(MainMenu->addAction(QStringLiteral("Редактировать объект")), "mnEdit",
       &TfrmZorvanMapEditor::mnEditClick);
  bind(MainMenu->addAction(QStringLiteral("Параметры карты")), "itMapOptions",
       &TfrmZorvanMapEditor::itMapOptionsClick);
  bind(MainMenu->addAction(QStringLiteral("О программе")), "itAbout",
       &TfrmZorvanMapEditor::itAboutClick);
}

void TfrmZorvanMapEditor::FormCreate(const editor::ReminderClock& reminder_clock) {
  if (editor::ReminderDue(reminder_clock)) {
    TfrmAdv reminder(this);
    editor::CurrentDialogs().Exec(reminder);
  }
  program_version_ = kProgramVersion;
  map_ = std::make_unique<TZRMap>();
  current_struct_ = nullptr;
  map_->SetImage(imMap_);
  axes_system_ = std::make_unique<TZRAxesSystem>();
  axes_system_->SetOriginX(0);
  axes_system_->SetOriginY(imMap_->Height());
  axes_system_->SetScaleX(1.0);
  axes_system_->SetScaleY(-1.0);
  map_->SetAxesSystem(axes_system_.get());
  map_->SetLocationSize(30);
  map_->SetMaxX(40);
  map_->SetMaxY(40);
  map_->Redraw();
  lbMode_->setText(QStringLiteral("Выбор действия"));
  edit_register_ = std::make_unique<TZRMObjectsRegister>();
  wall_parameters_ = std::make_unique<TfrmWallParameters>(this);
  edit_register_->AddClass("TZRWall", *wall_parameters_);
  add_register_ = std::make_unique<TZRMObjectsRegister>();
  wall_parameters_add_ = std::make_unique<TfrmWallParametersAdd>(this);
  add_register_->AddClass("TZRWall", *wall_parameters_add_);
  mouse_x_ = 0;
  mouse_y_ = 0;
  ResetScrollBars();
  SetSelectMode();
}

// The axes system goes first; the map then frees its objects.
void TfrmZorvanMapEditor::FormDestroy() {
  axes_system_.reset();
  map_.reset();
}

void TfrmZorvanMapEditor::imMapMouseMove(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
}

void TfrmZorvanMapEditor::mnAddWallClick() {
  SetAddMode(add_register_->GetStruct(0));
}

void TfrmZorvanMapEditor::mnDeleteObjectClick() {
  SetDeleteMode();
}

void TfrmZorvanMapEditor::mnEditClick() {
  SetEditMode();
}

void TfrmZorvanMapEditor::mnOpenClick() {
  const std::optional<QString> chosen =
      editor::CurrentDialogs().OpenFile(this, {editor::QtFileFilter(kMapFileFilter), {}});
  if (chosen) LoadMap(*chosen);
}

void TfrmZorvanMapEditor::mnSaveClick() {
  const editor::FileRequest request{editor::QtFileFilter(kMapFileFilter), kMapFileSuffix};
  const std::optional<QString> chosen = editor::CurrentDialogs().SaveFile(this, request);
  // Native dialogs do not all append the default extension themselves.
  if (chosen) SaveMap(editor::WithDefaultSuffix(*chosen, request.default_suffix));
}

void TfrmZorvanMapEditor::ScrollBarHorChange() {
  axes_system_->SetOriginX(HorizontalOrigin(*map_, ScrollBarHor_->value()));
  map_->Redraw();
  ShowOrigin();
}

void TfrmZorvanMapEditor::ScrollBarVertChange() {
  axes_system_->SetOriginY(
      VerticalOrigin(*map_, ScrollBarVert_->maximum() - ScrollBarVert_->value(), imMap_->Height()));
  map_->Redraw();
  ShowOrigin();
}

void TfrmZorvanMapEditor::itMapOptionsClick() {
  TfrmMapOptions options(this);
  options.seLocationSize().setValue(map_->LocationSize());
  options.seMaxX().setValue(map_->MaxX());
  options.seMaxY().setValue(map_->MaxY());
  if (editor::CurrentDialogs().Exec(options) != editor::mrOk) return;
  map_->SetLocationSize(options.seLocationSize().value());
  map_->SetMaxX(options.seMaxX().value());
  map_->SetMaxY(options.seMaxY().value());
}

void TfrmZorvanMapEditor::itAboutClick() {
  TfrmAbout about(this);
  about.lbVersion().setText(GetVersionText());
  editor::CurrentDialogs().Exec(about);
}

void TfrmZorvanMapEditor::SetMode(TEditorMode mode, const QString& text, Qt::CursorShape pointer) {
  imMap_->setCursor(pointer);
  lbMode_->setText(text);
  mode_ = mode;
}

void TfrmZorvanMapEditor::SetAddMode(TZRMRegisterStruct& entry) {
  const QString caption = QString::fromStdString(entry.ObjectClass()->Caption());
  SetMode(TEditorMode::emAdd, QStringLiteral("Добавление объекта \"") + caption + u'"',
          Qt::CrossCursor);
  current_struct_ = &entry;
}

void TfrmZorvanMapEditor::SetDeleteMode() {
  SetMode(TEditorMode::emDelete, QStringLiteral("Удаление объекта "), Qt::CrossCursor);
}

void TfrmZorvanMapEditor::SetEditMode() {
  SetMode(TEditorMode::emEdit, QStringLiteral("Редактирование объекта "), Qt::CrossCursor);
}

void TfrmZorvanMapEditor::SetSelectMode() {
  SetMode(TEditorMode::emSelect, QStringLiteral("Выбор действия"), Qt::ArrowCursor);
  current_struct_ = nullptr;
  map_->Redraw();
}

// Every step that can fail runs on the new map before it replaces the open
// one: the limits, and a first paint with the axes the editor will show it
// through.
void TfrmZorvanMapEditor::LoadMap(const QString& file_name) {
  std::unique_ptr<TZRMap> loaded;
  try {
    loaded = ReadMapFile(LocalPath(file_name));
  } catch (const MapFileError& error) {
    throw platform::Error(editor::MapFileErrorText(file_name, error).toStdString());
  } catch (const platform::FileError& error) {
    throw platform::Error(editor::FileErrorText(error).toStdString());
  }
  if (loaded->MaxX() == 0) loaded->SetMaxX(LimitFor(*loaded, &TZRLocationObject::X));
  if (loaded->MaxY() == 0) loaded->SetMaxY(LimitFor(*loaded, &TZRLocationObject::Y));
  // Older records hold no axes; the editor's stay as they were then. A bar
  // away from its start moves the origin there when it is reset.
  TZRAxesSystem axes;
  CopyAxes(loaded->Version() >= 2 ? *loaded->AxesSystem() : *axes_system_, axes);
  if (ScrollBarHor_->value() != 0) axes.SetOriginX(HorizontalOrigin(*loaded, 0));
  if (ScrollBarVert_->value() != ScrollBarVert_->maximum()) {
    axes.SetOriginY(VerticalOrigin(*loaded, 0, imMap_->Height()));
  }
  loaded->SetAxesSystem(&axes);
  try {
    editor::CheckPaints(*loaded, imMap_->Width(), imMap_->Height());
  } catch (const platform::Error& error) {
    loaded->SetAxesSystem(nullptr);
    throw platform::Error(editor::UnusableMapText(file_name, error).toStdString());
  }
  // Nothing below fails.
  CopyAxes(*loaded->AxesSystem(), *axes_system_);
  loaded->SetAxesSystem(axes_system_.get());
  map_.swap(loaded);
  loaded.reset();
  map_->SetImage(imMap_);
  map_->Redraw();
  ResetScrollBars();
}

void TfrmZorvanMapEditor::SaveMap(const QString& file_name) const {
  try {
    WriteMapFile(*map_, LocalPath(file_name));
  } catch (const platform::FileError& error) {
    throw platform::Error(editor::FileErrorText(error).toStdString());
  }
}

// A bar whose position changes raises its change handler, which moves the
// origin; a bar already at its start position leaves the origin alone.
void TfrmZorvanMapEditor::ResetScrollBars() {
  ScrollBarHor_->setMinimum(0);
  ScrollBarHor_->setValue(0);
  ScrollBarHor_->setMaximum(100);
  ScrollBarVert_->setMinimum(0);
  ScrollBarVert_->setMaximum(100);
  ScrollBarVert_->setValue(100);
}

void TfrmZorvanMapEditor::ShowOrigin() {
  lbCoord_->setText(QString::number(axes_system_->OriginX()) + QStringLiteral(", ") +
                    QString::number(axes_system_->OriginY()));
}

QString TfrmZorvanMapEditor::GetVersionText() const {
  const std::int32_t major = program_version_ / 10000;
  const std::int32_t minor = (program_version_ - major * 10000) / 100;
  const std::int32_t patch = program_version_ - major * 10000 - minor * 100;
  return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}
