/*
 * Maps type numbers to factory functions through one table with a slot for each 16-bit value, so
 * any number read from a stream can index it without a range check.
 */
#include "core/type_registry.h"

#include <array>

#include "core/programming_error.h"

namespace core {
namespace {

// Indexed by type number; a null entry is an unregistered number.
std::array<StreamableFactory, 65536>& Factories() {
  // Built on first use, so a registration made during static initialization finds the table ready.
  static std::array<StreamableFactory, 65536> factories{};
  return factories;
}

}  // namespace

void RegisterType(std::uint16_t typeNumber, StreamableFactory factory) {
  if (typeNumber == 0) ProgrammingError("stream type number 0 is reserved");
  if (Factories()[typeNumber]) ProgrammingError("stream type registered twice");
  Factories()[typeNumber] = factory;
}

bool IsRegistered(std::uint16_t typeNumber) {
  return Factories()[typeNumber] != nullptr;
}

std::unique_ptr<Streamable> CreateRegistered(std::uint16_t typeNumber) {
  StreamableFactory factory = Factories()[typeNumber];
  return factory ? factory() : nullptr;
}

}  // namespace core
