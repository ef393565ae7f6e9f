#include "core/controller.h"

#include <limits>

#include "core/examples.h"
#include "core/router.h"
#include "text/unicode.h"

namespace vardelo {
namespace {

constexpr size_t kCharactersPerRow = 17;

}  // namespace

Controller::Controller(Window& window, char16_t decimalSeparator)
    : window_(window), results_(decimalSeparator) {}

void Controller::InitMainWindow() {
  window_.FillExampleList(ExampleLines());
  FitInputHeight();
  window_.FocusInput();
  window_.Show();
}

Outcome Controller::OnInputKeyPress(char16_t character) {
  if (character == u'\r') return OnEnter();
  if (character == u'\b') {
    OnBackspace();
    return Outcome::kListed;
  }
  if (character >= u' ') StartFreshLineAfterResult();
  ResetEvaluation();
  return Outcome::kListed;
}

void Controller::OnInputKeyUp(Key key) {
  switch (key) {
    case Key::kLeft:
    case Key::kRight:
      gResultShown_ = false;  // The results stay listed until the line is changed.
      break;
    case Key::kUp:
      window_.SetInputLine(history_.StepBack(window_.InputLine()));
      ResetEvaluation();
      break;
    case Key::kDown:
      window_.SetInputLine(history_.StepForward(window_.InputLine()));
      ResetEvaluation();
      break;
    case Key::kDelete:
      ResetEvaluation();
      break;
    case Key::kBackspace:
      if (!gResultShown_ && gBackspaceCount_ > 0) ResetEvaluation();
      break;
    case Key::kEnter:
      break;
  }
}

void Controller::OnInputClick() { ResetEvaluation(); }

void Controller::OnInputPaste() {
  StartFreshLineAfterResult();
  ResetEvaluation();
}

void Controller::FitInputHeight() {
  const size_t length = Trim(FromUtf8(window_.InputLine())).size();
  window_.SetInputRows(static_cast<int>(length / kCharactersPerRow) + 1);
}

void Controller::CopySelectedResult(size_t row) { window_.SetClipboard(results_.Lines()[row]); }

void Controller::ReuseResultAsInput(size_t row) {
  CopySelectedResult(row);
  EnterListLine(results_.Lines()[row], LineForm::kResult);
}

void Controller::ShowExamples() {
  window_.FillExampleList(ExampleLines());  // Afresh, so that no line is selected.
  window_.SetExamplesVisible(true);
}

void Controller::UseExampleAsInput(size_t row) {
  EnterListLine(ExampleLines()[row], LineForm::kExample);
  window_.SetExamplesVisible(false);
}

Outcome Controller::OnEnter() {
  gBackspaceCount_ = 0;
  window_.QueueKeystroke(Key::kBackspace);  // Takes out the line break that the box inserts.
  const Outcome outcome = EvaluateLine(FromUtf8(window_.InputLine()), state_, results_);
  SpellOutAngstroms();
  window_.SetResults(results_.Lines());
  gResultShown_ = true;
  return outcome;
}

void Controller::OnBackspace() {
  if (gBackspaceCount_ < std::numeric_limits<std::int16_t>::max()) ++gBackspaceCount_;
  if (gResultShown_ && gBackspaceCount_ > 1) ResetEvaluation();
}

// The count is 1 once the Backspace that Enter queued has taken out its line break.
void Controller::StartFreshLineAfterResult() {
  if (!gResultShown_ || gBackspaceCount_ != 1) return;
  PushHistory();
  window_.SetInputLine("");
}

// Shows "Å" as it was read, unless the box would lose the end of the line by it. The rest stays
// as typed, where state_.typedText has a "?" for what the code page lacks.
void Controller::SpellOutAngstroms() {
  if (state_.typedText.size() > kMaxInputLength) return;
  const std::string typed = window_.InputLine();
  std::string line = typed;
  for (const std::string_view angstrom : {"\u00C5", "\u212B"}) ReplaceAll(line, angstrom, "Ao");
  if (line != typed) window_.SetInputLine(line);
}

void Controller::EnterListLine(TextView line, LineForm form) {
  PushHistory();
  window_.SetInputLine(ToUtf8(CutAtResultLabel(line, form)));
  window_.FocusInput();
  ResetEvaluation();
  window_.QueueKeystroke(Key::kEnter);
}

void Controller::PushHistory() { history_.StepForward(window_.InputLine()); }

// The slots need no clearing: EvaluateLine fills them afresh.
void Controller::ResetEvaluation() {
  results_.Clear();
  window_.SetResults({});
  gResultShown_ = false;
}

}  // namespace vardelo
