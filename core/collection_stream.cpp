/*
 * Reads and writes the three counter words ahead of a list's items, refusing a bad count before
 * LoadCollection reserves room for it.
 */
#include "core/collection_stream.h"

namespace core {

CollectionCounters ReadCollectionCounters(ObjectStream& stream, int minItemBytes) {
  CollectionCounters counters;
  counters.count = stream.readWord();
  counters.limit = stream.readWord();
  counters.delta = stream.readWord();
  // Ten items of at least 2 bytes need 20 bytes, so the count is refused when 19 remain.
  bool tooMany = counters.count > kMaxCollectionSize ||
                 static_cast<std::int64_t>(counters.count) * minItemBytes > stream.remaining();
  if (stream.status() != stOk || tooMany) {
    stream.fail(stReadError);
    return {};
  }
  return counters;
}

void WriteCollectionCounters(ObjectStream& stream, int count, int limit, int delta) {
  stream.writeWord(static_cast<std::uint16_t>(count));
  stream.writeWord(static_cast<std::uint16_t>(limit));
  stream.writeWord(static_cast<std::uint16_t>(delta));
}

}  // namespace core
