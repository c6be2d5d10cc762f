/*
 * Gives each radio button its item number as its id in the button group, so the group's checkedId
 * is the item index and its -1 for no checked button passes straight through.
 */
#include "editor/dialogs/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "zorvan-map/platform/ref_list.h"

namespace editor {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  for (int index = 0; index < items.size(); ++index) {
    auto* button = new QRadioButton(items[index], this);
    buttons_->addButton(button, index);
    layout->addWidget(button);
  }
  layout->addStretch();
}

int RadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
  // QButtonGroup::button answers null for an unknown id, so the index is checked before the
  // pointer is used.
  platform::CheckListIndex(index, buttons_->buttons().size());
  buttons_->button(index)->setChecked(true);
}

}  // namespace editor
