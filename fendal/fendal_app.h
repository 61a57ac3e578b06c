#pragma once
// The expense book program from its start to its end.

namespace platform {
class Application;
}

namespace fendal {

// Registers the stream types of the program; once, before anything else.
void RegisterFendalTypes();
// Runs the program on its application object: a second copy only says that the first one runs.
// Returns the exit code.
int RunFendal(platform::Application& app);

}  // namespace fendal
