#pragma once
// For start-up measurements: the process ends as soon as its first window has been painted, so
// that a whole process run measures what a user waits for before the first picture.

namespace platform {

// Once the first window has painted itself, writes "painted WIDTH HEIGHT" (the window's size in
// pixels) to the standard output and ends the process at once, saving nothing. Call it after the
// application object is created.
void EndProcessAfterFirstPaint();

}  // namespace platform
