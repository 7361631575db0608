#pragma once

// The pictures beside the captions of the picture buttons, drawn at the size they are shown: no image file is read,
// so a window's buttons cost its start-up nothing.

#include "gui/widget_table.h"

#include <QIcon>

// A null icon for ButtonPicture::None.
QIcon buttonPicture(ButtonPicture picture);
