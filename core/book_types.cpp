/*
 * Pairs each stream type number with a Create instance that makes an empty object for load to
 * fill; T needs a default constructor.
 */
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
}  // namespace

void RegisterBookTypes() {
  RegisterType(kBookRecordType, Create<BookRecord>);
  RegisterType(kRecordCollectionType, Create<RecordCollection>);
  RegisterType(kFieldListType, Create<FieldList>);
}

}  // namespace core
