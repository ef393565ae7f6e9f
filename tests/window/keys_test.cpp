/*
 * Drives the input box by keyboard, input method, paste and drop, and compares box and result list
 * with what Enter returns for the same text. The central state is whether a result has just been
 * listed: the next printable key or pasted text then starts a fresh line, while an editing or
 * arrow key goes on with the old one. Entered lines also go into a history that Up and Down walk
 * through.
 */
#include "window/window_fixture.h"

namespace vardelo {
namespace {

using testing::IsEmpty;
using Keys = WindowTest;

// The loop repeats the key as when it is held down. Later a character is selected, because
// inserting a line break would replace it.
TEST_F(Keys, EnterListsTheLineAndLeavesItAsTyped) {
  TypeAndEnter("45.5e-2mi");
  for (int held = 0; held < 3; ++held) Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Input(), "45.5e-2mi");
  EXPECT_EQ(Results(), Enter("45.5e-2mi"));

  Press(Qt::Key_Left);
  Press(Qt::Key_Left, Qt::ShiftModifier);
  Press(Qt::Key_Return);
  EXPECT_EQ(Input(), "45.5e-2mi") << "the selected character must survive";
  EXPECT_EQ(Results(), Enter("45.5e-2mi"));

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Input(), "45.5e-2mi") << "undo must not bring a line break";
}

// "keepsResults" is checked right after the key, and the 7 typed next shows how the line was
// taken. After Left the caret stands before the 9, giving 1279. Shift, Home and Ctrl+1 decide
// nothing, so the 7 still starts a fresh line.
TEST_F(Keys, TheKeyAfterAResultDecidesWhatBecomesOfTheLine) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool keepsResults;
    const char* afterTyping7;
  } cases[] = {
      {Qt::Key_3, {}, false, "37"},
      {Qt::Key_Space, {}, false, " 7"},
      {Qt::Key_Backspace, {}, false, "127"},
      {Qt::Key_Delete, {}, false, "1297"},
      {Qt::Key_Left, {}, true, "1279"},
      {Qt::Key_Right, {}, true, "1297"},
      {Qt::Key_C, Qt::ControlModifier, false, "1297"},
      {Qt::Key_Tab, {}, false, "1297"},
      {Qt::Key_Shift, {}, true, "7"},
      {Qt::Key_Home, {}, true, "7"},
      {Qt::Key_1, Qt::ControlModifier, true, "7"},
  };
  for (const auto& [key, modifiers, keepsResults, afterTyping7] : cases) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    Text1().clear();
    TypeAndEnter("129");
    Press(key, modifiers);
    EXPECT_EQ(Results(), keepsResults ? Enter("129") : Lines{});
    Type("7");
    EXPECT_EQ(Input(), afterTyping7);
    EXPECT_THAT(Results(), IsEmpty());
  }
}

TEST_F(Keys, BackspaceAfterAnArrowClearsTheResults) {
  TypeAndEnter("129");
  Press(Qt::Key_Left);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Input(), "19");
  EXPECT_THAT(Results(), IsEmpty());
}

// Text that is still being composed leaves line and results alone; only the committed character
// counts as a key press and replaces the line.
TEST_F(Keys, AComposedCharacterIsAPrintableKey) {
  TypeAndEnter("129");
  QInputMethodEvent pending("^", {});
  QCoreApplication::sendEvent(&Text1(), &pending);
  EXPECT_EQ(Results(), Enter("129"));

  QInputMethodEvent composed;
  composed.setCommitString("ê");
  QCoreApplication::sendEvent(&Text1(), &composed);
  EXPECT_EQ(Input(), "ê");
  EXPECT_THAT(Results(), IsEmpty());
}

// An edit made to a recalled line is kept when moving on, which is why Down comes back to "5 km2".
// Up from the first line reaches an empty slot.
TEST_F(Keys, UpAndDownWalkTheHistory) {
  TypeAndEnter("5 km");
  TypeAndEnter("3 m");
  Press(Qt::Key_Up);
  EXPECT_EQ(Input(), "5 km");
  EXPECT_THAT(Results(), IsEmpty());
  Type("2");
  Press(Qt::Key_Up);
  EXPECT_EQ(Input(), "");
  Press(Qt::Key_Down);
  EXPECT_EQ(Input(), "5 km2");
  Press(Qt::Key_Down);
  EXPECT_EQ(Input(), "3 m");
}

// The 50th line overwrites the first, so Up runs from 49 down to 2 and then wraps round to 50.
TEST_F(Keys, TheHistoryIsARingOf49Lines) {
  for (int line = 1; line <= 50; ++line) TypeAndEnter(QString::number(line));
  for (int line = 49; line >= 2; --line) {
    Press(Qt::Key_Up);
    ASSERT_EQ(Input(), std::to_string(line));
  }
  Press(Qt::Key_Up);
  EXPECT_EQ(Input(), "50");
}

// Both code points of the Å turn into the two letters "Ao". The other characters stay as typed,
// even those the unit reader replaces, and the history holds the respelled line.
TEST_F(Keys, OnlyTheAngstromIsRespelled) {
  TypeAndEnter("5Å\u212B 中\u2126\u03BC");
  EXPECT_EQ(Input(), "5AoAo 中\u2126\u03BC");
  EXPECT_TRUE(Text1().textCursor().atEnd());
  Type("1");
  Press(Qt::Key_Up);
  EXPECT_EQ(Input(), "5AoAo 中\u2126\u03BC");
}

TEST_F(Keys, PastedOrDroppedTextAfterAResultStartsAFreshLine) {
  for (const auto& [way, name] : kWays) {
    SCOPED_TRACE(name);
    Text1().clear();
    TypeAndEnter("45.5e-2mi");
    Paste("5 Ω", way);
    EXPECT_EQ(Input(), "5 Ω");
    EXPECT_THAT(Results(), IsEmpty());
    Press(Qt::Key_Up);
    EXPECT_EQ(Input(), "45.5e-2mi");
  }
}

// Left or Backspace has already turned the result into a line being edited, so the text goes in at
// the caret: 12, 5, 9 after Left.
TEST_F(Keys, PastedOrDroppedTextGoesInAtTheCaretOfALineBeingEdited) {
  const std::pair<Qt::Key, const char*> cases[] = {
      {Qt::Key_Left, "1259"},
      {Qt::Key_Backspace, "125"},
  };
  for (const auto& [way, name] : kWays) {
    for (const auto& [key, afterPasting5] : cases) {
      SCOPED_TRACE(name + (" after " + QKeySequence(key).toString().toStdString()));
      Text1().clear();
      TypeAndEnter("129");
      Press(key);
      Paste("5", way);
      EXPECT_EQ(Input(), afterPasting5);
      EXPECT_THAT(Results(), IsEmpty());
    }
  }
}

// A spreadsheet row arrives with tabs between its cells.
TEST_F(Keys, PastedOrDroppedTabsAndLineBreaksBecomeBlanks) {
  for (const auto& [way, name] : kWays) {
    SCOPED_TRACE(name);
    Text1().clear();
    Paste("1\t2\r\n3\n4\u20295\t", way);
    EXPECT_EQ(Input(), "1 2 3 4 5 ");
    Press(Qt::Key_Return);
    // A blank between numbers adds: 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_THAT(Results(), testing::Contains("15     base 10  (decimal)"));
  }
}

// 1 + 32766 = 32767 characters fill the box. The Å has to stay here, since "Ao" would need one
// character more than there is room for.
TEST_F(Keys, AFullBoxTakesNoMoreAndLosesNothing) {
  const QString full = "Å" + QString(32766, u'1');
  Paste(full + "222");
  TypeAndEnter("3");
  // Compared as a bool so that a failure does not print the whole line.
  EXPECT_TRUE(Text1().toPlainText() == full);
  EXPECT_THAT(Results(), testing::Not(IsEmpty()));
  Type("4");
  EXPECT_EQ(Input(), "4");
}

// The quit word has to be the whole line. The fixture's callback only counts, so the window lives
// on and the first entry can be shown not to quit.
TEST_F(Keys, AQuitWordQuits) {
  TypeAndEnter("5 exit");
  EXPECT_EQ(quitCount, 0);
  TypeAndEnter("Exit");
  EXPECT_EQ(quitCount, 1);
}

}  // namespace
}  // namespace vardelo
