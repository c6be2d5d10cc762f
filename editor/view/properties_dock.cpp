/*
 * Shows one of three pages for the selection: a plain note when it is empty, a lone wall with
 * controls for its sides and doors, or a summary of anything else. Selection changes and the
 * dock's toggle action lead to ShowSelection, which sets wall_ only while a lone wall is shown.
 * Edits go the other way: the controls call SideClicked or DoorChosen through Guarded, and these
 * pass the change to the document's wall functions without touching the controls. The rows of
 * parts_ and the entries of door_states_ run in step with the wall's parts, index for index.
 */
#include "editor/view/properties_dock.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMap>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "editor/dialogs/side_boxes.h"
#include "editor/document/map_document.h"
#include "editor/document/selection.h"
#include "editor/document/wall_changes.h"
#include "editor/exception_guard.h"
#include "editor/named.h"
#include "editor/russian_plural.h"
#include "zorvan-map/walls/ZorvanParts.h"
#include "zorvan-map/walls/wall.h"

namespace editor {
namespace {

// The door's states in the order the door dialog offers them.
constexpr int kOpen = 0;
// Both values double as indexes of the combo box entries added in ShowParts, so the two orders
// must match.
constexpr int kClosed = 1;

QString LocationText(const TZRLocationObject& object) {
  return QStringLiteral("X: %1  Y: %2").arg(object.X()).arg(object.Y());
}

// The part's caption and sides, as the objects list names them.
QString PartText(const TZRPartOfWall& part) {
  // If the sides give an empty text, trimming drops the space left after the colon.
  return QString::fromStdString(part.GetClassCaption() + ": " + SidesText(part.Sides())).trimmed();
}

}  // namespace

// The widgets and parts_ are made without a parent; the layouts and the stack take them over in
// the body, and setWidget gives the stack to the dock.
PropertiesDock::PropertiesDock(MapDocument& document, Selection& selection, QWidget* parent)
    : QDockWidget(QStringLiteral("Свойства"), parent),
      document_(document),
      selection_(selection),
      pages_(Named("stProperties", new QStackedWidget)),
      lbNothing_(Named("lbNothingSelected", new QLabel(QStringLiteral("Ничего не выделено")))),
      lbWallLocation_(Named("lbWallLocation", new QLabel)),
      sides_(new SideBoxes),
      lbNoParts_(Named("lbNoParts", new QLabel(QStringLiteral("нет")))),
      parts_(new QFormLayout),
      lbSummary_(Named("lbSelectionSummary", new QLabel)) {
  // QMainWindow saves and restores dock positions by object name, so a changed name loses the
  // stored place.
  setObjectName(QStringLiteral("dkProperties"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  lbNothing_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  lbSummary_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  lbSummary_->setWordWrap(true);

  auto* wall_page = new QWidget;
  auto* wall_form = new QFormLayout(wall_page);
  wall_form->addRow(QStringLiteral("Объект:"),
                    new QLabel(QString::fromStdString(TZRWall::Class().Caption())));
  wall_form->addRow(QStringLiteral("Локация:"), lbWallLocation_);
  wall_form->addRow(QStringLiteral("Стороны:"), sides_);
  auto* parts_box = new QWidget;
  auto* parts_column = new QVBoxLayout(parts_box);
  parts_column->setContentsMargins(0, 0, 0, 0);
  parts_column->addWidget(lbNoParts_);
  parts_column->addLayout(parts_);
  wall_form->addRow(QStringLiteral("Двери:"), parts_box);
  // A click there leaves the keyboard with the map, where Delete and the
  // arrows act on the selection; Tab still reaches the controls.
  for (TZRSide side : kAllSides) {
    sides_->Box(side).setFocusPolicy(Qt::TabFocus);
    // clicked comes only from the user, not from setChecked, so filling the boxes from a wall does
    // not come back as an edit.
    connect(&sides_->Box(side), &QCheckBox::clicked, this,
            [this, side] { Guarded(this, [&] { SideClicked(side); }); });
  }

  // ShowWall picks its page by index 1, so the wall page has to stay the second one added.
  pages_->addWidget(lbNothing_);
  pages_->addWidget(wall_page);
  pages_->addWidget(lbSummary_);
  setWidget(pages_);
  // Hidden, it lets go of the wall and catches up when it is shown again.
  connect(&selection, &Selection::Changed, this, [this] {
    // isHidden() is about the dock's own hiding: while only its window is hidden, the dock goes on
    // following the selection.
    if (isHidden()) {
      wall_ = nullptr;
      return;
    }
    Guarded(this, [this] { ShowSelection(); });
  });
  connect(toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
    if (shown) Guarded(this, [this] { ShowSelection(); });
  });
  // The selection may already hold something, and no signal will tell of it.
  ShowSelection();
}

void PropertiesDock::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  // The base class handles the event first, so a refused close sends no signal; neither does a
  // plain hide(), which brings no close event.
  if (event->isAccepted()) emit Closed();
}

void PropertiesDock::ShowSelection() {
  const std::vector<TZRLocationObject*> objects = selection_.Objects();
  // Cleared before any return, so the edit handlers do nothing unless the page shown is a wall's.
  wall_ = nullptr;
  if (objects.empty()) {
    pages_->setCurrentWidget(lbNothing_);
    return;
  }
  if (objects.size() == 1 && objects.front()->ClassType().InheritsFrom(TZRWall::Class())) {
    wall_ = static_cast<TZRWall*>(objects.front());
    ShowWall(*wall_);
    return;
  }
  // Classes in the order they first appear.
  QStringList classes;
  // QMap orders its keys by text, so the order of first appearance is kept apart in classes. For a
  // selection of classes A, B, A the lines after the total are "A: 2" and "B: 1".
  QMap<QString, int> counts;
  for (const TZRLocationObject* object : objects) {
    const QString caption = QString::fromStdString(object->GetClassCaption());
    if (!counts.contains(caption)) classes.append(caption);
    ++counts[caption];
  }
  QStringList lines{
      QStringLiteral("Выделено: ") +
      CountOf(static_cast<std::int64_t>(objects.size()), "объект", "объекта", "объектов")};
  if (objects.size() == 1) lines.append(LocationText(*objects.front()));
  for (const QString& caption : classes) {
    lines.append(caption + QStringLiteral(": ") + QString::number(counts[caption]));
  }
  lbSummary_->setText(lines.join(u'\n'));
  pages_->setCurrentWidget(lbSummary_);
}

void PropertiesDock::ShowWall(const TZRWall& wall) {
  lbWallLocation_->setText(LocationText(wall));
  sides_->Show(wall.Sides());
  ShowParts(wall);
  pages_->setCurrentIndex(1);
}

// The lines stay while the parts do, so a line that chose a state is not
// taken away under the user's hand.
void PropertiesDock::ShowParts(const TZRWall& wall) {
  const TZRWallPartsContainer& parts = wall.Parts();
  // Rows can be reused when their number matches and each is a door's row exactly where the part
  // is a door. The test of same in the loop condition keeps door_states_ from being indexed once
  // the counts differ.
  bool same = parts_->rowCount() == parts.Count();
  for (std::int32_t i = 0; same && i < parts.Count(); ++i) {
    const bool door = parts.GetItem(i)->ClassType().InheritsFrom(TZRAbstractDoor::Class());
    same = (door_states_[static_cast<std::size_t>(i)] != nullptr) == door;
  }
  if (!same) {
    while (parts_->rowCount() > 0) {
      const QFormLayout::TakeRowResult row = parts_->takeRow(0);
      // takeRow hands over the row without deleting anything. The widgets wait for the event loop,
      // as a rebuild may run inside a signal of one of these combo boxes; the layout items can go
      // at once.
      row.labelItem->widget()->deleteLater();
      row.fieldItem->widget()->deleteLater();
      delete row.labelItem;
      delete row.fieldItem;
    }
    door_states_.clear();
    for (std::int32_t i = 0; i < parts.Count(); ++i) {
      const TZRPartOfWall& part = *parts.GetItem(i);
      auto* label = new QLabel;
      label->setObjectName(QStringLiteral("lbPart%1").arg(i));
      QComboBox* state = nullptr;
      if (part.ClassType().InheritsFrom(TZRAbstractDoor::Class())) {
        state = new QComboBox;
        state->setObjectName(QStringLiteral("cbDoorState%1").arg(i));
        state->setFocusPolicy(Qt::TabFocus);
        state->addItems({QStringLiteral("Открыта"), QStringLiteral("Закрыта")});
        // activated is sent for the user's choice only, so the setCurrentIndex below does not
        // reach DoorChosen. The index is captured by value, as the loop variable is gone by then.
        connect(state, &QComboBox::activated, this,
                [this, i](int chosen) { Guarded(this, [&] { DoorChosen(i, chosen); }); });
        parts_->addRow(label, state);
      } else {
        // The empty widget fills the field column, because the removal loop above expects a field
        // widget in every row.
        parts_->addRow(label, new QWidget);
      }
      door_states_.push_back(state);
    }
  }
  lbNoParts_->setVisible(parts.Count() == 0);
  // Reused rows are refreshed too: a part's sides or a door's state may have changed while the
  // kinds of parts stayed the same.
  for (std::int32_t i = 0; i < parts.Count(); ++i) {
    const TZRPartOfWall& part = *parts.GetItem(i);
    static_cast<QLabel*>(parts_->itemAt(i, QFormLayout::LabelRole)->widget())
        ->setText(PartText(part));
    if (QComboBox* state = door_states_[static_cast<std::size_t>(i)]) {
      state->setCurrentIndex(static_cast<const TZRAbstractDoor&>(part).Closed() ? kClosed : kOpen);
    }
  }
}

// Only the side clicked changes; bits beyond the four sides stay.
void PropertiesDock::SideClicked(int side) {
  if (wall_ == nullptr) return;
  // The bit is flipped in the wall's present byte, whatever the check box shows: byte 0101 with
  // side 1 becomes 0111, and a second click brings 0101 back.
  const auto bit = static_cast<std::uint8_t>(1u << side);
  SetWallSides(document_, *wall_, TZRSides::FromByte(wall_->Sides().Byte() ^ bit));
}

void PropertiesDock::DoorChosen(int part, int state) {
  // Only rows built for doors connect here, which the cast below relies on; the count check drops
  // a choice for a part the wall no longer has.
  if (wall_ == nullptr || part >= std::as_const(*wall_).Parts().Count()) return;
  auto& door = static_cast<TZRAbstractDoor&>(*wall_->Parts().GetItem(part));
  SetDoorClosed(document_, *wall_, door, state == kClosed);
}

}  // namespace editor
