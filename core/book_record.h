#pragma once
// One entry of a book: its field texts and a sequence number that orders entries created or
// loaded in this run (never written).
#include <cstdint>
#include <string>

#include "core/field_list.h"
#include "core/streamable.h"

namespace core {

constexpr std::uint16_t kBookRecordType = 9991;

class BookRecord : public Streamable {
 public:
  // An empty record with room for `fieldCountHint` fields; takes the next sequence number.
  explicit BookRecord(int fieldCountHint = 0);

  std::int32_t sequence() const { return sequence_; }
  int fieldCount() const { return fields_.count(); }
  const FieldList& fields() const { return fields_; }
  // The text of field i; empty when the field is absent or beyond the last one.
  const std::string& field(int i) const;
  bool isEmpty(int i) const { return field(i).empty(); }

  void appendField(std::string text);
  void replaceField(int i, std::string text);
  void clearFields() { fields_.clear(); }

  std::uint16_t typeNumber() const override { return kBookRecordType; }
  void store(ObjectStream& stream) const override { fields_.store(stream); }
  void load(ObjectStream& stream) override { fields_.load(stream); }

 private:
  FieldList fields_;
  std::int32_t sequence_;
};

// The run's sequence counter: the next record created or loaded takes its value plus one.
std::int32_t NextSequenceNumber();

}  // namespace core
