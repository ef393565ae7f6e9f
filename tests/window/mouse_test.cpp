/*
 * Drives the window by mouse. A click on a result copies its line, a double click also enters it,
 * and a click on an example enters it without touching the clipboard. Since the example list and
 * its label take turns being visible, a double click can begin on one control and end on another.
 * Tests put "mine" on the clipboard first to show that nothing was copied over it.
 */
#include "window/window_fixture.h"

namespace vardelo {
namespace {

using testing::IsEmpty;
using Mouse = WindowTest;

// Typing afterwards must reach the box and start a fresh line, which shows that the list took
// neither the focus nor the state after a result.
TEST_F(Mouse, AClickCopiesTheWholeLineAndLeavesTheFocus) {
  TypeAndEnter("45.5e-2mi");
  Click(LineOf(List1(), 6));
  EXPECT_EQ(Clipboard(), "2402.4   ft  [foot, Fuss, pied]");
  EXPECT_EQ(Results(), Enter("45.5e-2mi"));
  Type("3");
  EXPECT_EQ(Input(), "3");
}

// The clipboard gets the full line, but the box gets it without the note in brackets and with
// fewer blanks: three become two, two become one.
TEST_F(Mouse, ADoubleClickEntersTheLine) {
  TypeAndEnter("45.5e-2mi");
  DoubleClick(LineOf(List1(), 1));
  EXPECT_EQ(Input(), "0.45499909  mile ");
  EXPECT_EQ(Results(), Enter("0.45499909 mile"));
  EXPECT_EQ(Clipboard(), "0.45499909   mile  (US survey)");
  EXPECT_THAT(List1().selectedItems(), IsEmpty());
  Press(Qt::Key_Up);
  EXPECT_EQ(Input(), "45.5e-2mi");
}

TEST_F(Mouse, AnOverlinedNumeralIsCopiedAndReadBack) {
  TypeAndEnter("5000");
  DoubleClick(LineOf(List1(), 9));
  EXPECT_EQ(Clipboard(), "V\u0305      (roman)");
  EXPECT_EQ(Input(), "V\u0305   ");
  EXPECT_THAT(Results(), testing::Contains(testing::StartsWith("5000 ")));
}

TEST_F(Mouse, ClicksOnNoLineDoNothing) {
  TypeAndEnter("0.5");
  // Clicks a real line first, so that a later click on the empty part could not pass by simply
  // having no earlier line to copy.
  Click(LineOf(List1(), 1));
  SetClipboard("mine");
  Click(CentreOf(List1()));
  DoubleClick(CentreOf(List1()));
  EXPECT_EQ(Clipboard(), "mine");
  EXPECT_EQ(Input(), "0.5");
  EXPECT_EQ(Results(), Enter("0.5"));
}

TEST_F(Mouse, AClickIntoTheBoxGoesOnWithTheLine) {
  TypeAndEnter("12");
  Click(CentreOf(Text1()));
  EXPECT_THAT(Results(), IsEmpty());
  Type("9");
  EXPECT_EQ(Input(), "129");
}

// Leaves a line clicked in the result list, then checks that entering an example neither copies it
// nor loses "129" from the history.
TEST_F(Mouse, AnExampleIsEnteredAndTheListHiddenAgain) {
  TypeAndEnter("129");
  Click(LineOf(List1(), 0));
  SetClipboard("mine");
  EXPECT_FALSE(List2().isVisible());

  Click(CentreOf(Label7()));
  EXPECT_TRUE(List2().isVisible());
  EXPECT_FALSE(Label7().isVisible());
  EXPECT_EQ(List2().count(), 14);

  Click(LineOf(List2(), 4));
  EXPECT_EQ(Input(), " 25.4 mum ");
  EXPECT_EQ(Results(), Enter("25.4 mum"));
  EXPECT_EQ(Clipboard(), "mine");
  EXPECT_FALSE(List2().isVisible());
  EXPECT_TRUE(Label7().isVisible());
  Press(Qt::Key_Up);
  EXPECT_EQ(Input(), "129");
}

// The first press already swaps label and list, so the second lands on whatever now lies under the
// pointer and must not enter anything from there.
TEST_F(Mouse, TheEndOfADoubleClickMissesWhatItsStartUncovered) {
  DoubleClick(CentreOf(Label7()));
  EXPECT_TRUE(List2().isVisible());
  EXPECT_EQ(Input(), "");

  DoubleClick(LineOf(List2(), 6));
  EXPECT_FALSE(List2().isVisible());
  EXPECT_EQ(Input(), " 65 mph");
}

}  // namespace
}  // namespace vardelo
