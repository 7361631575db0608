#include "gui/paint/gui_application_scope.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <stdlib.h>
#include <sys/stat.h>

namespace paint {

namespace {

constexpr char RuntimeVariable[] = "XDG_RUNTIME_DIR";

// A new folder that only this user may enter, as Qt wants its runtime folder; empty when none could be made.
std::filesystem::path privateFolder()
{
    std::error_code error;
    std::string name = (std::filesystem::temp_directory_path(error) / "rsadesk-runtime-XXXXXX").string();
    if (error || ::mkdtemp(name.data()) == nullptr)
        return {};
    // mkdtemp asks for 0700, which a umask may narrow.
    ::chmod(name.c_str(), 0700);
    return name;
}

} // namespace

void fixHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }

GuiApplicationScope::GuiApplicationScope()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    fixHashOrder();
    const char* runtime = ::getenv(RuntimeVariable);
    if (runtime == nullptr || *runtime == '\0') {
        m_runtimeFolder = privateFolder();
        if (!m_runtimeFolder.empty())
            ::setenv(RuntimeVariable, m_runtimeFolder.c_str(), 1);
    }
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
}

GuiApplicationScope::~GuiApplicationScope()
{
    m_application.reset();
    if (m_runtimeFolder.empty())
        return;
    ::unsetenv(RuntimeVariable);
    std::error_code error;
    std::filesystem::remove_all(m_runtimeFolder, error);
}

} // namespace paint
