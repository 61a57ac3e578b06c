#pragma once
// The end of a book program's process. By the time its main function returns, the program has
// left on the disk all it leaves there: the book and its settings written and flushed, the book's
// lock file removed with its window, no temporary file left. What remains is the toolkit's own
// teardown (its windows, fonts and connections freed one by one), which changes nothing that
// outlives the process but takes longer than the save itself on a small book.
namespace platform {

// Called by main with the program's exit code, as its last step. A release build ends the
// process here: the program's instance lock is given up (its lock file goes), the standard
// streams are written out, and the process ends with `code`, leaving the memory and connections
// to the system. While the program holds the clipboard, the toolkit's teardown still runs, since
// that is where a desktop's clipboard keeper takes the text over. A debug or sanitizer build
// returns `code` for main to return, through the whole teardown, which the sanitizers check.
int EndProgram(int code);

}  // namespace platform
