// How the three windows behave as windows: their title-bar buttons, maximising, centring at every showing, Escape,
// a minimised modal dialog, and where the missing-help message appears.

#include "gui_fixture.h"

#include "gui/widget_table.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <functional>
#include <map>

namespace {

QWidget* window(GuiFixture& fixture, const QString& name)
{
    if (name == "stepen")
        return &fixture.power();
    if (name == "uravnen1")
        return &fixture.equation();
    return &fixture.form1();
}

QPoint screenCentre(const QWidget& window) { return window.screen()->availableGeometry().center(); }

// Every control's place in its container, by name.
std::map<QString, QRect> placesOf(const QWidget& window)
{
    std::map<QString, QRect> places;
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            places[child->objectName()] = child->geometry();
    return places;
}

} // namespace

class WindowBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void titleBarButtons_data();
    void titleBarButtons();
    void maximisedMainWindowKeepsItsControls();
    void maximisedEquationDialogStretchesItsEdits();
    void dialogsAreCentredAtEveryShowing_data();
    void dialogsAreCentredAtEveryShowing();
    void escapeDoesNotCloseTheDialogs_data();
    void escapeDoesNotCloseTheDialogs();
    void minimisedEquationDialogTakesTheMainWindowAlong();
    void missingHelpMessageIsCentredOverTheMainWindow();
    void groupBoxCaptionsClearTheControlsBelow();
};

void WindowBehaviourTest::titleBarButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minMax");
    QTest::newRow("main") << "Form1" << true;
    QTest::newRow("power") << "stepen" << false;
    QTest::newRow("equation") << "uravnen1" << true;
}

// A window manager offers maximising only to a window that may grow; the power dialog may not.
void WindowBehaviourTest::titleBarButtons()
{
    QFETCH(QString, window);
    QFETCH(bool, minMax);
    GuiFixture fixture;
    QWidget* shown = ::window(fixture, window);
    const Qt::WindowFlags flags = shown->windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minMax);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), minMax);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(shown->maximumSize() == shown->minimumSize(), !minMax);
}

void WindowBehaviourTest::maximisedMainWindowKeepsItsControls()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The client area below the menu bar grows; the controls in it keep their places.
    const QWidget& client = *form.centralWidget();
    const auto before = placesOf(client);
    form.showMaximized();
    QTRY_VERIFY(form.width() > 562);
    QCOMPARE(placesOf(client), before);
    form.showNormal();
    QTRY_COMPARE(client.size(), QSize(562, 327));
    QCOMPARE(placesOf(client), before);
}

void WindowBehaviourTest::maximisedEquationDialogStretchesItsEdits()
{
    GuiFixture fixture;
    Turavnen1& dialog = fixture.equation();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto expected = placesOf(dialog);
    dialog.showMaximized();
    QTRY_VERIFY(dialog.width() > 585);
    const int grown = dialog.width() - 585;
    for (const char* edit : {"Edit1", "Edit2", "Edit3"})
        expected[edit].setWidth(549 + grown);
    QCOMPARE(placesOf(dialog), expected);
    dialog.close();
}

void WindowBehaviourTest::dialogsAreCentredAtEveryShowing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("power") << QByteArray("btnStep");
    QTest::newRow("equation") << QByteArray("btnSolve");
}

void WindowBehaviourTest::dialogsAreCentredAtEveryShowing()
{
    QFETCH(QByteArray, button);
    GuiFixture fixture;
    fixture.form1().show();
    QDialog& dialog = button == "btnStep" ? static_cast<QDialog&>(fixture.power()) : fixture.equation();
    std::vector<QRect> places;
    for (int showing = 0; showing < 3; ++showing)
        showForReal(fixture, button.constData(), dialog, [&]() {
            places.push_back(dialog.geometry());
            click(dialog, "BitBtn2");
        });
    QCOMPARE(places.size(), std::size_t{3});
    QCOMPARE(places[1], places[0]);
    QCOMPARE(places[2], places[0]);
    QVERIFY((places[0].center() - screenCentre(dialog)).manhattanLength() <= 1);
}

void WindowBehaviourTest::escapeDoesNotCloseTheDialogs_data() { dialogsAreCentredAtEveryShowing_data(); }

void WindowBehaviourTest::escapeDoesNotCloseTheDialogs()
{
    QFETCH(QByteArray, button);
    GuiFixture fixture;
    QDialog& dialog = button == "btnStep" ? static_cast<QDialog&>(fixture.power()) : fixture.equation();
    bool openAfterEscape = false;
    showForReal(fixture, button.constData(), dialog, [&]() {
        QTest::keyClick(find<QLineEdit>(dialog, "Edit1"), Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.close(); // the close box
    });
    QVERIFY(openAfterEscape);
    QVERIFY(!dialog.isVisible());
}

// A modal dialog minimised alone would leave the main window blocked with nothing to click.
void WindowBehaviourTest::minimisedEquationDialogTakesTheMainWindowAlong()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Turavnen1& dialog = fixture.equation();
    bool mainMinimised = false;
    bool dialogBack = false;
    showForReal(fixture, "btnSolve", dialog, [&]() {
        dialog.showMinimized();
        mainMinimised = QTest::qWaitFor([&]() { return form.isMinimized(); });
        form.showNormal();
        dialogBack = QTest::qWaitFor([&]() { return !dialog.isMinimized() && dialog.isVisible(); });
        click(dialog, "BitBtn2");
    });
    QVERIFY(mainMinimised);
    QVERIFY(dialogBack);
    QCoreApplication::processEvents(); // what the system reports late changes nothing
    QVERIFY(!form.isMinimized());
}

void WindowBehaviourTest::missingHelpMessageIsCentredOverTheMainWindow()
{
    GuiFixture fixture(std::nullopt);
    QCOMPARE(fixture.services.messageParentGeometries.size(), std::size_t{1});
    const QRect parent = fixture.services.messageParentGeometries.front();
    QCOMPARE(parent.size(), QSize(562, 327 + fixture.form1().menuBar()->sizeHint().height()));
    QVERIFY((parent.center() - screenCentre(fixture.form1())).manhattanLength() <= 1);
}

// The caption is drawn above the first row of controls inside the box, which keep their places.
void WindowBehaviourTest::groupBoxCaptionsClearTheControlsBelow()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const char* name : {"GroupBox1", "GroupBox2"}) {
        auto* box = find<QGroupBox>(form, name);
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->geometry().intersects(caption.adjusted(0, 0, 0, 1)))
                QFAIL(qPrintable(
                    QString("%1 caption %2 touches %3 %4")
                        .arg(name)
                        .arg(QString::number(caption.bottom()), child->objectName(), QString::number(child->y()))));
    }
}

QTEST_MAIN(WindowBehaviourTest)
#include "tst_window_behaviour.moc"
