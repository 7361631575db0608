#include "cli/commands.h"

namespace cli {
int runPowmod(const Args&, Io) { throw UsageError("powmod: not available yet"); }
int runInverse(const Args&, Io) { throw UsageError("inverse: not available yet"); }
} // namespace cli
