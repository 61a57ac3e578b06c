#pragma once
// An object that travels on the object stream: its registered type number, then its own fields.
#include <cstdint>

namespace core {

class ObjectStream;

class Streamable {
 public:
  virtual ~Streamable() = default;
  virtual std::uint16_t typeNumber() const = 0;
  virtual void store(ObjectStream& stream) const = 0;
  virtual void load(ObjectStream& stream) = 0;
};

}  // namespace core
