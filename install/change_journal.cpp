#include "install/change_journal.h"

#include "platform/os/disk.h"
#include "platform/os/file.h"

namespace install {
namespace {

// Undoing and tidying up go as far as the disk lets them; what stays behind is what the failure
// message has already named.
void Remove(const std::string& name) {
  static_cast<void>(platform::DeleteFile(name));
}

}  // namespace

ChangeJournal::~ChangeJournal() {
  undo();
}

void ChangeJournal::createdDirectory(const std::string& folder) {
  changes_.push_back({Kind::Directory, folder, {}});
}

void ChangeJournal::createdFile(const std::string& name) {
  changes_.push_back({Kind::File, name, {}});
}

bool ChangeJournal::rename(const std::string& from, const std::string& to) {
  if (platform::FileExists(to) && !moveAside(to)) return false;
  if (!platform::RenameFile(from, to)) return false;
  changes_.push_back({Kind::Rename, from, to});
  return true;
}

// The new name is made as a file of its own first, so that the rename cannot go through a link
// planted beside it.
bool ChangeJournal::moveAside(const std::string& name) {
  platform::File reserved;
  std::string aside;
  if (!reserved.createBeside(name, aside)) return false;
  bool closed = reserved.close() == 0;
  createdFile(aside);
  if (!closed || !platform::RenameFile(name, aside)) return false;
  changes_.push_back({Kind::Aside, name, aside});
  return true;
}

void ChangeJournal::keep() {
  for (const Change& change : changes_)
    if (change.kind == Kind::Aside) Remove(change.to);
  changes_.clear();
}

void ChangeJournal::undo() {
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    switch (change->kind) {
      case Kind::Directory:
        static_cast<void>(platform::RemoveDirectory(change->name));  // only when it is empty
        break;
      case Kind::File:
        Remove(change->name);
        break;
      case Kind::Rename:
      case Kind::Aside:
        static_cast<void>(platform::RenameFile(change->to, change->name));
        break;
    }
  }
  changes_.clear();
}

}  // namespace install
