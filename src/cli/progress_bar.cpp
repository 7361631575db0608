#include "cli/progress_bar.h"

#include <ostream>
#include <string>

namespace cli {

TerminalProgress::~TerminalProgress()
{
    if (m_drawn)
        m_io.err << '\n' << std::flush;
}

cipher::ProgressFn TerminalProgress::phase(std::string_view label)
{
    if (!m_io.errIsTerminal)
        return {};
    return [this, label](std::int64_t position, std::int64_t maximum) { draw(label, position, maximum); };
}

void TerminalProgress::draw(std::string_view label, std::int64_t position, std::int64_t maximum)
{
    constexpr int Width = 40;
    const std::int64_t percent = maximum > 0 ? position * 100 / maximum : 100;
    const auto filled = static_cast<std::size_t>(percent * Width / 100);
    m_io.err << '\r' << label << " [" << std::string(filled, '#') << std::string(Width - filled, '.') << "] " << percent
             << "%" << std::flush;
    m_drawn = true;
}

} // namespace cli
