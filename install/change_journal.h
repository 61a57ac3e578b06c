#pragma once
// What one installation changed on the hard disk, so that an installation that does not finish
// leaves the disk as it found it: the folders it created, the files it created, and every rename,
// with the earlier file that a rename would replace moved aside first. Paths are host paths.
#include <string>
#include <vector>

namespace install {

class ChangeJournal {
 public:
  ChangeJournal() = default;
  ChangeJournal(const ChangeJournal&) = delete;
  ChangeJournal& operator=(const ChangeJournal&) = delete;
  ~ChangeJournal();  // undoes what was not kept

  void createdDirectory(const std::string& folder);
  void createdFile(const std::string& name);
  // Renames `from` to `to`. A file already named `to` is first moved aside under a new name beside
  // it, to come back when the change is undone. False when either rename fails (what was done of
  // it is in the journal).
  [[nodiscard]] bool rename(const std::string& from, const std::string& to);

  // The installation finished: the changes stay and the files moved aside go.
  void keep();
  // Undoes every change, the latest first, and empties the journal.
  void undo();

 private:
  enum class Kind { Directory, File, Rename, Aside };
  struct Change {
    Kind kind;
    std::string name;  // the folder, the file, or the old name of what was renamed
    std::string to;    // the new name
  };
  [[nodiscard]] bool moveAside(const std::string& name);

  std::vector<Change> changes_;
};

}  // namespace install
