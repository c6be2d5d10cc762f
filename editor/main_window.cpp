/*
 * Assembles the editor's main window: it makes the document, view, selection, tools, menus and
 * status line, and joins them by signals. Changes in the document, its undo history, the view's
 * pointer and the active tool come back here as signals, and the slots refresh the title, the mode
 * label and the status line from the current state. The parts are handed references to one
 * another, so the order of creation matters: controls first, then tools and files, then the menus
 * that use them. Teardown cuts the document's connections before it lets the document go.
 */
#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "editor/dialogs/about.h"
#include "editor/dialogs/dialogs.h"
#include "editor/dialogs/object_registers.h"
#include "editor/dialogs/reminder_window.h"
#include "editor/document/map_files.h"
#include "editor/document/map_options_edit.h"
#include "editor/document/selection.h"
#include "editor/document/selection_commands.h"
#include "editor/exception_guard.h"
#include "editor/menus/edit_menu.h"
#include "editor/menus/file_menu.h"
#include "editor/menus/menu_binding.h"
#include "editor/menus/tool_menus.h"
#include "editor/menus/view_menu.h"
#include "editor/named.h"
#include "editor/tools/play_tool.h"
#include "editor/tools/reach_tool.h"
#include "editor/tools/select_tool.h"
#include "editor/tools/tool_manager.h"
#include "editor/view/header_labels.h"
#include "editor/view/map_view.h"
#include "editor/view/properties_dock.h"
#include "editor/view/status_line.h"
#include "editor/view/undrawable_watch.h"

using editor::Named;

namespace {

constexpr std::int32_t kProgramVersion = 10002;
const QString kCaption = QStringLiteral("Редактор карты для Zorvan Library");
// How long a tool's passing word stays in the status bar, in milliseconds.
constexpr int kSaidFor = 5000;

}  // namespace

// FormCreate works on the labels, document, selection and view that CreateControls makes, and
// CreateMenu dereferences the tools and files that FormCreate makes, so these calls can't change
// places.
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
    // The smaller of the two is taken for width and height separately: a hint of 900 x 500 on a
    // screen with 800 x 600 free gives 800 x 500.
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
  // Made before anything else hears of the document's steps, so that it has
  // let go of objects that left the map when the others ask it.
  selection_ = std::make_unique<editor::Selection>(*document_);
  view_ = new editor::MapView(*document_);
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The labels and the view were made without a parent. The layout hands them to the central
  // widget, and setCentralWidget hands that to the window, so Qt deletes them and they need no
  // delete here.
  layout->addWidget(labels_);
  // The stretch of 1 gives spare height to the view; the labels above have none.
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
  select_ = new editor::SelectTool(*document_, *view_, *selection_);
  tools_ = new editor::ToolManager(*document_, *select_, this);
  // The manager needs the select tool in its constructor, so the tool is made first without a
  // parent and becomes the manager's child only now.
  select_->setParent(tools_);
  // The context holds references taken from these pointers, so all of them must be set before this
  // point. The play and reach tools are built from it and join the manager afterwards.
  context_ = std::make_unique<editor::ToolContext>(
      editor::ToolContext{*document_, *view_, *registers_, *tools_, this});
  play_ = new editor::PlayTool(*context_);
  reach_ = new editor::ReachTool(*context_);
  tools_->AddTool(*play_);
  tools_->AddTool(*reach_);
  selection_commands_ = new editor::SelectionCommands(*context_, *selection_, *select_, this);
  connect(select_, &editor::SelectTool::DeleteAsked, selection_commands_,
          &editor::SelectionCommands::DeleteSelected);
  properties_ = new editor::PropertiesDock(*document_, *selection_, this);
  addDockWidget(Qt::RightDockWidgetArea, properties_);
  files_ = new editor::MapFiles(*document_, *view_, *tools_, this);
  files_->SetBeforeReplacing([this] { play_->End(); });
  status_ = std::make_unique<editor::StatusLine>(*Named("StatusBar", statusBar()),
                                                 play_->SpeedBox(), labels_->Keys());

  connect(view_, &editor::MapView::OriginChanged, this,
          [this] { labels_->ShowOrigin(view_->Navigation().LogicalOrigin()); });
  connect(view_, &editor::MapView::HoverChanged, this,
          [this] { editor::Guarded(this, [this] { ShowStatus(); }); });
  connect(tools_, &editor::ToolManager::Changed, this, [this] {
    editor::Guarded(this, [this] {
      labels_->ShowMode(tools_->Active().ModeText());
      view_->SetTool(tools_->Active());
      ShowStatus();
    });
  });
  connect(tools_, &editor::ToolManager::Said, this,
          [this](const QString& message) { statusBar()->showMessage(message, kSaidFor); });
  // Naming `this` as the receiver is what lets disconnect(this) in FormDestroy find and cut this
  // connection and the history's one below.
  connect(document_.get(), &editor::MapDocument::StateChanged, this, [this] {
    editor::Guarded(this, [this] {
      ShowTitle();
      // Replace can put a different map object in the document, so the image is pointed at the map
      // held now.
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
  // The start-up map goes in after the connections are made, so a state change it causes reaches
  // the title, image and status like a later one.
  document_->Replace(files_->StartUpMap(), QString());
  view_->SetTool(*select_);
  view_->Navigation().ResetScrollBars();
  tools_->SetSelectMode();
}

void TfrmZorvanMapEditor::CreateMenu() {
  // A command that may change the map ends play mode first; the view's own
  // commands leave it running.
  const editor::MenuBinding bind{this, [this] { play_->End(); }};
  QMenuBar* MainMenu = Named("MainMenu", menuBar());
  editor::AddFileMenu(*MainMenu, bind, *files_);
  editor::AddEditMenu(*MainMenu, bind, *document_, *selection_, *selection_commands_);
  editor::AddViewMenu(*MainMenu, bind, *view_, *properties_, *tools_, *select_, *play_, *reach_);
  editor::AddToolMenus(*MainMenu, *context_, *registers_);
  bind.Change(MainMenu->addAction(QStringLiteral("Параметры &карты")), "itMapOptions",
              [this] { editor::EditMapOptions(this, *document_); });
  bind.Look(MainMenu->addAction(QStringLiteral("&О программе")), "itAbout",
            [this] { itAboutClick(); });

  // Escape leaves any mode; the action lives on the window, not in a menu.
  addAction(bind.Look(new QAction(this), "actLeaveMode",
                      [this] {
                        // The active tool gets the first say: only when its Cancel returns false
                        // does the key switch to select mode. An action that Cancel takes back
                        // therefore leaves the tool active until the next press.
                        if (!tools_->Active().Cancel()) tools_->SetSelectMode();
                      },
                      {QKeySequence(Qt::Key_Escape)}));
  ShowStatus();
}

// Signals sent while the document and its history go away would run slots that read document_, so
// they are cut first. The selection was built on the document and has to go before it.
void TfrmZorvanMapEditor::FormDestroy() {
  document_->disconnect(this);
  document_->UndoStack().disconnect(this);
  // The selection hears the history's last steps no more.
  selection_.reset();
  document_.reset();
}

void TfrmZorvanMapEditor::itAboutClick() {
  TfrmAbout about(this);
  about.lbVersion().setText(GetVersionText());
  editor::CurrentDialogs().Exec(about);
}

QString TfrmZorvanMapEditor::GetVersionText() const {
  // The number packs major * 10000 + minor * 100 + patch: 10002 gives major 1, minor (10002 -
  // 10000) / 100 = 0 and patch 2, shown as "1.0.2". Minor and patch must stay below 100, or they
  // carry into the part above.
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
    // Qt turns the "[*]" into an asterisk while the window is marked modified and hides it
    // otherwise: a map shown as "cave" reads "cave* — " or "cave — " before the caption.
    setWindowTitle(name + QStringLiteral("[*] — ") + kCaption);
  }
  setWindowFilePath(document_->FilePath());
  setWindowModified(document_->IsModified());
}

void TfrmZorvanMapEditor::ShowStatus() {
  // The status line doesn't exist until FormCreate makes it; a call before that does nothing.
  if (status_ != nullptr) {
    status_->Show(Map(), view_->Pointer().Hover(), tools_->Active(), view_->Undrawable().Summary());
  }
}

void TfrmZorvanMapEditor::closeEvent(QCloseEvent* event) {
  bool close = false;
  // `close` starts as false and the guard swallows exceptions, so a save that throws shows its
  // error and leaves the window open.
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
  // Only the first URL counts, here and in dropEvent; further files dropped with it are ignored.
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TfrmZorvanMapEditor::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  const QString file = urls.front().toLocalFile();
  // Qt calls this handler from its event loop, so a file that can't be opened must end in the
  // guard's error box.
  editor::Guarded(this, [&] { files_->OpenFile(file); });
}
