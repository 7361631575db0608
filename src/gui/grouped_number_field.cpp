#include "gui/grouped_number_field.h"

#include "gui/grouped_number_field_texts.h"
#include "gui/qt_text.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

QString withoutGroupBlanks(const QString& text)
{
    bool digits = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digits = true;
        else if (c != u' ')
            return text;
    }
    if (!digits)
        return text;
    QString plain = text;
    return plain.remove(u' ');
}

namespace {

// The edit's own menu names its items only by their (translated) texts, followed by a tab and the shortcut.
void nameEditActions(QMenu& menu)
{
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    const QString selectAll = QCoreApplication::translate("QLineEdit", "Select All");
    for (QAction* action : menu.actions()) {
        const QString text = action->text().section(u'\t', 0, 0);
        if (text == copy)
            action->setObjectName(QStringLiteral("edit-copy"));
        else if (text == selectAll)
            action->setObjectName(QStringLiteral("select-all"));
    }
}

} // namespace

GroupedNumberField::GroupedNumberField(QWidget* field) : QObject(field), m_field(field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, &GroupedNumberField::showContextMenu);
    field->installEventFilter(this);
}

GroupedNumberField::GroupedNumberField(QLineEdit* edit) : GroupedNumberField(static_cast<QWidget*>(edit))
{
    m_edit = edit;
}

GroupedNumberField::GroupedNumberField(QLabel* label) : GroupedNumberField(static_cast<QWidget*>(label))
{
    m_label = label;
    // Selectable by mouse only: keyboard selection would put the label into the tab order.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QMenu* GroupedNumberField::createContextMenu()
{
    QMenu* menu = m_edit ? m_edit->createStandardContextMenu() : new QMenu(m_field);
    if (m_edit)
        nameEditActions(*menu);
    if (m_label) {
        // The label's own menu is not public; these are its items, with Qt's own (translated) texts.
        QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
        copy->setObjectName(QStringLiteral("edit-copy"));
        copy->setEnabled(!selectedText().isEmpty());
        QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
        all->setObjectName(QStringLiteral("select-all"));
        connect(all, &QAction::triggered, this, &GroupedNumberField::selectAll);
    }
    if (QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
        disconnect(copy, &QAction::triggered, nullptr, nullptr);
        connect(copy, &QAction::triggered, this, &GroupedNumberField::copySelection);
    }
    auto* whole = new QAction(qtText(grouped_number_field_texts::CopyWithoutBlanks), menu);
    whole->setObjectName(QStringLiteral("copy-without-blanks"));
    connect(whole, &QAction::triggered, this, &GroupedNumberField::copyWhole);
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    menu->insertAction(first, whole);
    menu->insertSeparator(first);
    if (!m_extraActions.empty()) {
        menu->addSeparator();
        for (QAction* action : m_extraActions)
            menu->addAction(action);
    }
    return menu;
}

void GroupedNumberField::addMenuAction(QAction* action) { m_extraActions.push_back(action); }

bool GroupedNumberField::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == m_field && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (type == QEvent::KeyPress)
            copySelection();
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QString GroupedNumberField::shownText() const { return m_edit ? m_edit->text() : m_label->text(); }

QString GroupedNumberField::selectedText() const { return m_edit ? m_edit->selectedText() : m_label->selectedText(); }

void GroupedNumberField::selectAll()
{
    if (m_edit)
        m_edit->selectAll();
    else
        m_label->setSelection(0, static_cast<int>(m_label->text().size()));
}

void GroupedNumberField::copySelection()
{
    const QString selected = selectedText();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(withoutGroupBlanks(selected));
}

void GroupedNumberField::copyWhole() { QGuiApplication::clipboard()->setText(withoutGroupBlanks(shownText())); }

void GroupedNumberField::showContextMenu(const QPoint& position)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_field->mapToGlobal(position));
}
