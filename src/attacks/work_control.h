#pragma once

// How long work in the attacks reports its progress and learns that the user
// wants it stopped.

#include <cstdint>
#include <functional>

namespace attacks {

// Called on the calling thread with (done, total) now and then; returning false
// stops the work, which then gives no result. An empty function lets the work
// run to its end.
using KeepGoing = std::function<bool(std::int64_t done, std::int64_t total)>;

} // namespace attacks
