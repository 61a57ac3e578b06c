/*
 * Runs the odometer dialog and hands its result to the page that opened it. The caller's state is
 * copied, the dialog edits the copy, and an accepted copy goes back into the state, from which the
 * notes text and the distance are then made. The calculator and the help open as further dialogs
 * on top of this one. The readings last for one run, while the labels and the copy choice stay in
 * the state for the next.
 */
#include "pathwik/distance_dialog.h"

#include <algorithm>

#include "aids/amount_edits.h"
#include "aids/calculator_dialog.h"
#include "aids/help_dialog.h"
#include "aids/help_text.h"
#include "core/amount_text.h"
#include "platform/ui/dialog.h"

namespace pathwik {
namespace {

using platform::ControlKind;

class CalcDistanceDialog : public platform::Dialog {
 public:
  // The dialog keeps a reference to `transfer`, which must outlive it and changes only when a
  // valid OK arrives.
  explicit CalcDistanceDialog(DistanceCalcState& transfer)
      : Dialog(CalcDistanceTemplate()), transfer_(transfer) {
    amounts_.add(distance::Start);
    amounts_.add(distance::End);
  }

 private:
  void setUp() override {
    amounts_.setUp(*this);
    setTextLimit(distance::Label1, kLabelLimit);
    setTextLimit(distance::Label2, kLabelLimit);
    setText(distance::Start, transfer_.start);
    setText(distance::End, transfer_.end);
    setCheck(distance::Copy, transfer_.copyToNotes ? platform::kChecked : platform::kUnchecked);
    setText(distance::Label1, transfer_.label1);
    setText(distance::Label2, transfer_.label2);
  }
  void command(int id, int code) override {
    // The amount edits see each notification first; one they have dealt with goes no further.
    if (amounts_.notify(*this, id, code)) return;
    if (code != platform::notify::Clicked) return Dialog::command(id, code);
    switch (id) {
      case distance::StartCalculator:
        return fromCalculator(distance::Start);
      case distance::EndCalculator:
        return fromCalculator(distance::End);
      case distance::Help: {
        aids::HelpDialog help(DistanceHelpTemplate());
        help.runModal(this);
        return;
      }
      case platform::kOk:
        // With an invalid amount the OK ends here: nothing is stored and Dialog::command does not
        // get to see it.
        if (!amounts_.valid(*this)) return;
        // The values stand in the order of the members of DistanceCalcState. Start and end are
        // both strings, as are the two labels, so a swap would still compile.
        transfer_ = {text(distance::Start), text(distance::End),
                     check(distance::Copy) == platform::kChecked, text(distance::Label1),
                     text(distance::Label2)};
        break;
      default:
        break;
    }
    Dialog::command(id, code);
  }
  // Only the calculator's Close hands its number over.
  void fromCalculator(int field) {
    const aids::CalculatorOutcome outcome = aids::OpenCalculator(this);
    // The calculator's Close arrives as kCancel, so here that result means that the number is
    // taken; any other result leaves the field as it was.
    if (outcome.result == platform::kCancel) setText(field, core::FormattedAmount(outcome.number));
  }

  DistanceCalcState& transfer_;
  aids::AmountEdits amounts_;
};

// Puts `text` in place of the selection (or at the caret) of edit `id`.
void InsertAtCaret(platform::Dialog& dialog, int id, const std::string& text) {
  std::string notes = dialog.text(id);
  const platform::Selection s = dialog.selection(id);
  // Negative positions are raised to 0 before the cast, since they would turn into huge unsigned
  // values. The end is then kept between the start and the text's length, so the replaced range
  // always lies within the notes.
  const auto start = std::min(static_cast<std::size_t>(std::max(s.start, 0)), notes.size());
  const auto end = std::clamp(static_cast<std::size_t>(std::max(s.end, 0)), start, notes.size());
  notes.replace(start, end - start, text);
  dialog.setText(id, notes);
  // The caret goes behind the new text: with characters 4 to 7 selected and a text of 5
  // characters, three characters give way and the caret lands at 9.
  const int caret = static_cast<int>(start + text.size());
  dialog.setSelection(id, {caret, caret});
}

}  // namespace

platform::DialogTemplate CalcDistanceTemplate() {
  namespace style = platform::style;
  // Items with id -1 are labels, boxes and lines that the dialog code does not address. Each
  // calculator button starts at 70, where the edit beside it ends (10 + 60).
  return {
      "CALC_DISTANCE",
      "Calculate Distance",
      139,
      173,
      "MS Sans Serif",
      8,
      {
          {-1, ControlKind::GroupBox, "Calculate distance:", 6, 5, 126, 56, 0},
          {-1, ControlKind::Static, "Odometer Start:", 10, 16, 57, 8, 0},
          {distance::Start, ControlKind::Edit, "", 10, 24, 60, 12, style::Right},
          {distance::StartCalculator, ControlKind::PushButton, "&Calculator", 70, 22, 36, 15, 0},
          {-1, ControlKind::Static, "Odometer End:", 10, 37, 57, 8, 0},
          {distance::End, ControlKind::Edit, "", 10, 45, 60, 12, style::Right},
          {distance::EndCalculator, ControlKind::PushButton, "C&alculator", 70, 43, 36, 15, 0},
          {-1, ControlKind::GroupBox, "Copy to Notes Field:", 6, 66, 126, 63, 0},
          {distance::Copy, ControlKind::CheckBox, "Copy to Notes Field", 11, 79, 84, 10, 0},
          {-1, ControlKind::Static, "Copy with labels:", 10, 92, 66, 8, 0},
          {-1, ControlKind::Static, "Label 1:", 10, 103, 31, 8, 0},
          {distance::Label1, ControlKind::Edit, "", 43, 101, 86, 12, 0},
          {-1, ControlKind::Static, "Label 2:", 10, 116, 31, 8, 0},
          {distance::Label2, ControlKind::Edit, "", 43, 114, 86, 12, 0},
          {-1, ControlKind::Frame, "", 0, 135, 137, 1, 0},
          {distance::Help, ControlKind::PushButton, "&Help", 9, 141, 36, 24, 0},
          {platform::kCancel, ControlKind::PushButton, "Cancel", 51, 141, 36, 24, 0},
          {platform::kOk, ControlKind::DefaultButton, "Modify", 93, 141, 36, 24, 0},
      }};
}

platform::DialogTemplate DistanceHelpTemplate() {
  const aids::HelpText help{
      0,
      "Calculate Distance",
      {"You can enter a trip distance in two ways: \n1) directly to the Distance field in the "
       "Details Window \n2) In this dialog box by entering odometer start and end states.",
       "Step 1: enter odometer start state manually of from calculator.\nStep 2: enter odometer "
       "end state manually of from calculator.\nStep 3: Click on the OK push button.",
       "The odometer states you can copy automatically to the Notes field (mark the check "
       "box).\nLabel 1 - appears in front of the start state (could be blank).\nLabel 2 - "
       "appears in front of the end state (could be blank)."}};
  return aids::HelpDialogTemplate(help, "DIS_HELP");
}

std::optional<std::string> CalculateDistance(platform::Dialog& page, DistanceCalcState& state,
                                             int notesId) {
  // Working on a copy means that a cancelled dialog leaves the labels and the copy choice of
  // `state` untouched.
  DistanceCalcState transfer = state;
  CalcDistanceDialog dialog(transfer);
  std::optional<std::string> distance;
  if (dialog.runModal(&page) == platform::kOk) {
    state = transfer;
    if (state.copyToNotes) InsertAtCaret(page, notesId, NotesCopy(state));
    distance = CalculatedDistance(state);
  }
  // The readings are emptied only now because the notes copy and the distance are both made from
  // them. This also happens after Cancel, so the next run opens with empty readings.
  state.start.clear();
  state.end.clear();
  return distance;
}

}  // namespace pathwik
