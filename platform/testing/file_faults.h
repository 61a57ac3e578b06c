#pragma once
// Faults injected into the file layer by tests: single failures (the Nth write or rename from now
// on fails as a full disk or a refused rename would), whole situations of a file system (no hard
// links as on FAT, no modes and owners as on FAT through FUSE, a read-only folder, a full disk, a
// file that cannot be read), and a process that stops dead after its Nth change to the disk.

#include <string>

namespace platform::testing {

void FailNthWrite(int nth);   // 1 = the next write
void FailNthRename(int nth);  // 1 = the next rename
// Hard links are refused (EPERM), as on FAT and some network shares.
void SimulateNoHardLinks(bool on);
// Nothing in any folder can be created, renamed or deleted (EROFS).
void SimulateReadOnlyFolders(bool on);
// Every write fails (ENOSPC).
void SimulateFullDisk(bool on);
// Every change of a file's mode or owner fails with `error` (0: none fails), as fchmod and fchown
// do on FAT through FUSE (ENOSYS).
void SimulateRefusedModes(int error);
// Opening the file `name` (a full path) fails with an I/O error (EIO), though it exists.
void SimulateUnreadableFile(const std::string& name);
// After `steps` more changes to the disk (a file created, written, flushed, renamed, linked or
// deleted), every later change does nothing and fails: the files are left as a killed process
// leaves them. A negative count lets every change through.
void StopAfterSteps(int steps);
// The changes to the disk made since the faults were last cleared.
int StepsTaken();
void ClearFileFaults();
// Benchmarks measure the work of a save without the wait for the disk.
void SkipFlushToDisk(bool skip);

}  // namespace platform::testing
