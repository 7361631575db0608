#pragma once

// The main window's menus from the keyboard. F10 opens the first menu, as on other desktops. The Cyrillic accelerators
// ("&Файл", "В&ыход") also answer, while a Latin keyboard layout is on, the key that carries their letter on a Russian
// keyboard (ЙЦУКЕН): Alt+A opens "Файл", and in an open menu S chooses "Выход". An accelerator in Latin letters keeps
// its own key.

#include <QChar>
#include <QObject>

class QMainWindow;

class MenuKeys : public QObject {
public:
    // A child of window; watches the application's key presses for as long as it lives.
    explicit MenuKeys(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& m_window;
};

// The Cyrillic letter on the key that types `key` in the US layout (Qt::Key_A carries 'ф'); a null QChar for a key
// without one.
QChar russianLetterOnKey(int key);
