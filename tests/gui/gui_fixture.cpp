#include "gui_fixture.h"

#include "gui/grouped_number_field.h"
#include "gui/qt_text.h"

#include "support/scratch_files.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>

ScopedWorkingDirectory::ScopedWorkingDirectory() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }

ScopedWorkingDirectory::~ScopedWorkingDirectory() { QDir::setCurrent(m_previous); }

QString ScopedWorkingDirectory::filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

void ScopedWorkingDirectory::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(QDir(m_dir.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

QByteArray fileBytes(const QString& path)
{
    const std::filesystem::path file = filePath(path);
    if (!std::filesystem::is_regular_file(file))
        qFatal("cannot read %s", qPrintable(path));
    return QByteArray::fromStdString(testing_support::readText(file));
}

GuiFixture::GuiFixture(std::optional<QByteArray> helpBytes)
{
    if (helpBytes)
        workingDirectory.writeFile(QStringLiteral("Helpik.txt"), *helpBytes);
    windows = std::make_unique<AppWindows>(services);
}

void click(const QWidget& window, const char* button)
{
    auto* found = find<QPushButton>(window, button);
    if (!found)
        qFatal("no button %s", button);
    QTest::mouseClick(found, Qt::LeftButton);
}

void type(const QWidget& window, const char* edit, const QString& text)
{
    auto* found = find<QLineEdit>(window, edit);
    if (!found)
        qFatal("no edit %s", edit);
    found->selectAll();
    QTest::keyClick(found, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(found, c.toLatin1());
        else // a key of a national layout: only its text tells what it types
            QTest::sendKeyEvent(QTest::Click, found, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString editText(const QWidget& window, const char* edit) { return find<QLineEdit>(window, edit)->text(); }

QString labelText(const QWidget& window, const char* label) { return find<QLabel>(window, label)->text(); }

QStringList memoLines(const QWidget& window, const char* memo)
{
    const QString text = find<QPlainTextEdit>(window, memo)->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

namespace {

// Qt names the parts of its own controls (a tab widget's bar and the bar's buttons) "qt_…" or below such a part.
bool isQtsOwnPart(const QWidget& widget)
{
    return widget.objectName().startsWith(u"qt_")
           || (widget.parentWidget() && widget.parentWidget()->objectName().startsWith(u"qt_"));
}

} // namespace

QStringList tabOrder(const QWidget& window, const char* first, qsizetype count)
{
    QWidget* start = find<QWidget>(window, first);
    if (!start)
        qFatal("no control %s", first);
    QStringList order;
    QWidget* current = start;
    do {
        if ((current->focusPolicy() & Qt::TabFocus) && !current->objectName().isEmpty() && !isQtsOwnPart(*current))
            order << current->objectName();
        current = current->nextInFocusChain();
    } while (current != start && order.size() < count);
    return order;
}

namespace {

QString triggerAndRead(GroupedNumberField& field, const char* action)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    const std::unique_ptr<QMenu> menu(field.createContextMenu());
    auto* found = menu->findChild<QAction*>(QString::fromLatin1(action));
    if (!found)
        qFatal("no menu item %s", action);
    found->trigger();
    return QGuiApplication::clipboard()->text();
}

} // namespace

Showing showForReal(GuiFixture& fixture, const char* openButton, QDialog& dialog, const std::function<void()>& user)
{
    Showing showing;
    fixture.services.realModal = true;
    QTimer::singleShot(0, &dialog, [&]() {
        showing.visible = dialog.isVisible();
        showing.focused = dialog.focusWidget();
        user();
    });
    click(fixture.form1(), openButton);
    fixture.services.realModal = false;
    return showing;
}

CopiedTexts copyEveryWay(QWidget& field)
{
    auto* grouped = field.findChild<GroupedNumberField*>();
    if (!grouped)
        qFatal("%s copies its text as it is", qPrintable(field.objectName()));
    CopiedTexts copied;
    const std::unique_ptr<QMenu> menu(grouped->createContextMenu());
    for (const QAction* action : menu->actions())
        copied.menuItems.append(action->isSeparator() ? QStringLiteral("-")
                                                      : action->text().remove(u'&').section(u'\t', 0, 0));
    copied.wholeFromMenu = triggerAndRead(*grouped, "copy-without-blanks");
    triggerAndRead(*grouped, "select-all");
    copied.selectAllCopy = triggerAndRead(*grouped, "edit-copy");
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    copied.controlC = QGuiApplication::clipboard()->text();
    return copied;
}

void render(QWidget& window, const QString& fileName)
{
    const QString path = QDir(QStringLiteral(RSADESK_RENDER_DIR)).filePath(fileName);
    if (!window.grab().save(path))
        qWarning("cannot save %s", qPrintable(path));
}
