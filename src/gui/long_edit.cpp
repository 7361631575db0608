#include "gui/long_edit.h"

#include <QLineEdit>

std::string editBytes(const QLineEdit& edit) { return edit.text().toLatin1().toStdString(); }

bool readLongNumber(const QLineEdit& edit, longnum::TLongDigits& X, std::int64_t& nX)
{
    bool Err = false;
    longnum::Vvod_Longi_Win(editBytes(edit), X, nX, Err);
    return !Err;
}
