// The practice menu's windows that work from the key edits, opened as a user opens them: through the menu item.

#include "gui_fixture.h"

#include "gui/block_inspector_window.h"
#include "gui/key_wizard.h"
#include "gui/weak_rsa_window.h"
#include "gui/widget_table.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

void typeKeys(TForm1& form, const QString& r, const QString& s, const QString& x)
{
    type(form, "edR", r);
    type(form, "edS", s);
    type(form, "edX", x);
}

void triggerItem(const TForm1& form, const char* name)
{
    auto* item = form.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(item && form.practiceMenu()->actions().contains(item), name);
    item->trigger();
}

template <class Window>
Window* shownWindow(const TForm1& form, const char* name)
{
    auto* window = form.findChild<Window*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return window && window->isVisible() ? window : nullptr;
}

} // namespace

class PracticeMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void itemsComeAfterTheStepTablesWithUniqueAccelerators();
    void keyWizardTakesTheCheckedNumberAndFillsTheKeyEdits();
    void weakRsaTakesTheKeyEditsAtEachOpening();
    void blockInspectorTakesRSAndX();
};

void PracticeMenuTest::itemsComeAfterTheStepTablesWithUniqueAccelerators()
{
    GuiFixture fixture;
    const QList<QAction*> items = fixture.form1().practiceMenu()->actions();
    QVERIFY(items.size() >= 3);
    const QStringList ours{items[items.size() - 3]->text(), items[items.size() - 2]->text(), items.last()->text()};
    QCOMPARE(ours, (QStringList{"&Мастер ключей…", "&Почему учебный RSA слаб…", "&Блоки файла…"}));

    QSet<QChar> accelerators;
    for (const QAction* item : items) {
        const qsizetype amp = item->text().indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < item->text().size(), qPrintable(item->text()));
        const QChar letter = item->text().at(amp + 1).toLower();
        QVERIFY2(!accelerators.contains(letter), qPrintable(item->text()));
        accelerators.insert(letter);
    }
}

void PracticeMenuTest::keyWizardTakesTheCheckedNumberAndFillsTheKeyEdits()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    type(form, "edCislo", "10007");
    triggerItem(form, "actionKeyWizard");
    auto* wizard = shownWindow<KeyWizard>(form, "KeyWizard");
    QVERIFY(wizard);
    click(*wizard, "btnTake");
    QCOMPARE(editText(*wizard, "edP"), "10007");
    type(*wizard, "edQ", "10009");
    click(*wizard, "btnTransfer");
    QCOMPARE(editText(form, "edR"), "100160063");
    QCOMPARE(editText(form, "edS"), "65537");
    QCOMPARE(editText(form, "edX"), "35910881");
    QVERIFY(fixture.services.shown.empty());
}

void PracticeMenuTest::weakRsaTakesTheKeyEditsAtEachOpening()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    typeKeys(form, "4292870399", "65537", "1475213633");
    triggerItem(form, "actionWeakRsa");
    auto* weak = shownWindow<WeakRsaWindow>(form, "WeakRsa");
    QVERIFY(weak);
    QCOMPARE(editText(*weak, "edR"), "4292870399");
    QCOMPARE(editText(*weak, "edS"), "65537");
    click(*weak, "btnFactor");
    QCOMPARE(memoLines(*weak, "memoResult").value(3), "Совпадает с X в главном окне");

    // Open, it keeps what the user typed; closed and opened again, it reads the main window anew.
    type(*weak, "edR", "100160063");
    triggerItem(form, "actionWeakRsa");
    QCOMPARE(editText(*weak, "edR"), "100160063");
    weak->close();
    typeKeys(form, "100160063", "65537", "35910881");
    triggerItem(form, "actionWeakRsa");
    QCOMPARE(form.findChildren<WeakRsaWindow*>().size(), 1);
    QVERIFY(weak->isVisible());
    QCOMPARE(editText(*weak, "edR"), "100160063");
    QVERIFY(fixture.services.shown.empty());
}

void PracticeMenuTest::blockInspectorTakesRSAndX()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    typeKeys(form, "4292870399", "65537", "1475213633");
    triggerItem(form, "actionBlockInspector");
    auto* inspector = shownWindow<BlockInspectorWindow>(form, "BlockInspector");
    QVERIFY(inspector);
    QCOMPARE(editText(*inspector, "edR"), "4292870399");
    QCOMPARE(editText(*inspector, "edS"), "65537");
    QCOMPARE(editText(*inspector, "edX"), "1475213633");

    inspector->close();
    typeKeys(form, "100160063", "65537", "35910881");
    triggerItem(form, "actionBlockInspector");
    QCOMPARE(editText(*inspector, "edR"), "100160063");
    QCOMPARE(editText(*inspector, "edX"), "35910881");
}

QTEST_MAIN(PracticeMenuTest)
#include "tst_practice_menu.moc"
