#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace editor {

// A framed group of radio buttons, one per item, of which one is chosen: the
// item index counts from 0 in the order the items were given.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

  // -1 while no item is chosen.
  int ItemIndex() const;
  // List index error outside 0 .. number of items - 1.
  void SetItemIndex(int index);

 private:
  QButtonGroup* buttons_;
};

}  // namespace editor
