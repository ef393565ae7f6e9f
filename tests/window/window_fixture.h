#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <optional>
#include <utility>

#include "app/program.h"
#include "platform/application.h"
#include "support/listing.h"

namespace vardelo {

// The whole program on an off-screen display. Keys and clicks go to the window, as a user's do,
// and Qt finds the control that they are for.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;

  template <typename Control = QWidget>
  Control& Find(const char* name) const {
    return *form->findChild<Control*>(name);
  }
  QPlainTextEdit& Text1() const { return Find<QPlainTextEdit>("Text1"); }
  QListWidget& List1() const { return Find<QListWidget>("List1"); }
  QListWidget& List2() const { return Find<QListWidget>("List2"); }
  QLabel& Label7() const { return Find<QLabel>("Label7"); }

  std::string Input() const;
  Lines Results() const;
  static std::string Clipboard();
  static void SetClipboard(const QString& text);

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
  void Type(const QString& text) const;
  void TypeAndEnter(const QString& text) const;
  // The ways in which text comes into the box other than by typing.
  enum class Way { kCtrlV, kShiftInsert, kDrop };
  static constexpr std::pair<Way, const char*> kWays[] = {
      {Way::kCtrlV, "Ctrl+V"}, {Way::kShiftInsert, "Shift+Insert"}, {Way::kDrop, "drop"}};
  // A drop lands at the caret.
  void Paste(const QString& text, Way way = Way::kShiftInsert) const;

  // Points are in the coordinates of the window.
  QPoint CentreOf(const QWidget& control) const;
  QPoint LineOf(const QListWidget& list, int row) const;
  void Click(QPoint point) const;
  void DoubleClick(QPoint point) const;

  QWidget* form = nullptr;
  int quitCount = 0;

 private:
  std::optional<Application> application_;
  std::optional<Program> program_;
};

}  // namespace vardelo
