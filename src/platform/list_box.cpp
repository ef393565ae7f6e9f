#include "platform/list_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace vardelo {
namespace {

// Rows of one height, as low as the font allows, whatever the style and the fallback fonts.
class EvenRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(),
            qRound(QFontMetricsF(option.font).lineSpacing())};
  }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setItemDelegate(new EvenRows(this));
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(ScrollPerPixel);
  setAutoScroll(false);  // A line must stay under the pointer between the halves of a double click.
}

void ListBox::SetLines(const QStringList& lines) {
  clear();
  addItems(lines);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

void ListBox::mousePressEvent(QMouseEvent* event) { Report(*event, onClick); }

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) { Report(*event, onDoubleClick); }

void ListBox::Report(const QMouseEvent& event, const std::function<void(size_t row)>& handler) {
  const QModelIndex line = indexAt(event.position().toPoint());
  if (event.button() != Qt::LeftButton || !line.isValid() || !handler) return;
  setCurrentRow(line.row(), QItemSelectionModel::ClearAndSelect);
  handler(static_cast<size_t>(line.row()));
}

}  // namespace vardelo
