#include "gui/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

// The Russian layout over the US one, key by key; a shifted key carries the same letter.
constexpr std::pair<int, char16_t> russianLayout[] = {
    {Qt::Key_Q, u'й'},
    {Qt::Key_W, u'ц'},
    {Qt::Key_E, u'у'},
    {Qt::Key_R, u'к'},
    {Qt::Key_T, u'е'},
    {Qt::Key_Y, u'н'},
    {Qt::Key_U, u'г'},
    {Qt::Key_I, u'ш'},
    {Qt::Key_O, u'щ'},
    {Qt::Key_P, u'з'},
    {Qt::Key_BracketLeft, u'х'},
    {Qt::Key_BraceLeft, u'х'},
    {Qt::Key_BracketRight, u'ъ'},
    {Qt::Key_BraceRight, u'ъ'},
    {Qt::Key_A, u'ф'},
    {Qt::Key_S, u'ы'},
    {Qt::Key_D, u'в'},
    {Qt::Key_F, u'а'},
    {Qt::Key_G, u'п'},
    {Qt::Key_H, u'р'},
    {Qt::Key_J, u'о'},
    {Qt::Key_K, u'л'},
    {Qt::Key_L, u'д'},
    {Qt::Key_Semicolon, u'ж'},
    {Qt::Key_Colon, u'ж'},
    {Qt::Key_Apostrophe, u'э'},
    {Qt::Key_QuoteDbl, u'э'},
    {Qt::Key_Z, u'я'},
    {Qt::Key_X, u'ч'},
    {Qt::Key_C, u'с'},
    {Qt::Key_V, u'м'},
    {Qt::Key_B, u'и'},
    {Qt::Key_N, u'т'},
    {Qt::Key_M, u'ь'},
    {Qt::Key_Comma, u'б'},
    {Qt::Key_Less, u'б'},
    {Qt::Key_Period, u'ю'},
    {Qt::Key_Greater, u'ю'},
    {Qt::Key_QuoteLeft, u'ё'},
    {Qt::Key_AsciiTilde, u'ё'},
};

// The Cyrillic letter on the key that types `key` in the US layout (Qt::Key_A carries 'ф'), or a null QChar.
QChar russianLetterOnKey(int key)
{
    for (const auto& [latin, letter] : russianLayout)
        if (latin == key)
            return QChar(letter);
    return {};
}

// The item whose accelerator is `letter`, in either case.
QAction* itemWithAccelerator(const QList<QAction*>& items, QChar letter)
{
    const int key = letter.toUpper().unicode();
    for (QAction* item : items)
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()
            && QKeySequence::mnemonic(item->text())[0].key() == key)
            return item;
    return nullptr;
}

QList<QAction*> itemsOf(QObject* menu)
{
    if (auto* popup = qobject_cast<QMenu*>(menu))
        return popup->actions();
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        return bar->actions();
    return {};
}

// The Cyrillic letter that a Latin key stands for in `items`, when no accelerator takes the key's own letter.
QChar standsFor(const QList<QAction*>& items, const QKeyEvent& key)
{
    const QChar letter = russianLetterOnKey(key.key());
    if (letter.isNull() || key.text().size() != 1 || itemWithAccelerator(items, key.text().at(0)))
        return {};
    return itemWithAccelerator(items, letter) ? letter : QChar();
}

// Watches the application's key presses; a child of the window.
class MenuKeys final : public QObject {
public:
    explicit MenuKeys(QMainWindow& window) : QObject(&window), m_window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& m_window;
};

bool MenuKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // An open menu, or the menu bar with the keyboard in it: a plain key chooses an item.
    if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) {
        if ((modifiers & ~(Qt::ShiftModifier | Qt::AltModifier)) != Qt::NoModifier)
            return false;
        const QChar letter = standsFor(itemsOf(watched), key);
        if (letter.isNull())
            return false;
        QKeyEvent russian(QEvent::KeyPress, letter.toUpper().unicode(), key.modifiers(), QString(letter));
        QCoreApplication::sendEvent(watched, &russian);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window || QApplication::activePopupWidget())
        return false;
    QMenuBar* bar = m_window.menuBar();
    if (key.key() == Qt::Key_F10 && modifiers == Qt::NoModifier && !bar->actions().isEmpty()) {
        bar->setActiveAction(bar->actions().constFirst());
        return true;
    }
    if (modifiers != Qt::AltModifier)
        return false;
    const QChar letter = standsFor(bar->actions(), key);
    if (letter.isNull())
        return false;
    bar->setActiveAction(itemWithAccelerator(bar->actions(), letter));
    return true;
}

} // namespace

void enableMenuKeys(QMainWindow& window) { new MenuKeys(window); }
