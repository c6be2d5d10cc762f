/*
 * Shows a set of sides as check boxes and turns the checked boxes back into a set, walking
 * kAllSides in both directions.
 */
#include "editor/dialogs/side_boxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <cstdint>

#include "editor/named.h"

namespace editor {

// Created in tab order: top, left, right, bottom.
SideBoxes::SideBoxes(QWidget* parent) : QWidget(parent) {
  boxes_[sideTop] = Named("chbTop", new QCheckBox(QStringLiteral("Верх"), this));
  boxes_[sideLeft] = Named("chbLeft", new QCheckBox(QStringLiteral("Лево"), this));
  boxes_[sideRight] = Named("chbRight", new QCheckBox(QStringLiteral("Право"), this));
  boxes_[sideBottom] = Named("chbBottom", new QCheckBox(QStringLiteral("Низ"), this));
  auto* cross = new QGridLayout(this);
  cross->setContentsMargins(0, 0, 0, 0);
  cross->setHorizontalSpacing(12);
  cross->setVerticalSpacing(6);
  // The boxes take the middle of each edge of a 3 by 3 grid; the corners and the centre stay
  // empty.
  cross->addWidget(boxes_[sideTop], 0, 1);
  cross->addWidget(boxes_[sideLeft], 1, 0);
  cross->addWidget(boxes_[sideRight], 1, 2);
  cross->addWidget(boxes_[sideBottom], 2, 1);
}

void SideBoxes::Show(TZRSides sides) {
  for (TZRSide side : kAllSides) Box(side).setChecked(sides.Contains(side));
}

TZRSides SideBoxes::Chosen() const {
  std::uint8_t byte = 0;
  for (TZRSide side : kAllSides) {
    // The side's value is its bit number: checked sides with the values 0 and 2 give 1 + 4 = 5.
    // With no box checked the byte stays 0.
    if (Box(side).isChecked()) byte = static_cast<std::uint8_t>(byte | (1u << side));
  }
  return TZRSides::FromByte(byte);
}

}  // namespace editor
