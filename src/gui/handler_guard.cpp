#include "gui/handler_guard.h"

#include "gui/qt_text.h"
#include "gui/widget_table.h"

#include <QPushButton>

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

void connectClicks(QWidget& window, UiServices& services, std::initializer_list<ClickHandler> handlers)
{
    for (const ClickHandler& click : handlers)
        connectGuarded(control<QPushButton>(window, click.button), &QPushButton::clicked, &window, services,
                       click.handler);
}
