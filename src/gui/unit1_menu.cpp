// The main window's menu bar: the list of primes to a file, the end of the program, the practice windows' menu
// (its items come from gui/practice_windows.cpp), and what the program is.

#include "gui/handler_guard.h"
#include "gui/qt_text.h"
#include "gui/unit1.h"
#include "gui/unit1_texts.h"

#include "files/atomic_file_writer.h"
#include "version.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <string_view>

namespace {

namespace texts = unit1_texts;

QAction* addCommand(QMenu* menu, const char* text, const char* objectName, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(qtText(text));
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    return action;
}

QMenu* addNamedMenu(QMenuBar* bar, const char* title, const char* objectName)
{
    QMenu* menu = bar->addMenu(qtText(title));
    menu->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

} // namespace

void TForm1::buildMenus()
{
    m_primeListDialog.kind = FileDialogState::Kind::Save;
    m_primeListDialog.title = qtText(texts::SavePrimesTitle);
    m_primeListDialog.lastFileName = qtText(texts::SavePrimesFileName);

    QMenu* file = addNamedMenu(menuBar(), texts::FileMenu, "menuFile");
    connectGuarded(addCommand(file, texts::SavePrimes, "actionSavePrimes", QKeySequence::Save), &QAction::triggered,
                   this, m_services, [this]() { savePrimeList(); });
    file->addSeparator();
    connect(addCommand(file, texts::Quit, "actionQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            &QWidget::close);

    m_practiceMenu = addNamedMenu(menuBar(), texts::PracticeMenu, "menuPractice");

    QMenu* help = addNamedMenu(menuBar(), texts::HelpMenu, "menuHelp");
    connectGuarded(addCommand(help, texts::About, "actionAbout"), &QAction::triggered, this, m_services,
                   [this]() { showAbout(); });
}

// The lines as the list shows them, each ending in a line feed, without the search's closing line, which marks the
// end of a run for the eye; the save dialog asks before replacing a file.
void TForm1::savePrimeList()
{
    if (Memo1->document()->isEmpty()) {
        message(qtText(texts::PrimeListEmpty));
        return;
    }
    const std::optional<QString> target = m_services.saveFileName(this, m_primeListDialog);
    if (!target)
        return;
    QString text;
    for (const QString& line : Memo1->toPlainText().split(u'\n'))
        if (line != qtText(texts::SearchEnd))
            text += line + u'\n';
    const QByteArray bytes = text.toUtf8();
    files::writeTextFile(filePath(*target),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TForm1::showAbout()
{
    const QString paragraphs = QStringLiteral("\n\n");
    message(qtText(texts::ProgramName) + u' ' + qtText(rsadesk::Version) + paragraphs + qtText(texts::AboutPurpose)
            + paragraphs + qtText(texts::AboutLicence));
}
