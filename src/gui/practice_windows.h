#pragma once

// The "Практикум" menu and the windows it opens. Every practice window is registered once, with its menu item, in
// PracticeWindows::addWindows (practice_windows.cpp): a new window is one line there. A window is made at its first
// opening as a child of the main window and keeps its texts between showings; a window with takeKeyEdits() takes
// the main window's key edits anew whenever it is opened after it was closed.

#include "cipher/key_file.h"
#include "gui/key_edits_source.h"
#include "gui/ui_services.h"

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

class QDialog;
class QWidget;

// What a practice window may take from the main window.
struct PracticeHost {
    UiServices& services;
    QWidget* mainWindow;                                       // the parent of every practice window
    KeyEditsSource keyEdits;                                   // edR, edS, edX as typed
    std::function<void(const cipher::KeyTexts&)> fillKeyEdits; // into edR, edS, edX
    std::function<QString()> checkedNumberText;                // the text of edCislo
    std::function<QRect()> keyEditsArea;                       // on the screen; kept clear by the windows that open
};

class PracticeWindows {
public:
    // Adds every practice window's item to the menu.
    PracticeWindows(PracticeHost host, QMenu& menu);
    ~PracticeWindows();
    PracticeWindows(const PracticeWindows&) = delete;
    PracticeWindows& operator=(const PracticeWindows&) = delete;

    // The registered window of that class, made if it is not yet.
    template <class Window>
    Window& window()
    {
        return static_cast<Window&>(made(entry(typeid(Window))));
    }

    // A step table opened from a calculator dialog: with values, its fields take them and it computes first.
    template <class Window>
    void openSteps(const QStringList& values)
    {
        if (!values.isEmpty())
            window<Window>().showSteps(values);
        open(entry(typeid(Window)));
    }

private:
    enum class Showing {
        Modal,    // opened from a modal dialog too, so it must be modal itself to take input
        Modeless, // works beside the main window
    };
    struct Entry {
        std::type_index type;
        Showing showing;
        std::function<QDialog*()> make;
        std::function<void(QDialog&)> reopened; // shown again after it was closed
        QPointer<QDialog> window;
    };

    void addWindows();
    template <class Window, class Make>
    void add(const char* menuText, const char* objectName, Showing showing, Make make);
    Entry& entry(std::type_index type);
    QDialog& made(Entry& entry);
    void open(Entry& entry);

    PracticeHost m_host;
    QPointer<QMenu> m_menu;
    std::vector<Entry> m_entries;
};
