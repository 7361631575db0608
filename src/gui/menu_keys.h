#pragma once

// The main window's menus from the keyboard. F10 opens the first menu, as on other desktops. The Cyrillic accelerators
// ("&Файл", "В&ыход") also answer, while a Latin keyboard layout is on, the key that carries their letter on a Russian
// keyboard (ЙЦУКЕН): Alt+A opens "Файл", and in an open menu S chooses "Выход". An accelerator in Latin letters keeps
// its own key.

class QMainWindow;

// For as long as the window lives.
void enableMenuKeys(QMainWindow& window);
