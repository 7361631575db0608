#include "cli/commands.h"

namespace cli {
int runEncrypt(const Args&, Io) { throw UsageError("encrypt: not available yet"); }
int runDecrypt(const Args&, Io) { throw UsageError("decrypt: not available yet"); }
int runKeygen(const Args&, Io) { throw UsageError("keygen: not available yet"); }
} // namespace cli
