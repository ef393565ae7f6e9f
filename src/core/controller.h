#pragma once

#include <cstdint>

#include "core/history.h"
#include "core/reuse.h"
#include "core/window.h"
#include "state/result_list.h"
#include "state/state.h"

namespace vardelo {

// Answers the events of the window, and owns the state of the run.
//
// The input box either shows the line whose results are listed, or is being edited. While it
// shows a line, a printable key, a paste or a drop starts a fresh one; the editing keys and a click
// go on with the old one.
class Controller {
 public:
  Controller(Window& window, char16_t decimalSeparator);

  void InitMainWindow();

  // A key that stands for a character, control codes included, before the input box applies it.
  Outcome OnInputKeyPress(char16_t character);
  void OnInputKeyUp(Key key);
  void OnInputClick();
  // Text that is pasted or dropped, before the box takes it in.
  void OnInputPaste();
  void FitInputHeight();

  // A click and a double click on a line of the result list.
  void CopySelectedResult(size_t row);
  void ReuseResultAsInput(size_t row);

  // A click on the help label, and one on a line of the example list.
  void ShowExamples();
  void UseExampleAsInput(size_t row);

 private:
  Outcome OnEnter();
  void OnBackspace();
  void StartFreshLineAfterResult();
  void SpellOutAngstroms();
  void EnterListLine(TextView line, LineForm form);
  void PushHistory();
  void ResetEvaluation();

  Window& window_;
  State state_;
  ResultList results_;
  History history_;
  bool gResultShown_ = false;
  // Backspaces since the last Enter. The first is the one that Enter queues, not the user's.
  std::int16_t gBackspaceCount_ = 0;
};

}  // namespace vardelo
