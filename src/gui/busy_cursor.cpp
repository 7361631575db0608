#include "gui/busy_cursor.h"

#include <QApplication>

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

ArrowWhileBusy::ArrowWhileBusy() : m_busy(QApplication::overrideCursor() != nullptr)
{
    if (m_busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ArrowWhileBusy::~ArrowWhileBusy()
{
    if (m_busy)
        QApplication::restoreOverrideCursor();
}
