#pragma once

#include <QWidget>

#include <QPoint>

class QLabel;

namespace editor {

// The rows above the map: the origin of the map on the screen (lbCoord),
// the mode (lbMode) with what the active tool's keys do (lbKeys), and the
// site the program came from.
class HeaderLabels : public QWidget {
  Q_OBJECT

 public:
  explicit HeaderLabels(QWidget* parent = nullptr);

  // The origin of the map on the screen, in logical pixels.
  void ShowOrigin(QPoint origin);
  void ShowMode(const QString& text);
  // Where what the active tool's keys do is said, right of the mode.
  QLabel* Keys() const { return lbKeys_; }

 private:
  QLabel* lbCoord_;
  QLabel* lbMode_;
  QLabel* lbKeys_;
};

}  // namespace editor
