#pragma once

#include <QWidget>

#include "map/axes_system.h"

class QLabel;

namespace editor {

// The rows above the map: the origin of the map on the screen (lbCoord),
// the mode (lbMode) and the site the program came from.
class HeaderLabels : public QWidget {
  Q_OBJECT

 public:
  explicit HeaderLabels(QWidget* parent = nullptr);

  void ShowOrigin(const TZRAxesSystem& axes);
  void ShowMode(const QString& text);

 private:
  QLabel* lbCoord_;
  QLabel* lbMode_;
};

}  // namespace editor
