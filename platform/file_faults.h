#pragma once
// Faults injected into the file layer by tests: the Nth write or rename from now on fails as a
// full disk (ENOSPC) or a refused rename (EACCES) would.

namespace platform::testing {

void FailNthWrite(int nth);   // 1 = the next write
void FailNthRename(int nth);  // 1 = the next rename
void ClearFileFaults();
// Benchmarks measure the work of a save without the wait for the disk.
void SkipFlushToDisk(bool skip);

}  // namespace platform::testing
