/*
 * Supplies the order that the base class's binary search relies on, and stores the texts with the
 * Duplicates flag behind them, which load must read in the same order.
 */
#include "core/sorted_text_collection.h"

#include "core/collection_stream.h"

namespace core {

int SortedTextCollection::compare(const std::string& a, const std::string& b) const {
  // std::string compares its characters as unsigned bytes.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int SortedTextCollection::indexOf(const std::string& text) const {
  int index;
  // On a miss search still sets index, to the insertion place; that value is dropped for -1.
  return search(text, index) ? index : -1;
}

void SortedTextCollection::store(ObjectStream& stream) const {
  StoreCollection(stream, *this, WriteTextItem);
  stream.writeBool(duplicates());
}

void SortedTextCollection::load(ObjectStream& stream) {
  LoadCollection(stream, *this, kMinTextBytes, ReadTextItem);
  setDuplicates(stream.readBool());
}

}  // namespace core
