#include "platform/input_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>
#include <optional>

namespace vardelo {
namespace {

constexpr int kRowHeight = 20;
// The time that wrapping by words takes grows with the square of the longest word.
constexpr int kMaxWordWrapLength = 500;

struct NamedKey {
  Qt::Key code;
  Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Return, Key::kEnter},  {Qt::Key_Backspace, Key::kBackspace},
    {Qt::Key_Delete, Key::kDelete}, {Qt::Key_Left, Key::kLeft},
    {Qt::Key_Right, Key::kRight},   {Qt::Key_Up, Key::kUp},
    {Qt::Key_Down, Key::kDown},
};

std::optional<char16_t> CharacterOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return u'\r';
  if (event.key() == Qt::Key_Backspace) return u'\b';
  if (event.key() == Qt::Key_Delete || event.text().isEmpty()) return std::nullopt;
  // Ctrl+V comes with a control code, which would reset a shown result before the paste could
  // start a fresh line. The paste reports itself.
  if (event.matches(QKeySequence::Paste)) return std::nullopt;

  // Ctrl+1 comes with the text "1", yet types nothing. Ctrl with Alt is AltGr on some systems.
  const char16_t character = event.text().front().unicode();
  const bool shortcut = event.modifiers().testFlag(Qt::ControlModifier) &&
                        !event.modifiers().testFlag(Qt::AltModifier);
  if (shortcut && character >= u' ') return std::nullopt;
  return character;
}

// With blanks for line breaks and tabs. A number reads on over a tab, so "1<Tab>2", which the box
// shows as two numbers, would be 12.
QString OnOneLine(QString text) {
  text.replace("\r\n", " ");
  for (const QChar gap : QStringView(u"\t\n\v\f\r\u0085\u2028\u2029")) text.replace(gap, u' ');
  return text;
}

}  // namespace

InputBox::InputBox(const WindowEvents& events, QWidget* parent)
    : QPlainTextEdit(parent), events_(events) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(0);
  // A margin at the left only, in the colour of the box. The pixel gained at the bottom is one
  // that Qt wants below the last row, or it lets that row scroll out of sight.
  setViewportMargins(2, 0, 0, -1);
  viewport()->setAutoFillBackground(false);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);

  // This signal comes before the text is laid out.
  connect(document(), &QTextDocument::contentsChange, this, [this] {
    const bool byWords = document()->characterCount() <= kMaxWordWrapLength;
    setWordWrapMode(byWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                            : QTextOption::WrapAnywhere);
  });
}

// toPlainText would turn a no-break space into a blank.
QString InputBox::Line() const { return document()->toRawText(); }

void InputBox::SetLine(const QString& line) {
  QTextCursor cursor = textCursor();
  cursor.select(QTextCursor::Document);
  cursor.insertText(line.left(kMaxInputLength));
  setTextCursor(cursor);
}

void InputBox::FitHeight(int rows, int room) {
  const QTextBlock line = document()->firstBlock();
  const int textHeight = qRound(blockBoundingRect(line).height());
  const int textRows = std::max(1, line.lineCount());
  const int frame = 2 * frameWidth();

  int height = std::min(std::max(rows * kRowHeight, textHeight + frame), room);
  const bool scrolls = textHeight + frame > room;
  if (scrolls) height -= (height - frame) % (textHeight / textRows);
  setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  resize(width(), height);
}

void InputBox::QueueKeystroke(Key key) { keystrokes_.push(key); }

void InputBox::DeliverQueuedKeystrokes() {
  while (!keystrokes_.empty()) {
    const Qt::Key code = std::ranges::find(kNamedKeys, keystrokes_.front(), &NamedKey::key)->code;
    keystrokes_.pop();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, code, Qt::NoModifier);
      QCoreApplication::sendEvent(this, &event);
    }
  }
}

void InputBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<char16_t> character = CharacterOf(*event);
  if (!character) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  events_.inputKeyPressed(*character);
  ApplyKey(*character, event);
  DeliverQueuedKeystrokes();
}

void InputBox::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;  // The key is still down.
  const auto* named = std::ranges::find(kNamedKeys, event->key(), &NamedKey::code);
  if (named != std::end(kNamedKeys)) events_.inputKeyReleased(named->key);
}

// Dead keys and input methods deliver their characters here.
void InputBox::inputMethodEvent(QInputMethodEvent* event) {
  if (const QString text = OnOneLine(event->commitString()); !text.isEmpty()) {
    events_.inputKeyPressed(std::max(text.front().unicode(), u' '));
    event->setCommitString(WhatFits(text), event->replacementStart(), event->replacementLength());
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void InputBox::mousePressEvent(QMouseEvent* event) {
  // Where the system has a primary selection, the middle button pastes it when released. Reported
  // as a click, its press would reset a shown result before the paste could start a fresh line.
  // The paste reports itself.
  const bool pastes =
      event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
  if (!pastes) events_.inputClicked();
  QPlainTextEdit::mousePressEvent(event);
}

void InputBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  events_.inputPasted();
  insertPlainText(WhatFits(OnOneLine(source->text())));
  ensureCursorVisible();
}

void InputBox::ApplyKey(char16_t character, QKeyEvent* event) {
  if (character == u'\r') {
    // The line break must not take the place of selected text.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    cursor.insertBlock();
  } else if (character == u'\b' && blockCount() > 1) {
    textCursor().deletePreviousChar();
    document()->clearUndoRedoStacks();  // Undo must not bring the line break back.
  } else if (character >= u' ') {
    if (WhatFits(event->text()) == event->text()) QPlainTextEdit::keyPressEvent(event);
  } else if (character != u'\t') {
    QPlainTextEdit::keyPressEvent(event);
  }
}

// As much of `text` as there is room for in place of the selection.
QString InputBox::WhatFits(QString text) const {
  const qsizetype room = kMaxInputLength - Line().size() + textCursor().selectedText().size();
  text.truncate(room);
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  return text;
}

}  // namespace vardelo
