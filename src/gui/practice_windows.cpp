#include "gui/practice_windows.h"

#include "gui/block_inspector_texts.h"
#include "gui/block_inspector_window.h"
#include "gui/euclid_window.h"
#include "gui/handler_guard.h"
#include "gui/key_wizard.h"
#include "gui/key_wizard_texts.h"
#include "gui/lessons_window.h"
#include "gui/lessons_window_texts.h"
#include "gui/picture_window.h"
#include "gui/picture_window_texts.h"
#include "gui/power_steps_window.h"
#include "gui/qt_text.h"
#include "gui/signature_window.h"
#include "gui/signature_window_texts.h"
#include "gui/step_windows_texts.h"
#include "gui/tasks_window.h"
#include "gui/tasks_window_texts.h"
#include "gui/weak_rsa_texts.h"
#include "gui/weak_rsa_window.h"
#include "gui/window_frame.h"

#include <QAction>
#include <QDialog>

PracticeWindows::PracticeWindows(PracticeHost host, QMenu& menu) : m_host(std::move(host)), m_menu(&menu)
{
    addWindows();
}

PracticeWindows::~PracticeWindows() = default;

// The menu's items in their order, a window each.
void PracticeWindows::addWindows()
{
    add<EuclidWindow>(step_windows_texts::EuclidMenuItem, "actionEuclidSteps", Showing::Modal,
                      [](const PracticeHost& host) { return new EuclidWindow(host.services, host.mainWindow); });
    add<PowerStepsWindow>(
        step_windows_texts::PowerMenuItem, "actionPowerSteps", Showing::Modal,
        [](const PracticeHost& host) { return new PowerStepsWindow(host.services, host.mainWindow); });
    add<KeyWizard>(key_wizard_texts::MenuItem, "actionKeyWizard", Showing::Modeless, [this](const PracticeHost& host) {
        const auto showEuclidSteps = [this](const QStringList& values) { openSteps<EuclidWindow>(values); };
        return new KeyWizard(host.services, {host.checkedNumberText, host.fillKeyEdits, showEuclidSteps},
                             keys::systemRandomBits(), host.mainWindow);
    });
    add<WeakRsaWindow>(weak_rsa_texts::MenuItem, "actionWeakRsa", Showing::Modeless, [](const PracticeHost& host) {
        return new WeakRsaWindow(host.services, host.keyEdits, host.mainWindow);
    });
    add<BlockInspectorWindow>(block_inspector_texts::MenuItem, "actionBlockInspector", Showing::Modeless,
                              [](const PracticeHost& host) {
                                  return new BlockInspectorWindow(host.services, host.keyEdits, host.mainWindow);
                              });
    add<SignatureWindow>(
        signature_window_texts::MenuItem, "actionSignature", Showing::Modeless,
        [](const PracticeHost& host) { return new SignatureWindow(host.services, host.keyEdits, host.mainWindow); });
    add<LessonsWindow>(
        lessons_window_texts::MenuItem, "actionRsaLessons", Showing::Modeless, [](const PracticeHost& host) {
            return new LessonsWindow(host.services, host.keyEdits, keys::systemRandomBits(), host.mainWindow);
        });
    add<PictureWindow>(
        picture_window_texts::MenuItem, "actionPictureLesson", Showing::Modeless, [](const PracticeHost& host) {
            return new PictureWindow(host.services, host.keyEdits, keys::systemRandomBits(), host.mainWindow);
        });
    add<TasksWindow>(tasks_window_texts::MenuItem, "actionTasks", Showing::Modeless,
                     [](const PracticeHost& host) { return new TasksWindow(host.services, host.mainWindow); });
}

template <class Window, class Make>
void PracticeWindows::add(const char* menuText, const char* objectName, Showing showing, Make make)
{
    std::function<void(QDialog&)> reopened;
    if constexpr (requires(Window & window) { window.takeKeyEdits(); })
        reopened = [](QDialog& window) { static_cast<Window&>(window).takeKeyEdits(); };
    m_entries.push_back({typeid(Window), showing, [this, make]() -> QDialog* { return make(m_host); }, reopened, {}});

    QAction* item = m_menu->addAction(qtText(menuText));
    item->setObjectName(QString::fromLatin1(objectName));
    const std::type_index type = typeid(Window);
    connectGuarded(item, &QAction::triggered, m_host.mainWindow, m_host.services,
                   [this, type]() { open(entry(type)); });
}

PracticeWindows::Entry& PracticeWindows::entry(std::type_index type)
{
    for (Entry& candidate : m_entries)
        if (candidate.type == type)
            return candidate;
    qFatal("%s is not a practice window", type.name());
}

QDialog& PracticeWindows::made(Entry& entry)
{
    if (!entry.window)
        entry.window = entry.make();
    return *entry.window;
}

void PracticeWindows::open(Entry& entry)
{
    const bool madeBefore = entry.window;
    QDialog& window = made(entry);
    if (madeBefore && !window.isVisible() && entry.reopened)
        entry.reopened(window);
    if (entry.showing == Showing::Modal) {
        m_host.services.runModal(window);
        return;
    }
    // Beside the main window, not over its key edits, which the window works with.
    if (!window.isVisible())
        placeBeside(window, *m_host.mainWindow, m_host.keyEditsArea());
    window.show();
    window.raise();
    window.activateWindow();
}
