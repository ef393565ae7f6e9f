#pragma once

#include <QPlainTextEdit>
#include <queue>

#include "platform/main_window.h"

namespace vardelo {

// A text box for one line of at most kMaxInputLength characters, wrapped over several rows.
class InputBox : public QPlainTextEdit {
 public:
  InputBox(const WindowEvents& events, QWidget* parent);

  QString Line() const;
  void SetLine(const QString& line);

  // Takes the height of `rows` rows, or of as many as the text needs. Where that is more than
  // `room` pixels, it shows the whole rows that fit and scrolls.
  void FitHeight(int rows, int room);

  void QueueKeystroke(Key key);
  // To be called when a handler that may have queued one has returned. Posted events would not
  // do: keys that the user has already typed could overtake them.
  void DeliverQueuedKeystrokes();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void ApplyKey(char16_t character, QKeyEvent* event);
  QString WhatFits(QString text) const;

  const WindowEvents& events_;
  std::queue<Key> keystrokes_;
};

}  // namespace vardelo
