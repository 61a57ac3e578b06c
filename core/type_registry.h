#pragma once
// The registry of stream type numbers: which kind of object a number read from a file creates.
#include <cstdint>
#include <memory>

#include "core/streamable.h"

namespace core {

using StreamableFactory = std::unique_ptr<Streamable> (*)();

// Registers a kind once at program start. Registering a number twice, or 0, stops the program.
void RegisterType(std::uint16_t typeNumber, StreamableFactory factory);
bool IsRegistered(std::uint16_t typeNumber);
// A new, empty object of the registered kind, or null for an unknown number.
std::unique_ptr<Streamable> CreateRegistered(std::uint16_t typeNumber);

}  // namespace core
