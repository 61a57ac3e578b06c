#include "aids/aids_state.h"

#include "core/program_state.h"

namespace aids {

// The part is looked up once: the owner keeps it in place, also through a reset.
AidsState& TheAidsState() {
  static AidsState& state = core::TheProgramState().part<AidsState>();
  return state;
}

}  // namespace aids
