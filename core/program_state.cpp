/*
 * Builds the single state object on first call; a reset puts fresh values into its members in
 * place.
 */
#include "core/program_state.h"

namespace core {

void ProgramState::reset() {
  lastSequenceNumber = 0;
  sortKey = SortKey{};
  search = SearchState{};
  reservedBlock = ReservedBlock{};
  settingsNotReadWhole.clear();
  for (auto& [type, part] : parts_) part->reset();
}

ProgramState& TheProgramState() {
  static ProgramState state;
  return state;
}

}  // namespace core
