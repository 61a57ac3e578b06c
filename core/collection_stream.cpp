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
