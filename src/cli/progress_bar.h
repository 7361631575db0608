#pragma once

#include "cipher/progress.h"
#include "cli/cli.h"

#include <string_view>

namespace cli {

// Draws a bar on a terminal's stderr for each loop of a command; ends its line when the command ends.
class TerminalProgress {
public:
    explicit TerminalProgress(Io io) : m_io(io) {}
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // The progress function of one loop, its bar headed by `label`; an empty one when stderr is no terminal.
    cipher::ProgressFn phase(std::string_view label);

private:
    void draw(std::string_view label, std::int64_t position, std::int64_t maximum);

    Io m_io;
    bool m_drawn = false;
};

} // namespace cli
