#pragma once

#include <QWidget>
#include <array>

#include "zorvan-map/walls/side.h"

class QCheckBox;

namespace editor {

// Four check boxes laid out as a cross, one per side of a location: chbTop
// above, chbLeft and chbRight beside each other, chbBottom below. Walls and
// doors choose their sides with it.
class SideBoxes : public QWidget {
  Q_OBJECT

 public:
  explicit SideBoxes(QWidget* parent = nullptr);

  // Checks exactly the boxes of the sides in the set.
  void Show(TZRSides sides);
  // The sides whose boxes are checked.
  TZRSides Chosen() const;

  QCheckBox& Box(TZRSide side) const { return *boxes_[side]; }

 private:
  // Indexed by side.
  std::array<QCheckBox*, 4> boxes_{};
};

}  // namespace editor
