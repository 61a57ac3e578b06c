#pragma once
// The expense book's "OPTIONS_DLG": the modem's COM port and the date format, and the way to the
// colours dialog.
#include <array>
#include <cstddef>

#include "aids/options_dialog.h"
#include "fendal/expense_options.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace fendal {

// The radio button of each word of the expense book's options block (kCom1 ... kYearMonthDay).
constexpr std::array<int, kOptionWordCount> kOptionButtons{101, 102, 103, 104, 106, 107, 105};
constexpr int OptionButton(int word) {
  return kOptionButtons[static_cast<std::size_t>(word)];
}

platform::DialogTemplate ExpenseOptionsDialogTemplate();

// Runs the dialog on `options`; on OK the block takes the dialog's choice and the current date
// format is derived from it again.
aids::OptionsChanges RunExpenseOptionsDialog(platform::Window* owner, ExpenseBookOptions& options);

}  // namespace fendal
