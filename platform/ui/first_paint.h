#pragma once
// The first picture of a program's window: work that can wait until the user sees it, and the
// end of a start-up measurement.
#include <functional>

namespace platform {

// Runs `rest` once, as soon as the first window has been painted, and in any case before any
// key, mouse or close request reaches a window. An empty function forgets what was waiting.
// Call it after the application object is created.
void AfterFirstPaint(std::function<void()> rest);
// Runs what waits for the first paint at once, if anything still does: for a button pressed by
// other means than the user's keys and mouse (a screen reader's press action).
void RunAfterFirstPaintNow();

// For start-up measurements: the process ends as soon as its first window has been painted, so
// that a whole process run measures what a user waits for before the first picture. Once the
// first window has painted itself, writes "painted WIDTH HEIGHT" (the window's size in pixels)
// to the standard output and ends the process at once, saving nothing. Call it after the
// application object is created.
void EndProcessAfterFirstPaint();
// The same, but once the rest of the start (AfterFirstPaint) has run too: what the user waits
// for before the whole program is ready.
void EndProcessAfterRestOfStart();
// The same once, after the rest of the start, the window's Page Down key has turned a page and
// the window has painted it: the start and one page turn, as a user who pages at once sees them.
void EndProcessAfterPageTurn();

}  // namespace platform
