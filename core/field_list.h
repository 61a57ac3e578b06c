#pragma once
// The texts of one record, field 0 first. A field is absent or a non-empty text: storing an empty
// text makes the field absent, so an empty std::string stands for an absent field.
#include <string>

#include "core/collection.h"
#include "core/streamable.h"

namespace core {

constexpr std::uint16_t kFieldListType = 9993;

class FieldList : public Collection<std::string>, public Streamable {
 public:
  explicit FieldList(int limit = 0) : Collection<std::string>(limit, 1) {}

  std::uint16_t typeNumber() const override { return kFieldListType; }
  void store(ObjectStream& stream) const override;
  void load(ObjectStream& stream) override;
};

}  // namespace core
