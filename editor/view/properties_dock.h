#pragma once

#include <QDockWidget>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QStackedWidget;
class TZRWall;

namespace editor {

class MapDocument;
class Selection;
class SideBoxes;

// "Свойства": what is selected. For one wall its location, its four sides as
// check boxes and its doors with their state, each change there one step of
// the history; for other objects their count and classes.
class PropertiesDock : public QDockWidget {
  Q_OBJECT

 public:
  PropertiesDock(MapDocument& document, Selection& selection, QWidget* parent = nullptr);

 signals:
  // The user closed it, with its close button or the menu.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSelection();
  void ShowWall(const TZRWall& wall);
  // A line per part of the wall; a door's line chooses its state.
  void ShowParts(const TZRWall& wall);
  void SideClicked(int side);
  void DoorChosen(int part, int state);

  MapDocument& document_;
  Selection& selection_;
  // The wall shown, while one is.
  TZRWall* wall_ = nullptr;
  QStackedWidget* pages_;
  QLabel* lbNothing_;
  QLabel* lbWallLocation_;
  SideBoxes* sides_;
  QLabel* lbNoParts_;
  QFormLayout* parts_;
  std::vector<QComboBox*> door_states_;
  QLabel* lbSummary_;
};

}  // namespace editor
