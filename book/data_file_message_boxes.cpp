/*
 * Shows what the data file code reports as message boxes. Two switches turn a notice or a question
 * into wording, caption and icon; tell() and ask() then hand that result to the platform. A notice
 * has a single OK button and an owner window only if its entry asks for one, while a question is
 * owned by the main window and comes back as a yes or no.
 */
#include "book/data_file_message_boxes.h"

#include "core/data_file_messages.h"
#include "platform/os/file.h"
#include "platform/ui/message_box.h"

namespace core {
namespace {

namespace text = data_file_messages;
using platform::Buttons;
using platform::Icon;
using platform::ShownFileName;  // the details that are files

// The text is a string because several notices are put together around a detail; the caption is a
// bare pointer and must point at text that outlives the box, as a literal does.
struct Box {
  std::string text;
  const char* caption;
  Icon icon;
  // False makes tell() pass a null owner instead of the main window.
  bool owned;
};

Box BoxOf(DataFileNotice notice, const std::string& detail) {
  switch (notice) {
    case DataFileNotice::CannotOpen:
      return {text::kCannotOpen, "WARNING", Icon::Information, false};
    case DataFileNotice::OtherKind:
      // This detail goes in as it stands, as does the one for BookFull; the details that are files
      // pass through ShownFileName first.
      return {text::kOtherKindBefore + detail + text::kOtherKindAfter + text::kOtherKindKept,
              "ERROR", Icon::Exclamation, true};
    case DataFileNotice::DamagedHeader:
      return {text::kCorrupted, "ERROR", Icon::Exclamation, true};
    case DataFileNotice::DamagedRecords:
      return {text::kCorrupted, "ERROR", Icon::Information, false};
    case DataFileNotice::WillConvert:
      return {text::kWillConvert, text::kConvertCaption, Icon::Question, true};
    case DataFileNotice::SaveError:
      return {text::kSaveError, "ERROR", Icon::Exclamation, true};
    case DataFileNotice::KeptAside:
      return {text::kKeptBefore + ShownFileName(detail) + ".", "INFO", Icon::Information, true};
    case DataFileNotice::BackupKept:
      return {text::kBackupKeptBefore + ShownFileName(detail) + ".", "INFO", Icon::Information,
              true};
    case DataFileNotice::NoBackup:
      return {text::kNoBackupBefore + ShownFileName(detail) + ".", "WARNING", Icon::Exclamation,
              true};
    case DataFileNotice::WrittenBeside:
      return {text::kWrittenBefore + ShownFileName(detail) + ".", "INFO", Icon::Information, true};
    case DataFileNotice::OpenElsewhere:
      return {text::kOpenElsewhereBefore + ShownFileName(detail) + text::kOpenElsewhereAfter,
              "INFO", Icon::Information, false};
    case DataFileNotice::NoLocks:
      return {text::kNoLocksBefore + ShownFileName(detail) + text::kNoLocksAfter, "WARNING",
              Icon::Exclamation, false};
    case DataFileNotice::BookFull:
      return {text::kBookFullBefore + detail + text::kBookFullAfter, "WARNING", Icon::Exclamation,
              true};
  }
  // Reached only by a value that none of the cases lists; the switch has no default, so compilers
  // that check enum switches can report a notice left out.
  return {};
}

struct Question {
  const char* text;
  const char* caption;
};

Question QuestionOf(DataFileQuestion question) {
  switch (question) {
    case DataFileQuestion::SaveInNewFormat:
      return {text::kSaveNewFormat, text::kSaveNewFormatCaption};
    case DataFileQuestion::KeepOpenAfterFailedSave:
      return {text::kKeepOpen, text::kKeepOpenCaption};
    case DataFileQuestion::KeepOpenWithNothingWritten:
      return {text::kKeepOpenNothingWritten, text::kKeepOpenCaption};
  }
  return {};
}

}  // namespace

void DataFileMessageBoxes::tell(DataFileNotice notice, const std::string& detail) {
  const Box box = BoxOf(notice, detail);
  platform::MessageBox(box.owned ? owner_ : nullptr, box.text, box.caption, box.icon, Buttons::Ok);
}

bool DataFileMessageBoxes::ask(DataFileQuestion question) {
  const auto [questionText, caption] = QuestionOf(question);
  // Any answer but Yes counts as no.
  return platform::MessageBox(owner_, questionText, caption, Icon::Question, Buttons::YesNo) ==
         platform::Answer::Yes;
}

}  // namespace core
