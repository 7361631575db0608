#include "gui/paint/gui_application_scope.h"

#include <QGuiApplication>

namespace paint {

GuiApplicationScope::GuiApplicationScope()
{
    if (QCoreApplication::instance() == nullptr)
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
}

GuiApplicationScope::~GuiApplicationScope() = default;

} // namespace paint
