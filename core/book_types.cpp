#include "core/book_types.h"

#include "core/book_record.h"
#include "core/record_collection.h"
#include "core/type_registry.h"

namespace core {
namespace {
template <typename T>
std::unique_ptr<Streamable> Create() {
  return std::make_unique<T>();
}

// A record met where the stream reads objects of any kind: the book's collection reads its
// records itself, so this only ever stands for a record where no record belongs.
class StreamedRecord : public Streamable {
 public:
  std::uint16_t typeNumber() const override { return kBookRecordType; }
  void store(ObjectStream& stream) const override { record_.store(stream); }
  void load(ObjectStream& stream) override { record_.load(stream); }

 private:
  BookRecord record_;
};

}  // namespace

void RegisterBookTypes() {
  RegisterType(kBookRecordType, Create<StreamedRecord>);
  RegisterType(kRecordCollectionType, Create<RecordCollection>);
  RegisterType(kFieldListType, Create<FieldList>);
}

}  // namespace core
