#pragma once
// The trip book program from its start to its end.
#include "book/book_program.h"

namespace pathwik {

inline constexpr const char* kTitle = "Pathwik";

// Makes the program's pictures and help dialogs known; once, before any window.
void LoadResources();
// Registers the stream types of the program; once, before anything else.
void RegisterPathwikTypes();
// The program's identity, files and book window.
aids::BookProgram PathwikProgram();

}  // namespace pathwik
