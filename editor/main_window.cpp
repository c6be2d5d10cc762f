#include "editor/main_window.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWidget>

#include "editor/about.h"
#include "editor/commands/map_options_command.h"
#include "editor/dialogs.h"
#include "editor/exception_guard.h"
#include "editor/image_control.h"
#include "editor/map_options.h"
#include "editor/named.h"
#include "editor/reminder_window.h"
#include "editor/scroll_origin.h"
#include "editor/settings.h"
#include "editor/site.h"
#include "editor/wall_parameters.h"
#include "editor/wall_parameters_add.h"

using editor::Named;

namespace {

constexpr int kImageWidth = 841;
constexpr int kImageHeight = 401;
constexpr std::int32_t kProgramVersion = 10002;
constexpr int kRecoveryInterval = 2 * 60 * 1000;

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
  FormCreate(reminder_clock);
  CreateMenu();
  ShowTitle();
  recovery_timer_.setInterval(kRecoveryInterval);
  connect(&recovery_timer_, &QTimer::timeout, this,
          [this] { editor::Guarded(this, [this] { WriteRecovery(); }); });
  recovery_timer_.start();
}

TfrmZorvanMapEditor::~TfrmZorvanMapEditor() {
  FormDestroy();
}

void TfrmZorvanMapEditor::CreateControls() {
  setObjectName(QStringLiteral("frmZorvanMapEditor"));
  setAcceptDrops(true);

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
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(1, 1);
  setCentralWidget(central);

  QStatusBar* status = Named("StatusBar", statusBar());
  lbStatusLocation_ = Named("lbStatusLocation", new QLabel);
  lbStatusLocation_->setMinimumWidth(110);
  lbStatusObjects_ = Named("lbStatusObjects", new QLabel);
  lbStatusCount_ = Named("lbStatusCount", new QLabel);
  lbStatusHint_ = Named("lbStatusHint", new QLabel);
  status->addWidget(lbStatusLocation_);
  status->addWidget(lbStatusObjects_, 1);
  seSpeed_ = Named("seSpeed", new QDoubleSpinBox);
  seSpeed_->setRange(play::PlaySession::kSlowest, play::PlaySession::kFastest);
  seSpeed_->setDecimals(1);
  seSpeed_->setSingleStep(0.5);
  seSpeed_->setPrefix(QStringLiteral("Скорость: "));
  seSpeed_->setSuffix(QStringLiteral(" лок./с"));
  seSpeed_->setFocusPolicy(Qt::ClickFocus);
  seSpeed_->hide();
  connect(seSpeed_, &QDoubleSpinBox::valueChanged, this, [this](double speed) {
    editor::Guarded(this, [&] {
      if (play_mode_.Active()) play_mode_.Session().SetSpeed(speed);
    });
  });
  connect(&play_mode_, &editor::PlayMode::Moved, this,
          [this] { editor::Guarded(this, [this] { PlayMoved(); }); });
  status->addPermanentWidget(seSpeed_);
  status->addPermanentWidget(lbStatusHint_);
  status->addPermanentWidget(lbStatusCount_);

  connect(imMap_, &editor::ImageControl::MouseMoved, this,
          [this](int x, int y) { editor::Guarded(this, [&] { imMapMouseMove(x, y); }); });
  connect(imMap_, &editor::ImageControl::MouseLeft, this, [this] {
    editor::Guarded(this, [this] {
      hover_.reset();
      ShowLayers();
      ShowStatus();
    });
  });
  connect(imMap_, &editor::ImageControl::Clicked, this,
          [this](int x, int y, Qt::KeyboardModifiers modifiers) {
            editor::Guarded(this, [&] {
              imMapMouseMove(x, y);
              if (drag_served_) {
                drag_served_ = false;
                return;
              }
              keep_mode_ = modifiers.testFlag(Qt::ShiftModifier);
              imMapClick();
              keep_mode_ = false;
            });
          });
  connect(imMap_, &editor::ImageControl::Pressed, this,
          [this](int x, int y, Qt::KeyboardModifiers modifiers) {
            editor::Guarded(this, [&] {
              keep_mode_ = modifiers.testFlag(Qt::ShiftModifier);
              DragPressed(x, y);
            });
          });
  connect(imMap_, &editor::ImageControl::Released, this, [this](int x, int y, bool) {
    editor::Guarded(this, [&] {
      DragReleased(x, y);
      keep_mode_ = false;
    });
  });
  connect(imMap_, &editor::ImageControl::Panned, this,
          [this](int dx, int dy) { editor::Guarded(this, [&] { Pan(dx, dy); }); });
  connect(imMap_, &editor::ImageControl::Wheel, this,
          [this](double steps, Qt::KeyboardModifiers modifiers, int x, int y) {
            editor::Guarded(this, [&] { WheelTurned(steps, modifiers, x, y); });
          });
  connect(imMap_, &editor::ImageControl::Resized, this, [this](int width, int height) {
    editor::Guarded(this, [&] { ViewResized(width, height); });
  });
  connect(imMap_, &editor::ImageControl::CursorKey, this,
          [this](int dx, int dy) { editor::Guarded(this, [&] { MoveKeyboardCursor(dx, dy); }); });
  connect(imMap_, &editor::ImageControl::Activated, this,
          [this] { editor::Guarded(this, [this] { ActAt(keyboard_cursor_, false); }); });
  connect(ScrollBarHor_, &QScrollBar::valueChanged, this,
          [this] { editor::Guarded(this, [this] { ScrollBarHorChange(); }); });
  connect(ScrollBarVert_, &QScrollBar::valueChanged, this,
          [this] { editor::Guarded(this, [this] { ScrollBarVertChange(); }); });
}

void TfrmZorvanMapEditor::CreateMenu() {
  auto bind = [this](QAction* action, const char* name, void (TfrmZorvanMapEditor::*handler)(),
                     const QList<QKeySequence>& keys = {}) {
    Named(name, action);
    action->setShortcuts(keys);
    // A command that may change the map ends play mode first; the view's
    // own commands leave it running.
    const bool view_only = handler == &TfrmZorvanMapEditor::itPlayClick ||
                           handler == &TfrmZorvanMapEditor::itGridClick ||
                           handler == &TfrmZorvanMapEditor::itAboutClick;
    connect(action, &QAction::triggered, this, [this, handler, view_only] {
      editor::Guarded(this, [this, handler, view_only] {
        if (!view_only) EndPlay();
        (this->*handler)();
      });
    });
    return action;
  };
  QMenuBar* MainMenu = Named("MainMenu", menuBar());
  QMenu* mnFile = Named("mnFile", MainMenu->addMenu(QStringLiteral("&Файл")));
  bind(mnFile->addAction(QStringLiteral("&Создать")), "mnNew", &TfrmZorvanMapEditor::mnNewClick,
       QKeySequence::keyBindings(QKeySequence::New));
  bind(mnFile->addAction(QStringLiteral("&Открыть")), "mnOpen", &TfrmZorvanMapEditor::mnOpenClick,
       QKeySequence::keyBindings(QKeySequence::Open));
  mnRecent_ = Named("mnRecent", mnFile->addMenu(QStringLiteral("&Недавние файлы")));
  connect(mnRecent_, &QMenu::aboutToShow, this,
          [this] { editor::Guarded(this, [this] { ShowRecentFiles(); }); });
  ShowRecentFiles();
  mnFile->addSeparator();
  bind(mnFile->addAction(QStringLiteral("Со&хранить")), "mnSave", &TfrmZorvanMapEditor::mnSaveClick,
       QKeySequence::keyBindings(QKeySequence::Save));
  bind(mnFile->addAction(QStringLiteral("Сохранить &как…")), "mnSaveAs",
       &TfrmZorvanMapEditor::mnSaveAsClick, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  mnFile->addSeparator();
  bind(mnFile->addAction(QStringLiteral("В&ыход")), "mnExit", &TfrmZorvanMapEditor::mnExitClick,
       {QKeySequence(Qt::CTRL | Qt::Key_Q)});

  QMenu* mnEditMenu = Named("mnEditMenu", MainMenu->addMenu(QStringLiteral("&Правка")));
  QUndoStack& history = document_->UndoStack();
  QAction* undo = Named("mnUndo", history.createUndoAction(this, QStringLiteral("Отменить")));
  undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
  QAction* redo = Named("mnRedo", history.createRedoAction(this, QStringLiteral("Повторить")));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  mnEditMenu->addAction(undo);
  mnEditMenu->addAction(redo);
  for (QAction* step : {undo, redo}) {
    connect(step, &QAction::triggered, this,
            [this] { editor::Guarded(this, [this] { EndPlay(); }); });
  }

  QMenu* mnView = Named("mnView", MainMenu->addMenu(QStringLiteral("&Вид")));
  itGrid_ = bind(mnView->addAction(QStringLiteral("&Сетка")), "itGrid",
                 &TfrmZorvanMapEditor::itGridClick, {QKeySequence(Qt::CTRL | Qt::Key_G)});
  itGrid_->setCheckable(true);
  itGrid_->setChecked(editor::OpenSettings()->value(QStringLiteral("view/grid"), true).toBool());
  mnView->addSeparator();
  bind(mnView->addAction(QStringLiteral("&Увеличить")), "itZoomIn",
       &TfrmZorvanMapEditor::itZoomInClick,
       QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
  bind(mnView->addAction(QStringLiteral("У&меньшить")), "itZoomOut",
       &TfrmZorvanMapEditor::itZoomOutClick, QKeySequence::keyBindings(QKeySequence::ZoomOut));
  bind(mnView->addAction(QStringLiteral("&Исходный масштаб")), "itZoomReset",
       &TfrmZorvanMapEditor::itZoomResetClick, {QKeySequence(Qt::CTRL | Qt::Key_0)});
  mnView->addSeparator();
  bind(mnView->addAction(QStringLiteral("&Проверка карты")), "itPlay",
       &TfrmZorvanMapEditor::itPlayClick, {QKeySequence(Qt::Key_F5)});
  itReach_ = bind(mnView->addAction(QStringLiteral("&Достижимость")), "itReach",
                  &TfrmZorvanMapEditor::itReachClick);
  itReach_->setCheckable(true);

  QMenu* mnAddObject = Named("mnAddObject", MainMenu->addMenu(QStringLiteral("&Добавить объект")));
  bind(mnAddObject->addAction(QStringLiteral("&Стена")), "mnAddWall",
       &TfrmZorvanMapEditor::mnAddWallClick, {QKeySequence(Qt::Key_W)});
  bind(mnAddObject->addAction(QStringLiteral("&Комната")), "mnAddRoom",
       &TfrmZorvanMapEditor::mnAddRoomClick, {QKeySequence(Qt::Key_R)});
  bind(MainMenu->addAction(QStringLiteral("&Удалить объект")), "mnDeleteObject",
       &TfrmZorvanMapEditor::mnDeleteObjectClick, QKeySequence::keyBindings(QKeySequence::Delete));
  bind(MainMenu->addAction(QStringLiteral("&Редактировать объект")), "mnEdit",
       &TfrmZorvanMapEditor::mnEditClick, {QKeySequence(Qt::Key_E)});
  bind(MainMenu->addAction(QStringLiteral("Параметры &карты")), "itMapOptions",
       &TfrmZorvanMapEditor::itMapOptionsClick);
  bind(MainMenu->addAction(QStringLiteral("&О программе")), "itAbout",
       &TfrmZorvanMapEditor::itAboutClick);

  // Escape leaves any mode; the action lives on the window, not in a menu.
  auto* leave = Named("actLeaveMode", new QAction(this));
  leave->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(leave, &QAction::triggered, this,
          [this] { editor::Guarded(this, [this] { LeaveModeOrDrag(); }); });
  addAction(leave);
  ShowLayers();
  ShowStatus();
}

void TfrmZorvanMapEditor::FormCreate(const editor::ReminderClock& reminder_clock) {
  if (editor::ReminderDue(reminder_clock)) {
    TfrmAdv reminder(this);
    editor::CurrentDialogs().Exec(reminder);
  }
  program_version_ = kProgramVersion;
  axes_system_ = std::make_unique<TZRAxesSystem>();
  current_struct_ = nullptr;
  document_ = std::make_unique<editor::MapDocument>(StartUpMap());
  connect(document_.get(), &editor::MapDocument::StateChanged, this, [this] {
    editor::Guarded(this, [this] {
      ShowTitle();
      imMap_->SetMap(&Map());
      if (reach_) ComputeReach();
      if (lbStatusCount_ != nullptr) ShowStatus();
    });
  });
  // The reach overlay follows every change of the map, and the view repaints:
  // a step may change what only its layers show (the limits' shading).
  connect(&document_->UndoStack(), &QUndoStack::indexChanged, this, [this] {
    editor::Guarded(this, [this] {
      imMap_->update();
      if (reach_) ComputeReach();
      ShowStatus();
    });
  });
  imMap_->SetMap(&Map());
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

// The start-up map: the image to paint on, the axes with the origin at the
// image's bottom left corner and map y growing upward, locations of 30
// pixels, 40 by 40 of them.
std::unique_ptr<TZRMap> TfrmZorvanMapEditor::StartUpMap() {
  auto map = std::make_unique<TZRMap>();
  map->SetImage(imMap_);
  // At a display scale above 1 the picture has more pixels than the window
  // has points, each showing less of the map.
  zoom_level_ = 0;
  axes_system_->SetOriginX(0);
  axes_system_->SetOriginY(imMap_->Height());
  axes_system_->SetScaleX(1.0 / imMap_->Scale());
  axes_system_->SetScaleY(-1.0 / imMap_->Scale());
  map->SetAxesSystem(axes_system_.get());
  map->SetLocationSize(30);
  map->SetMaxX(40);
  map->SetMaxY(40);
  map->Redraw();
  return map;
}

// The axes system goes first; the map then frees its objects.
void TfrmZorvanMapEditor::FormDestroy() {
  document_->disconnect(this);
  document_->UndoStack().disconnect(this);
  axes_system_.reset();
  document_.reset();
}

// Besides storing the position, the view outlines the location there and
// the status bar names it; a drag follows the pointer.
void TfrmZorvanMapEditor::imMapMouseMove(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  // Within one location the outline, the drag and the status stay as they are.
  const std::optional<editor::Location> hover = LocationAt(x, y);
  if (hover == hover_) return;
  hover_ = hover;
  if (drag_ && hover_) drag_->to = *hover_;
  ShowLayers();
  if (lbStatusCount_ != nullptr) ShowStatus();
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

void TfrmZorvanMapEditor::ScrollBarHorChange() {
  axes_system_->SetOriginX(editor::HorizontalOrigin(Map(), ScrollBarHor_->value()));
  Map().Redraw();
  ShowOrigin();
  ShowLayers();
}

void TfrmZorvanMapEditor::ScrollBarVertChange() {
  axes_system_->SetOriginY(editor::VerticalOrigin(
      Map(), ScrollBarVert_->maximum() - ScrollBarVert_->value(), imMap_->Height()));
  Map().Redraw();
  ShowOrigin();
  ShowLayers();
}

// Whatever the setters applied before one refused is one step too, so that
// it can be undone.
void TfrmZorvanMapEditor::itMapOptionsClick() {
  TZRMap& map = Map();
  TfrmMapOptions options(this);
  options.seLocationSize().setValue(map.LocationSize());
  options.seMaxX().setValue(map.MaxX());
  options.seMaxY().setValue(map.MaxY());
  if (editor::CurrentDialogs().Exec(options) != editor::mrOk) return;
  const editor::MapOptions before = editor::OptionsOf(map);
  auto record = [&] {
    if (editor::OptionsOf(map) != before) {
      document_->UndoStack().push(
          new editor::MapOptionsCommand(map, before, editor::OptionsOf(map)));
    }
  };
  try {
    map.SetLocationSize(options.seLocationSize().value());
    map.SetMaxX(options.seMaxX().value());
    map.SetMaxY(options.seMaxY().value());
  } catch (...) {
    record();
    throw;
  }
  record();
}

void TfrmZorvanMapEditor::itAboutClick() {
  TfrmAbout about(this);
  about.lbVersion().setText(GetVersionText());
  editor::CurrentDialogs().Exec(about);
}

void TfrmZorvanMapEditor::SetMode(TEditorMode mode, const QString& text, Qt::CursorShape pointer,
                                  bool adds_room) {
  imMap_->setCursor(pointer);
  lbMode_->setText(text);
  mode_ = mode;
  adds_room_ = adds_room;
  drag_.reset();
  ShowLayers();
  if (lbStatusCount_ != nullptr) ShowStatus();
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
  Map().Redraw();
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
