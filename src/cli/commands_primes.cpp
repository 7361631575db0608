#include "cli/commands.h"

namespace cli {
int runIsPrime(const Args&, Io) { throw UsageError("isprime: not available yet"); }
int runPrimes(const Args&, Io) { throw UsageError("primes: not available yet"); }
} // namespace cli
