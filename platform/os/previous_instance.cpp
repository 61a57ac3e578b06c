#include "platform/os/previous_instance.h"

#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <map>
#include <memory>

namespace platform {

namespace {

// The user's runtime folder (private to the user), or the temporary folder with the user's id.
QString LockPath(const std::string& program) {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QString name = QString::fromStdString(program) + QStringLiteral(".lock");
  if (folder.isEmpty()) {
    folder = QDir::tempPath();
    name = QString::fromStdString(program) + QStringLiteral("-%1.lock").arg(getuid());
  }
  return QDir(folder).filePath(name);
}

// The locks this process holds; they go when it ends.
std::map<std::string, std::unique_ptr<QLockFile>>& HeldLocks() {
  static std::map<std::string, std::unique_ptr<QLockFile>> locks;
  return locks;
}

}  // namespace

bool PreviousInstance(const std::string& program) {
  auto& locks = HeldLocks();
  if (locks.contains(program)) return false;
  auto lock = std::make_unique<QLockFile>(LockPath(program));
  lock->setStaleLockTime(0);  // only a lock whose process has died is stale
  if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
  locks[program] = std::move(lock);
  return false;
}

void ReleaseInstanceLocks() {
  HeldLocks().clear();
}

void testing::ReleaseInstanceLocks() {
  platform::ReleaseInstanceLocks();
}

}  // namespace platform
