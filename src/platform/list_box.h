#pragma once

#include <QListWidget>
#include <functional>

namespace vardelo {

// A list of plain lines that leaves the keyboard focus where it is.
//
// It reports only clicks that hit a line. The second half of a double click is never a click:
// the first half may have put other lines, or this very list, under the pointer.
class ListBox : public QListWidget {
 public:
  explicit ListBox(QWidget* parent);

  void SetLines(const QStringList& lines);

  std::function<void(size_t row)> onClick;
  std::function<void(size_t row)> onDoubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Dragging would select a line that no click was reported for.
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* /*event*/) override {}

 private:
  void Report(const QMouseEvent& event, const std::function<void(size_t row)>& handler);
};

}  // namespace vardelo
