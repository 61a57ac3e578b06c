#pragma once
// Registers the stream types of the record book: records, their collection and field lists.

namespace core {

void RegisterBookTypes();

}  // namespace core
