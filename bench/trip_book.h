#pragma once
// The trip books of the benchmarks: trips with names and notes of varied length, from a fixed
// seed.
#include <random>

#include "core/record_collection.h"

namespace bench {

// One trip with its total field left empty.
core::RecordPtr RandomTrip(std::mt19937& random);

}  // namespace bench
