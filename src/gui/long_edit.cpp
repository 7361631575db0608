#include "gui/long_edit.h"

#include "gui/qt_text.h"

#include <QLineEdit>

std::string editBytes(const QLineEdit& edit) { return latin1Bytes(edit.text()); }

bool readLongNumber(const QLineEdit& edit, longnum::TLongDigits& X, std::int64_t& nX)
{
    bool Err = false;
    longnum::Vvod_Longi_Win(editBytes(edit), X, nX, Err);
    return !Err;
}
