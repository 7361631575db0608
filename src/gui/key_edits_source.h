#pragma once

#include "cipher/key_file.h"

#include <functional>

// The key edits of the main window, read when a window opens and when X is needed.
using KeyEditsSource = std::function<cipher::KeyTexts()>;
