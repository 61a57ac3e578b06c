/*
 * Holds the wording of the help dialogs common to the book programs and joins it with a program's
 * own. Each entry ties a command number to a title and one or more pieces of text. The common list
 * is built once and handed out by reference, while a joined list is a fresh copy that belongs to
 * its caller.
 */
#include "book/book_help_texts.h"

#include "book/book_window.h"
#include "book/detail_spread.h"

namespace aids {
namespace {

namespace command = core::command;
namespace spread = core::spread;

// This text and the next serve two entries each, one under `command` and one under `spread`, so
// that paging reads the same in both views.
const char* const kPageDown =
    "PgDn push button displays the next page of data. Pressing the Alt-D key will accomplish the "
    "same task.";
const char* const kPageUp =
    "PgUp push button displays the previous page of data. Pressing the Alt-U key will accomplish "
    "the same task.";

}  // namespace

// The list is built at the first call and kept until the program ends, so callers may hold on to
// the reference.
const std::vector<HelpText>& BookHelpTexts() {
  static const std::vector<HelpText> texts = {
      {command::PageDown, "PAGE DOWN", {kPageDown}},
      {command::PageUp, "PAGE UP", {kPageUp}},
      {spread::DeleteLeft,
       "DELETE",
       {"Delete push button permanently deletes the selected record. A dialog box will be "
        "displayed before the deletion asking the user to confirm the action."}},
      {command::Exit,
       "EXIT",
       {"Exit push button terminates the application.\nAll data will be automatically saved in a "
        "file.",
        "The program creates backup files. The extension for backup files is '$$$'."}},
      {command::Print,
       "PRINT",
       {"Print push button sends all data to a printer.\nThe Windows default printer is used."}},
      {command::About,
       "ABOUT",
       {"About push button displays information about the authors of the program."}},
      {command::Help,
       "HELP",
       {"Help push button displays general information about the Help System."}},
      {command::First,
       "FIRST",
       {"First push button displays the first page of data. You can use the Alt-I key to "
        "accomplish the same task."}},
      {command::Last,
       "LAST",
       {"Last push button displays the last page of data. You can use the Alt-A key to accomplish "
        "the same task."}},
      {spread::PageDown, "PAGE DOWN", {kPageDown}},
      {spread::PageUp, "PAGE UP", {kPageUp}},
      {spread::CalendarLeft,
       "CALENDAR",
       {"Calendar button displays a calendar dialog box. From the calendar you can choose an entry "
        "date and enter it automatically into the date edit box.",
        "Alt-1 fills the left date edit box with Today's Date. Alt-2 fills the right date edit box "
        "with Today's Date."}},
      {spread::Calculator,
       "CALCULATOR",
       {"Calculator push button displays the calculator. The result from the calculator may be "
        "copied to any edit box. Just do your calculations click on a Copy push button. Close the "
        "calculator. Use Shift-Insert key to paste the result into the edit box. "}},
  };
  return texts;
}

// The 13 common entries keep their order at the front: a program with 5 of its own gets 18, its
// first at index 13. Numbers are not compared, so an own entry that repeats a common number is
// added behind it and replaces nothing.
std::vector<HelpText> WithBookHelpTexts(std::initializer_list<HelpText> own) {
  // A copy, because the common list is const and has to stay as it is for later callers.
  std::vector<HelpText> all = BookHelpTexts();
  all.insert(all.end(), own);
  return all;
}

}  // namespace aids
