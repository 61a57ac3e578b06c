#pragma once
// Collections on the stream: word Count, word Limit, word Delta, then Count items in the
// collection's item encoding; a sorted collection adds one Duplicates byte.
#include <cstdint>

#include "core/collection.h"
#include "core/object_stream.h"

namespace core {

struct CollectionCounters {
  int count = 0;
  int limit = 0;
  int delta = 0;
};

// Reads the three counters as they are stored, for a loader that reads its items for as long as
// they last.
CollectionCounters ReadStoredCounters(ObjectStream& stream);
// Reads the three counters. A Count above kMaxCollectionSize, or one that the rest of the stream
// cannot hold at `minItemBytes` a piece, is a read error: the counters come back as zeros.
CollectionCounters ReadCollectionCounters(ObjectStream& stream, int minItemBytes);
void WriteCollectionCounters(ObjectStream& stream, int count, int limit, int delta);

template <typename T, typename ReadItem>
void LoadCollection(ObjectStream& stream, Collection<T>& collection, int minItemBytes,
                    ReadItem readItem) {
  CollectionCounters counters = ReadCollectionCounters(stream, minItemBytes);
  collection.setLoadedCounters(counters.count, counters.limit, counters.delta);
  for (int i = 0; i < counters.count; ++i) {
    T item = readItem(stream);
    if (stream.status() != stOk) break;
    collection.appendLoaded(std::move(item));
  }
}

template <typename T, typename WriteItem>
void StoreCollection(ObjectStream& stream, const Collection<T>& collection, WriteItem writeItem) {
  WriteCollectionCounters(stream, collection.count(), collection.limit(), collection.delta());
  for (const T& item : collection) writeItem(stream, item);
}

// Item encodings of texts: Str16 each; the smallest is its two length bytes.
constexpr int kMinTextBytes = 2;
inline std::string ReadTextItem(ObjectStream& stream) {
  return stream.readStr16();
}
inline void WriteTextItem(ObjectStream& stream, const std::string& text) {
  stream.writeStr16(text);
}

}  // namespace core
