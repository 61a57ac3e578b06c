/*
 * Fixed message texts, some of them whole and some cut in two around a detail known only at run
 * time. A text whose name ends in Before closes with a space, so the detail can follow it
 * directly; its After partner, where there is one, brings its own leading space or full stop. A
 * "\r" marks a line break inside a message. The constants are plain pointers to literals, so
 * joining two of them with + needs a std::string on one side.
 */
#pragma once
// The texts with which the data file reports to the user.

namespace core::data_file_messages {

inline constexpr const char* kCannotOpen =
    "Cannot open the data file!\rA new file will be created.";
inline constexpr const char* kCorrupted =
    "Data file corrupted or in the wrong format!\rFile not loaded.";
// The other book's identifier goes between the halves: with "Fendal Registry" the text reads
// "created by Fendal Registry. A new file (with the same name) is created."
inline constexpr const char* kOtherKindBefore = "You are trying to open a data file created by ";
inline constexpr const char* kOtherKindAfter = ". A new file (with the same name) is created.";
// ... and the refused file is not lost with it.
inline constexpr const char* kOtherKindKept =
    "\rThe file that was there is kept: the save gives it its name followed by \".bad\".";
inline constexpr const char* kWillConvert =
    "Data file will be converted to a new format !\rYou will be able to abort changes at the exit "
    "of the program.";
inline constexpr const char* kConvertCaption = "NEW FORMAT - SUPPORT FOR 2000";
// The wording is tied to DataFileQuestion::SaveInNewFormat, where yes writes the current format
// and no keeps the file as it was; swapping the two lines here would reverse what the user agrees
// to.
inline constexpr const char* kSaveNewFormat =
    "YES -> save file in a new format\rNO -> abort changes\rNote! New format is not readable by "
    "older "
    "versions of the program.";
inline constexpr const char* kSaveNewFormatCaption = "SAVE DATA FILE IN A NEW FORMAT?";
inline constexpr const char* kSaveError = "Error Saving data to a file!";

// Nothing is lost: files that are not overwritten are kept under names that saves never use.
inline constexpr const char* kKeptBefore = "The data file that could not be loaded was kept as ";
// There is no After half: the name of the kept file ends the message.
inline constexpr const char* kBackupKeptBefore =
    "The data file was missing, but its backup was found. The backup was kept as ";
inline constexpr const char* kNoBackupBefore =
    "No backup of the data file can be made: there is a folder named ";
inline constexpr const char* kWrittenBefore =
    "The book could not be saved in its data file. It was written to ";
inline constexpr const char* kOpenElsewhereBefore = "The book ";
inline constexpr const char* kOpenElsewhereAfter =
    " is open in another copy of the program (on this or another computer).\rIt is not opened "
    "here.";
inline constexpr const char* kNoLocksBefore = "The book ";
inline constexpr const char* kNoLocksAfter =
    " cannot be locked: the disk it is on keeps no locks.\rIf another copy of the program (on this "
    "or another computer) opens it as well, the copy that is closed last replaces what the other "
    "one saved.";
// Yes means stay and No means leave, matching KeepOpenAfterFailedSave. The last sentence promises
// a copy beside the data file only "where that is possible", since that write can fail too.
inline constexpr const char* kKeepOpen =
    "The book could not be saved!\rKeep the program open, so that you can make room on the disk or "
    "make the folder writable, and then leave again?\rNo leaves now; the book is then written "
    "beside "
    "the data file where that is possible.";
inline constexpr const char* kKeepOpenCaption = "Question";
// For the case where the copy beside the data file failed as well, so No here loses the changes,
// unlike in kKeepOpen.
inline constexpr const char* kKeepOpenNothingWritten =
    "The book could not be written beside the data file either!\rKeep the program open, so that "
    "you can make room on the disk or make the folder writable, and then leave again?\rNo leaves "
    "now, and the changes that could not be saved are lost.";
// The number of entries goes between the halves, so it must be turned into text first.
inline constexpr const char* kBookFullBefore = "The book is full: it holds ";
inline constexpr const char* kBookFullAfter =
    " entries, the most that one book can hold.\rThe new entry is not added. Use Load to start "
    "another data file for new entries.";

}  // namespace core::data_file_messages
