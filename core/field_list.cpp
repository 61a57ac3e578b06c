/*
 * Streams a record's texts through the shared collection routines, one text item per field.
 */
#include "core/field_list.h"

#include "core/collection_stream.h"

namespace core {

void FieldList::store(ObjectStream& stream) const {
  StoreCollection(stream, *this, WriteTextItem);
}

void FieldList::load(ObjectStream& stream) {
  LoadCollection(stream, *this, kMinTextBytes, ReadTextItem);
}

}  // namespace core
