/*
 * Moves a collection's three counters between memory and the stream as words, with a checked read
 * that rejects a Count the stream cannot hold.
 */
#include "core/collection_stream.h"

namespace core {

CollectionCounters ReadStoredCounters(ObjectStream& stream) {
  CollectionCounters counters;
  counters.count = stream.readWord();
  counters.limit = stream.readWord();
  counters.delta = stream.readWord();
  return counters;
}

CollectionCounters ReadCollectionCounters(ObjectStream& stream, int minItemBytes) {
  const CollectionCounters counters = ReadStoredCounters(stream);
  // At 2 bytes an item, a Count of 100 needs 200 bytes still to come; this keeps callers from
  // reserving room for items that cannot follow.
  bool tooMany = counters.count > kMaxCollectionSize ||
                 static_cast<std::int64_t>(counters.count) * minItemBytes > stream.remaining();
  if (stream.status() != stOk || tooMany) {
    stream.fail(stReadError);
    return {};
  }
  return counters;
}

void WriteCollectionCounters(ObjectStream& stream, int count, int limit, int delta) {
  // One write of the three words: a book writes them for every record.
  std::uint8_t words[6];
  std::size_t at = 0;
  for (const int value : {count, limit, delta}) {
    words[at++] = static_cast<std::uint8_t>(value);
    // Low byte first: 300 (0x012C) goes out as 0x2C, 0x01.
    words[at++] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
  }
  stream.write(words, sizeof words);
}

}  // namespace core
