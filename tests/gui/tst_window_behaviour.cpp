// How the windows behave as windows: their title-bar buttons, maximising, centring at every showing, Escape, a
// minimised modal window, where the practice windows open, where the missing-help message appears, and the frames of
// the group boxes.

#include "gui_fixture.h"

#include "gui/block_inspector_window.h"
#include "gui/euclid_window.h"
#include "gui/key_wizard.h"
#include "gui/lessons_window.h"
#include "gui/picture_window.h"
#include "gui/power_steps_window.h"
#include "gui/practice_windows.h"
#include "gui/signature_window.h"
#include "gui/tasks_window.h"
#include "gui/weak_rsa_window.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>

namespace {

QWidget* window(GuiFixture& fixture, const QString& name)
{
    PracticeWindows& practice = fixture.windows->practice();
    const std::map<QString, std::function<QWidget*()>> windows{
        {"stepen", [&]() { return &fixture.power(); }},
        {"uravnen1", [&]() { return &fixture.equation(); }},
        {"KeyWizard", [&]() { return &practice.window<KeyWizard>(); }},
        {"WeakRsa", [&]() { return &practice.window<WeakRsaWindow>(); }},
        {"BlockInspector", [&]() { return &practice.window<BlockInspectorWindow>(); }},
        {"Signature", [&]() { return &practice.window<SignatureWindow>(); }},
        {"RsaLessons", [&]() { return &practice.window<LessonsWindow>(); }},
        {"PictureLesson", [&]() { return &practice.window<PictureWindow>(); }},
        {"TasksWindow", [&]() { return &practice.window<TasksWindow>(); }},
        {"euclidSteps", [&]() { return &practice.window<EuclidWindow>(); }},
        {"powerSteps", [&]() { return &practice.window<PowerStepsWindow>(); }},
    };
    const auto found = windows.find(name);
    return found == windows.end() ? &fixture.form1() : found->second();
}

// Shows a modal window for real, as its button or menu item does; `user` runs while it is shown and must close it.
void runModalForReal(GuiFixture& fixture, QWidget& window, const QString& opener, const std::function<void()>& user)
{
    fixture.services.realModal = true;
    QTimer::singleShot(0, &window, user);
    if (auto* item = fixture.form1().findChild<QAction*>(opener))
        item->trigger();
    else
        click(fixture.form1(), qPrintable(opener));
    fixture.services.realModal = false;
}

[[nodiscard]] bool exposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Along each side: within the screen, or from the screen's edge where the frame is longer than the screen.
bool onScreen(const QRect& frame, const QRect& screen)
{
    const auto along = [](int start, int length, int screenStart, int screenLength) {
        return length > screenLength ? start == screenStart
                                     : start >= screenStart && start + length <= screenStart + screenLength;
    };
    return along(frame.x(), frame.width(), screen.x(), screen.width())
           && along(frame.y(), frame.height(), screen.y(), screen.height());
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
    void minimisedModalWindowTakesTheMainWindowAlong_data();
    void minimisedModalWindowTakesTheMainWindowAlong();
    void positionBesideKeepsOnTheScreen_data();
    void positionBesideKeepsOnTheScreen();
    void practiceWindowsOpenBesideTheKeyEdits_data();
    void practiceWindowsOpenBesideTheKeyEdits();
    void missingHelpMessageIsCentredOverTheMainWindow();
    void groupBoxCaptionsClearTheControlsBelow();
    void groupBoxFramesRunAboveTheControlsBelow();
};

void WindowBehaviourTest::titleBarButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minMax");
    QTest::newRow("main") << "Form1" << true;
    QTest::newRow("power") << "stepen" << false;
    QTest::newRow("equation") << "uravnen1" << true;
    QTest::newRow("key wizard") << "KeyWizard" << false;
    QTest::newRow("weak RSA") << "WeakRsa" << false;
    QTest::newRow("block inspector, which may grow") << "BlockInspector" << true;
    QTest::newRow("signature") << "Signature" << false;
    QTest::newRow("RSA lessons") << "RsaLessons" << false;
    QTest::newRow("picture lesson") << "PictureLesson" << false;
    QTest::newRow("tasks") << "TasksWindow" << false;
    QTest::newRow("Euclid steps") << "euclidSteps" << true;
    QTest::newRow("power steps") << "powerSteps" << true;
}

// Exactly the buttons asked for reach the platform: without CustomizeWindowHint it would add its own defaults.
void WindowBehaviourTest::titleBarButtons()
{
    QFETCH(QString, window);
    QFETCH(bool, minMax);
    GuiFixture fixture;
    QWidget* shown = ::window(fixture, window);
    const Qt::WindowFlags flags = shown->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minMax);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), minMax);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    shown->winId();
    QCOMPARE(shown->windowHandle()->flags(), flags);
    // A window manager offers maximising only to a window that may grow; the power dialog may not.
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

void WindowBehaviourTest::minimisedModalWindowTakesTheMainWindowAlong_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener"); // the main window's button or menu item
    QTest::addColumn<QString>("closer"); // the window's button that closes it
    const struct {
        const char* row;
        const char* window;
        const char* opener;
        const char* closer;
    } windows[] = {
        {"equation", "uravnen1", "btnSolve", "BitBtn2"},
        {"power", "stepen", "btnStep", "BitBtn2"},
        {"Euclid steps", "euclidSteps", "actionEuclidSteps", "btnClose"},
        {"power steps", "powerSteps", "actionPowerSteps", "btnClose"},
    };
    for (const auto& modal : windows)
        QTest::newRow(modal.row) << QString(modal.window) << QString(modal.opener) << QString(modal.closer);
}

// A modal window minimised alone would leave the main window blocked with nothing to click.
void WindowBehaviourTest::minimisedModalWindowTakesTheMainWindowAlong()
{
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QString, closer);
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    QVERIFY(exposed(form));
    QWidget& dialog = *::window(fixture, window);
    bool modal = false;
    bool mainMinimised = false;
    bool dialogBack = false;
    runModalForReal(fixture, dialog, opener, [&]() {
        modal = dialog.isVisible() && dialog.isModal();
        dialog.showMinimized();
        mainMinimised = QTest::qWaitFor([&]() { return form.isMinimized(); });
        form.showNormal();
        dialogBack = QTest::qWaitFor([&]() { return !dialog.isMinimized() && dialog.isVisible(); });
        if (auto* button = find<QPushButton>(dialog, qPrintable(closer)))
            button->click();
        else
            dialog.close();
    });
    QVERIFY(modal);
    QVERIFY(mainMinimised);
    QVERIFY(dialogBack);
    QVERIFY(!dialog.isVisible());
    QCoreApplication::processEvents(); // what the system reports late changes nothing
    QVERIFY(!form.isMinimized());
}

void WindowBehaviourTest::positionBesideKeepsOnTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");

    // The key edits lie in the anchor's lower right quarter, as in the main window.
    const QSize wizard(576, 330);
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(679, 367, 562, 345) << wizard
                                       << QPoint(679 + 562 + 8, 367);
    QTest::newRow("at the right edge: on the left")
        << QRect(0, 0, 1920, 1080) << QRect(1300, 100, 562, 345) << wizard << QPoint(1300 - 8 - 576, 100);
    QTest::newRow("wide and low: below") << QRect(0, 0, 1200, 1000) << QRect(300, 50, 562, 345) << wizard
                                         << QPoint(300, 50 + 345 + 8);
    // Above covers less of the main window than on the left would; both keep clear of the key edits.
    QTest::newRow("no room beside: clear of the key edits")
        << QRect(0, 0, 1024, 768) << QRect(231, 211, 562, 345) << wizard << QPoint(231, 0);
    QTest::newRow("no room beside: clear of the key edits on the left")
        << QRect(0, 0, 1024, 768) << QRect(231, 100, 562, 345) << QSize(576, 600) << QPoint(0, 100);
    QTest::newRow("a second screen") << QRect(1920, 0, 1280, 1024) << QRect(2000, 300, 562, 345) << wizard
                                     << QPoint(2000 + 562 + 8, 300);
    QTest::newRow("larger than the screen: its top left corner")
        << QRect(0, 0, 640, 480) << QRect(39, 67, 562, 345) << QSize(800, 600) << QPoint(0, 0);
}

void WindowBehaviourTest::positionBesideKeepsOnTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, anchor);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    const QRect keyEdits(anchor.left() + 364, anchor.top() + 225, 197, 121);
    const QPoint placed = positionBeside(anchor, keyEdits, window, screen);
    QCOMPARE(placed, expected);
    if (window.width() <= screen.width() && window.height() <= screen.height())
        QVERIFY(screen.contains(QRect(placed, window)));
}

void WindowBehaviourTest::practiceWindowsOpenBesideTheKeyEdits_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("clear"); // whether the test's screen has room to keep the key edits clear
    const struct {
        const char* row;
        const char* item;
        const char* window;
        bool clear;
    } windows[] = {
        {"key wizard", "actionKeyWizard", "KeyWizard", true},
        {"weak RSA", "actionWeakRsa", "WeakRsa", true},
        {"block inspector, taller than the room above or below the key edits", "actionBlockInspector", "BlockInspector",
         false},
        {"signature", "actionSignature", "Signature", false},
        {"RSA lessons", "actionRsaLessons", "RsaLessons", false},
        {"picture lesson", "actionPictureLesson", "PictureLesson", false},
        {"tasks", "actionTasks", "TasksWindow", false},
    };
    for (const auto& practice : windows)
        QTest::newRow(practice.row) << QString(practice.item) << QString(practice.window) << practice.clear;
}

// On the test's small screen nothing fits beside the main window: the window still keeps off the key edits, which
// it reads and fills, where there is room, and stays on the screen (a window wider or taller than the screen from its
// edge); opened again after it was closed, it is placed again.
void WindowBehaviourTest::practiceWindowsOpenBesideTheKeyEdits()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, clear);
    GuiFixture fixture;
    QVERIFY(exposed(fixture.form1()));
    const TForm1& form = fixture.form1();
    auto* open = form.findChild<QAction*>(item);
    for (int opening = 0; opening < 2; ++opening) {
        open->trigger();
        QWidget& shown = *::window(fixture, window);
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const QRect frame = shown.frameGeometry();
        if (clear)
            QVERIFY2(!frame.intersects(form.keyEditsArea()), qPrintable(window + " over the key edits"));
        QVERIFY2(onScreen(frame, shown.screen()->availableGeometry()), qPrintable(window + " off the screen"));
        if (opening == 0)
            render(shown, window + "-beside.png");
        shown.move(form.keyEditsArea().topLeft());
        shown.close();
    }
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

// The frame's top line runs above the first row of controls inside the box, which sits close under the caption; the
// controls keep their places. Read from the painted box: the first row of frame pixels in a column beside the edits.
void WindowBehaviourTest::groupBoxFramesRunAboveTheControlsBelow()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    QVERIFY(exposed(form));
    for (const auto& [name, firstControl] : {std::pair{"GroupBox1", "edMin"}, std::pair{"GroupBox2", "edR"}}) {
        auto* box = find<QGroupBox>(form, name);
        const QImage painted = box->grab().toImage();
        const int column = box->width() - 5;
        const int background = qGray(painted.pixel(column, box->height() / 2));
        const int top = find<QWidget>(*box, firstControl)->y();
        int frameRow = -1;
        for (int row = 0; row < top && frameRow < 0; ++row)
            if (std::abs(qGray(painted.pixel(column, row)) - background) > 16)
                frameRow = row;
        QVERIFY2(frameRow >= 0,
                 qPrintable(QString("%1: no frame line above %2 at y %3").arg(name, firstControl).arg(top)));
        QVERIFY2(
            frameRow < top - 1,
            qPrintable(QString("%1: frame at row %2, %3 at %4").arg(name).arg(frameRow).arg(firstControl).arg(top)));
    }
    QCOMPARE(find<QWidget>(form, "edR")->geometry(), QRect(105, 16, 80, 21));
    render(*find<QGroupBox>(form, "GroupBox2"), "GroupBox2.png");
}

QTEST_MAIN(WindowBehaviourTest)
#include "tst_window_behaviour.moc"
