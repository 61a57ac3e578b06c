#pragma once
// One entry of a book: its field texts and a sequence number that orders entries created or
// loaded in this run (never written). A record read from a file keeps its field texts packed as
// they were stored until one of them is asked for, so that a whole book is read with one block
// of memory an entry, and written back unchanged without being taken apart.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/field_list.h"
#include "core/streamable.h"

namespace core {

constexpr std::uint16_t kBookRecordType = 9991;

class BookRecord : public Streamable {
 public:
  // An empty record with room for `fieldCountHint` fields; takes the next sequence number.
  explicit BookRecord(int fieldCountHint = 0);

  std::int32_t sequence() const { return sequence_; }
  int fieldCount() const { return packed_ ? packed_->count : fields_.count(); }
  const FieldList& fields() const;
  // The text of field i; empty when the field is absent or beyond the last one.
  const std::string& field(int i) const;
  bool isEmpty(int i) const { return field(i).empty(); }
  // The text of field i as it stands, for reading only.
  std::string_view text(int i) const { return field(i); }

  void appendField(std::string text);
  void replaceField(int i, std::string text);
  void clearFields();

  std::uint16_t typeNumber() const override { return kBookRecordType; }
  void store(ObjectStream& stream) const override;
  void load(ObjectStream& stream) override;

 private:
  // The field list as the stream held it: its counters and its texts as Str16s.
  struct Packed {
    int count = 0;
    int limit = 0;
    int delta = 0;
    std::string texts;
  };
  // Takes the packed texts apart into the field list.
  void unpack() const;

  mutable FieldList fields_;
  mutable std::unique_ptr<Packed> packed_;
  std::int32_t sequence_;
};

// The run's sequence counter: the next record created or loaded takes its value plus one.
std::int32_t NextSequenceNumber();

}  // namespace core
