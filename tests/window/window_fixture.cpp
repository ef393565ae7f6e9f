/*
 * Starts the program with a real window on Qt's offscreen platform and gives the tests ways to act
 * on it and read it. SetUp has to run first, as it sets "form", which the input helpers use. Keys
 * and clicks are sent to the window handle, so Qt itself passes them to the focused control or the
 * one under the pointer. Input, Results and Clipboard read the outcome back as UTF-8.
 */
#include "window/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdlib>

namespace vardelo {

void WindowTest::SetUp() {
  // Has to be set before the application object exists, since Qt picks its platform when that is
  // constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application_.emplace(std::abort);
  program_.emplace(u'.', [this] { ++quitCount; });
  // The window exists only once program_ has been built. It must also become active, or key events
  // would have no focused control to go to.
  form = QApplication::topLevelWidgets().constFirst();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form, 60'000));
}

std::string WindowTest::Input() const { return Text1().toPlainText().toStdString(); }

Lines WindowTest::Results() const {
  Lines lines;
  for (int row = 0; row < List1().count(); ++row) {
    lines.push_back(List1().item(row)->text().toStdString());
  }
  return lines;
}

std::string WindowTest::Clipboard() { return QApplication::clipboard()->text().toStdString(); }

void WindowTest::SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

// Letter keys have the codes of their capitals, so Ctrl+V gives 0x56 - 0x40 = 0x16.
void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
  // As from a real keyboard, Ctrl and a letter make a control code.
  const bool controlCode = modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z;
  const char character = controlCode ? static_cast<char>(key - '@') : QTest::keyToAscii(key);
  QTest::sendKeyEvent(QTest::Click, form->windowHandle(), key, character, modifiers);
}

// The key code comes from the capital, so "k" is sent as Key_K, while the text keeps the case
// typed. No Shift is reported, even for capitals. Characters outside the basic plane would arrive
// as two halves.
void WindowTest::Type(const QString& text) const {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, form->windowHandle(),
                        static_cast<Qt::Key>(character.toUpper().unicode()), QString(character),
                        {});
  }
}

void WindowTest::TypeAndEnter(const QString& text) const {
  Type(text);
  Press(Qt::Key_Return);
}

// A drop leaves the clipboard as it was, while the two keyboard ways overwrite it with the text.
void WindowTest::Paste(const QString& text, Way way) const {
  if (way == Way::kDrop) {
    QMimeData dragged;
    dragged.setText(text);
    const QPoint caret = Text1().cursorRect().center();
    // The enter event comes first because Qt expects a drag to be accepted before its drop. Both
    // events only point to "dragged", which lives long enough because sendEvent returns after the
    // event has been handled.
    QDragEnterEvent enter(caret, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QDropEvent drop(caret, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Text1().viewport(), &enter);
    QCoreApplication::sendEvent(Text1().viewport(), &drop);
    return;
  }
  SetClipboard(text);
  if (way == Way::kCtrlV) {
    Press(Qt::Key_V, Qt::ControlModifier);
  } else {
    Press(Qt::Key_Insert, Qt::ShiftModifier);
  }
}

// Click and DoubleClick expect window coordinates, so the control's own centre is mapped to the
// form.
QPoint WindowTest::CentreOf(const QWidget& control) const {
  return control.mapTo(form, control.rect().center());
}

// Item positions are relative to the viewport, which lies inside the list's frame, so the mapping
// starts there and not at the list.
QPoint WindowTest::LineOf(const QListWidget& list, int row) const {
  return list.viewport()->mapTo(form, QPoint(40, list.visualItemRect(list.item(row)).center().y()));
}

void WindowTest::Click(QPoint point) const {
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, point);
}

// Begins with an ordinary press and release, so whatever a single click does happens first.
void WindowTest::DoubleClick(QPoint point) const {
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, point);
}

}  // namespace vardelo
