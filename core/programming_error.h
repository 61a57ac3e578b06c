#pragma once
// An internal programming error (an index out of range, a full collection, a type registered twice)
// stops the program in an orderly way with a message.

namespace core {

[[noreturn]] void ProgrammingError(const char* what);

}  // namespace core
