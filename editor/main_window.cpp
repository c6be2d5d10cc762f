#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "editor/dialogs/about.h"
#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/reminder_window.h"
#include "editor/document/map_files.h"
#include "editor/document/map_options_edit.h"
#include "editor/exception_guard.h"
#include "editor/guarded_action.h"
#include "editor/named.h"
#include "editor/settings.h"
#include "editor/tools/add_tool.h"
#include "editor/tools/delete_tool.h"
#include "editor/tools/edit_tool.h"
#include "editor/tools/play_tool.h"
#include "editor/tools/reach_tool.h"
#include "editor/tools/room_tool.h"
#include "editor/tools/select_tool.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/header_labels.h"
#include "editor/view/map_view.h"
#include "editor/view/status_line.h"

using editor::Named;

namespace {

constexpr std::int32_t kProgramVersion = 10002;
const QString kCaption = QStringLiteral("Редактор карты для Zorvan Library");

}  // namespace

TfrmZorvanMapEditor::TfrmZorvanMapEditor(const editor::ReminderClock& reminder_clock,
                                         QWidget* parent)
    : QMainWindow(parent) {
  CreateControls();
  FormCreate(reminder_clock);
  CreateMenu();
  ShowTitle();
  // Qt would open the window at two thirds of the screen at most: it opens
  // as large as the image of 841 x 401 logical pixels needs, where it fits.
  if (const QScreen* shown_on = screen()) {
    resize(sizeHint().boundedTo(shown_on->availableGeometry().size()));
  }
}

TfrmZorvanMapEditor::~TfrmZorvanMapEditor() {
  FormDestroy();
}

editor::PlayMode& TfrmZorvanMapEditor::Play() const {
  return play_->Playing();
}

const play::LiveReach* TfrmZorvanMapEditor::ShownReach() const {
  return reach_->Shown();
}

void TfrmZorvanMapEditor::CreateControls() {
  setObjectName(QStringLiteral("frmZorvanMapEditor"));
  setAcceptDrops(true);
  labels_ = new editor::HeaderLabels;
  // The view draws the document's map; the start-up map comes with the view.
  document_ = std::make_unique<editor::MapDocument>(std::make_unique<TZRMap>());
  view_ = new editor::MapView(*document_);
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(labels_);
  layout->addWidget(view_, 1);
  setCentralWidget(central);
}

void TfrmZorvanMapEditor::FormCreate(const editor::ReminderClock& reminder_clock) {
  if (editor::ReminderDue(reminder_clock)) {
    TfrmAdv reminder(this);
    editor::CurrentDialogs().Exec(reminder);
  }
  program_version_ = kProgramVersion;
  registers_ = std::make_unique<editor::ObjectRegisters>(this);
  select_ = new editor::SelectTool;
  tools_ = new editor::ToolManager(*document_, *select_, this);
  select_->setParent(tools_);
  context_ = std::make_unique<editor::ToolContext>(
      editor::ToolContext{*document_, *view_, *registers_, *tools_, this});
  play_ = new editor::PlayTool(*context_);
  reach_ = new editor::ReachTool(*context_);
  tools_->AddTool(*play_);
  tools_->AddTool(*reach_);
  files_ = new editor::MapFiles(*document_, *view_, *tools_, this);
  files_->SetBeforeReplacing([this] { play_->End(); });
  status_ = std::make_unique<editor::StatusLine>(*Named("StatusBar", statusBar()),
                                                 play_->SpeedBox(), labels_->Keys());

  connect(view_, &editor::MapView::OriginChanged, this,
          [this] { labels_->ShowOrigin(view_->LogicalOrigin()); });
  connect(view_, &editor::MapView::HoverChanged, this,
          [this] { editor::Guarded(this, [this] { ShowStatus(); }); });
  connect(tools_, &editor::ToolManager::Changed, this, [this] {
    editor::Guarded(this, [this] {
      labels_->ShowMode(tools_->Active().ModeText());
      view_->SetTool(tools_->Active());
      ShowStatus();
    });
  });
  connect(document_.get(), &editor::MapDocument::StateChanged, this, [this] {
    editor::Guarded(this, [this] {
      ShowTitle();
      view_->Image().SetMap(&Map());
      ShowStatus();
    });
  });
  // The view repaints: a step may change what only its layers show (the
  // limits' shading).
  connect(&document_->UndoStack(), &QUndoStack::indexChanged, this, [this] {
    editor::Guarded(this, [this] {
      view_->Image().update();
      ShowStatus();
    });
  });
  document_->Replace(files_->StartUpMap(), QString());
  view_->SetTool(*select_);
  view_->ResetScrollBars();
  tools_->SetSelectMode();
}

void TfrmZorvanMapEditor::CreateMenu() {
  // A command that may change the map ends play mode first; the view's own
  // commands leave it running.
  auto bind = [this](QAction* action, const char* name, std::function<void()> handler,
                     const QList<QKeySequence>& keys = {}) {
    return editor::BindAction(
        action, name, this,
        [this, handler = std::move(handler)] {
          play_->End();
          handler();
        },
        keys);
  };
  auto view_bind = [this](QAction* action, const char* name, std::function<void()> handler,
                          const QList<QKeySequence>& keys = {}) {
    return editor::BindAction(action, name, this, std::move(handler), keys);
  };
  editor::MapFiles& files = *files_;
  QMenuBar* MainMenu = Named("MainMenu", menuBar());
  QMenu* mnFile = Named("mnFile", MainMenu->addMenu(QStringLiteral("&Файл")));
  bind(
      mnFile->addAction(QStringLiteral("&Создать")), "mnNew", [&files] { files.mnNewClick(); },
      QKeySequence::keyBindings(QKeySequence::New));
  bind(
      mnFile->addAction(QStringLiteral("&Открыть")), "mnOpen", [&files] { files.mnOpenClick(); },
      QKeySequence::keyBindings(QKeySequence::Open));
  mnFile->addMenu(files.RecentMenu());
  mnFile->addSeparator();
  bind(
      mnFile->addAction(QStringLiteral("Со&хранить")), "mnSave", [&files] { files.mnSaveClick(); },
      QKeySequence::keyBindings(QKeySequence::Save));
  bind(mnFile->addAction(QStringLiteral("Сохранить &как…")), "mnSaveAs",
       [&files] { files.mnSaveAsClick(); }, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  mnFile->addSeparator();
  bind(mnFile->addAction(QStringLiteral("В&ыход")), "mnExit", [this] { close(); },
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
            [this] { editor::Guarded(this, [this] { play_->End(); }); });
  }

  editor::MapView& view = *view_;
  QMenu* mnView = Named("mnView", MainMenu->addMenu(QStringLiteral("&Вид")));
  QAction* itGrid = mnView->addAction(QStringLiteral("&Сетка"));
  itGrid->setCheckable(true);
  itGrid->setChecked(editor::OpenSettings()->value(QStringLiteral("view/grid"), true).toBool());
  view_bind(itGrid, "itGrid",
            [itGrid, &view] {
              editor::OpenSettings()->setValue(QStringLiteral("view/grid"), itGrid->isChecked());
              view.SetGridShown(itGrid->isChecked());
            },
            {QKeySequence(Qt::CTRL | Qt::Key_G)});
  view.SetGridShown(itGrid->isChecked());
  mnView->addSeparator();
  bind(
      mnView->addAction(QStringLiteral("&Увеличить")), "itZoomIn", [&view] { view.ZoomBy(1); },
      QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
  bind(
      mnView->addAction(QStringLiteral("У&меньшить")), "itZoomOut", [&view] { view.ZoomBy(-1); },
      QKeySequence::keyBindings(QKeySequence::ZoomOut));
  bind(mnView->addAction(QStringLiteral("&Исходный масштаб")), "itZoomReset",
       [&view] { view.ZoomBy(-view.Axes().ZoomLevel()); }, {QKeySequence(Qt::CTRL | Qt::Key_0)});
  mnView->addSeparator();
  view_bind(mnView->addAction(QStringLiteral("&Проверка карты")), "itPlay",
            [this] {
              if (play_->Playing().Active()) {
                play_->End();
              } else {
                tools_->Choose(*play_);
              }
            },
            {QKeySequence(Qt::Key_F5)});
  QAction* itLibraryRules = mnView->addAction(QStringLiteral("Правила &библиотеки при проверке"));
  itLibraryRules->setCheckable(true);
  itLibraryRules->setChecked(
      editor::OpenSettings()->value(QStringLiteral("play/libraryRules"), false).toBool());
  view_bind(itLibraryRules, "itLibraryRules", [this, itLibraryRules] {
    editor::OpenSettings()->setValue(QStringLiteral("play/libraryRules"),
                                     itLibraryRules->isChecked());
    play_->SetLibraryRules(itLibraryRules->isChecked());
  });
  play_->SetLibraryRules(itLibraryRules->isChecked());
  QAction* itReach = mnView->addAction(QStringLiteral("&Достижимость"));
  itReach->setCheckable(true);
  bind(itReach, "itReach", [this, itReach] {
    reach_->SetShown(itReach->isChecked());
    tools_->SetIdle(itReach->isChecked() ? static_cast<editor::Tool&>(*reach_) : *select_);
    tools_->SetSelectMode();
  });

  editor::ToolContext& context = *context_;
  auto tool_action = [this](QAction* action, const char* name, editor::Tool& tool,
                            const QList<QKeySequence>& keys) {
    Named(name, action);
    action->setShortcuts(keys);
    tools_->AddTool(tool, action);
  };
  auto* add = new editor::AddTool(context, registers_->AddRegister().GetStruct(0));
  QMenu* mnAddObject = Named("mnAddObject", MainMenu->addMenu(QStringLiteral("&Добавить объект")));
  tool_action(mnAddObject->addAction(QStringLiteral("&Стена")), "mnAddWall", *add,
              {QKeySequence(Qt::Key_W)});
  tool_action(mnAddObject->addAction(QStringLiteral("&Комната")), "mnAddRoom",
              *new editor::RoomTool(context, *add), {QKeySequence(Qt::Key_R)});
  tool_action(MainMenu->addAction(QStringLiteral("&Удалить объект")), "mnDeleteObject",
              *new editor::DeleteTool(context), QKeySequence::keyBindings(QKeySequence::Delete));
  tool_action(MainMenu->addAction(QStringLiteral("&Редактировать объект")), "mnEdit",
              *new editor::EditTool(context), {QKeySequence(Qt::Key_E)});
  bind(MainMenu->addAction(QStringLiteral("Параметры &карты")), "itMapOptions",
       [this] { editor::EditMapOptions(this, *document_); });
  view_bind(MainMenu->addAction(QStringLiteral("&О программе")), "itAbout",
            [this] { itAboutClick(); });

  // Escape leaves any mode; the action lives on the window, not in a menu.
  addAction(view_bind(new QAction(this), "actLeaveMode",
                      [this] {
                        if (!tools_->Active().Cancel()) tools_->SetSelectMode();
                      },
                      {QKeySequence(Qt::Key_Escape)}));
  ShowStatus();
}

void TfrmZorvanMapEditor::FormDestroy() {
  document_->disconnect(this);
  document_->UndoStack().disconnect(this);
  document_.reset();
}

void TfrmZorvanMapEditor::itAboutClick() {
  TfrmAbout about(this);
  about.lbVersion().setText(GetVersionText());
  editor::CurrentDialogs().Exec(about);
}

QString TfrmZorvanMapEditor::GetVersionText() const {
  const std::int32_t major = program_version_ / 10000;
  const std::int32_t minor = (program_version_ - major * 10000) / 100;
  const std::int32_t patch = program_version_ - major * 10000 - minor * 100;
  return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

void TfrmZorvanMapEditor::ShowTitle() {
  const bool named = !document_->FilePath().isEmpty();
  if (!named && !document_->IsModified()) {
    setWindowTitle(kCaption);
  } else {
    // "[*]" in a name is no mark of changes: Qt shows "[*][*]" as it stands.
    QString name =
        document_->DisplayName().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] — ") + kCaption);
  }
  setWindowFilePath(document_->FilePath());
  setWindowModified(document_->IsModified());
}

void TfrmZorvanMapEditor::ShowStatus() {
  if (status_ != nullptr) status_->Show(Map(), view_->Hover(), tools_->Active());
}

void TfrmZorvanMapEditor::closeEvent(QCloseEvent* event) {
  bool close = false;
  editor::Guarded(this, [&] { close = files_->MaybeSave(); });
  if (!close) {
    event->ignore();
    return;
  }
  files_->Closed();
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
  editor::Guarded(this, [&] { files_->OpenFile(file); });
}
