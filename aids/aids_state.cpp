#include "aids/aids_state.h"

#include "core/program_state.h"

namespace aids {

AidsState& TheAidsState() {
  return core::TheProgramState().part<AidsState>();
}

}  // namespace aids
