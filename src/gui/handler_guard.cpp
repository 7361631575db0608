#include "gui/handler_guard.h"

#include "gui/qt_text.h"

#include <QString>

#include <exception>

void runGuarded(UiServices& services, QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        // longnum::RangeError says "Range check error"; every other error says what went wrong.
        services.errorReport(owner, qtText(error.what()));
    } catch (...) {
        services.errorReport(owner, QStringLiteral("Неизвестная ошибка"));
    }
}
