#pragma once
// The commands on a book: each opens the book as the program does (its kind, its lock), reports
// what goes wrong on standard error in one line, and returns the exit status.
#include "books_cli/command_line.h"
#include "books_cli/command_line_book.h"

namespace books_cli {

// Every entry as CSV to the command's output file (written whole, or not at all) or to standard
// output.
int ExportBook(const CommandLineBook& book, const Command& command);
// The rows of the CSV file added to the book: nothing is written unless every row is good; the
// book is saved as the program saves it (its backup kept) and never while a running copy of the
// program has it open.
int ImportIntoBook(const CommandLineBook& book, const Command& command);
// The book report of the built-in print options, as its text file, to standard output.
int ReportBook(const CommandLineBook& book, const Command& command);
// What looks wrong in the book, one finding a line to standard output (books_cli/book_check.h);
// 0 when there is nothing, 1 otherwise. The book is only read.
int CheckBook(const CommandLineBook& book, const Command& command);
// The sums of the book (books_cli/book_stats.h) to standard output, as text or JSON. The book is
// only read.
int StatsOfBook(const CommandLineBook& book, const Command& command);

}  // namespace books_cli
