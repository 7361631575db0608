// Qt's own windows speak Russian once the translations are installed: the message boxes' buttons, the file
// dialogs and the edits' context menus.

#include "gui/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QString plain(QString text) { return text.remove(u'&'); }

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installQtTranslations(*QCoreApplication::instance())); }

    void messageBoxButtons();
    void fileDialogButtons();
    void editContextMenu();
};

void TranslationsTest::messageBoxButtons()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(plain(box.button(QMessageBox::Yes)->text()), QStringLiteral("Да"));
    QCOMPARE(plain(box.button(QMessageBox::No)->text()), QStringLiteral("Нет"));
    QCOMPARE(plain(box.button(QMessageBox::Ok)->text()), QStringLiteral("OK"));
    QCOMPARE(plain(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Отмена"));
}

void TranslationsTest::fileDialogButtons()
{
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(plain(buttons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Отмена"));
        const QString accept = plain(buttons->buttons().constFirst()->text());
        QCOMPARE(accept, mode == QFileDialog::AcceptOpen ? QStringLiteral("Открыть") : QStringLiteral("Сохранить"));
    }
}

void TranslationsTest::editContextMenu()
{
    QLineEdit edit(QStringLiteral("123"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(plain(action->text()).section(u'\t', 0, 0));
    QVERIFY2(texts.contains(QStringLiteral("Копировать")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("Выделить всё")), qPrintable(texts.join(u'|')));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
