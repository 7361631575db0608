#pragma once

// The busy cursor over the whole program while a long command works; whatever waits for the user meanwhile (a
// message box, a file dialog) shows the usual arrow.

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The usual arrow for the life of the object, when a busy cursor is up; otherwise nothing.
class ArrowWhileBusy {
public:
    ArrowWhileBusy();
    ~ArrowWhileBusy();
    ArrowWhileBusy(const ArrowWhileBusy&) = delete;
    ArrowWhileBusy& operator=(const ArrowWhileBusy&) = delete;

private:
    bool m_busy;
};
