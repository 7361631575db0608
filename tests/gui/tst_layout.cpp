// Every control of the three windows: present by name with its kind and text, inside its container, not
// overlapping a sibling, in tab order, with the fonts and settings that matter to the user.

#include "gui_fixture.h"

#include "gui/widget_table.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QProgressBar>
#include <QSet>
#include <QTest>

#include <vector>

namespace {

struct Expected {
    const char* name;
    const char* className;
    QString text;
};

const std::vector<Expected> mainWindowControls = {
    {"GroupBox1", "QGroupBox", "   Простые числа  ( метод Рабина-Миллера )    "},
    {"Button1", "QPushButton", "Искать простые числа в диапазоне от Min до Max"},
    {"edMin", "QLineEdit", "100000000"},
    {"Memo1", "QPlainTextEdit", ""},
    {"btnFullTest", "QPushButton", "Полная проверка числа"},
    {"btnTest2", "QPushButton", "Полная проверка быстро"},
    {"BitBtn1", "QPushButton", ""},
    {"Label1", "QLabel", "Min = "},
    {"Label2", "QLabel", "Max = "},
    {"Label4", "QLabel", "Max < 8000000000000000000, большие числа ищет медленно !"},
    {"Shape1", "QFrame", ""},
    {"edMax", "QLineEdit", "100000100"},
    {"edCislo", "QLineEdit", "1000000300"},
    {"btnSolve", "QPushButton", "Найти секретный ключ"},
    {"btnStep", "QPushButton", "RSA (1 блок вручную-без файлов)"},
    {"GroupBox2", "QGroupBox", "  Параметры шифрования  "},
    {"edR", "QLineEdit", ""},
    {"edS", "QLineEdit", ""},
    {"edX", "QLineEdit", ""},
    {"btnRead", "QPushButton", "Прочесть"},
    {"btnWrite", "QPushButton", "Записать"},
    {"Label6", "QLabel", "R = P * Q"},
    {"Label7", "QLabel", "S - откр ключ"},
    {"Label8", "QLabel", "X - секр ключ"},
    {"btnSaveShifr", "QPushButton", "Зашифровать и сохранить в файле"},
    {"ProgressBar1", "QProgressBar", ""},
    {"btnDecode", "QPushButton", "Расшифровать и сохранить в файле"},
    {"Memo2", "QPlainTextEdit", "help"},
};

const std::vector<Expected> powerDialogControls = {
    {"Label4", "QLabel", "X ="},
    {"Edit1", "QLineEdit", "1"},
    {"Label3", "QLabel", "N ="},
    {"Edit2", "QLineEdit", "1"},
    {"Label2", "QLabel", "М = "},
    {"Edit3", "QLineEdit", "1"},
    {"Label1", "QLabel", "Результат:"},
    {"Label5", "QLabel", "***"},
    {"BitBtn3", "QPushButton", "Очистить окна"},
    {"BitBtn1", "QPushButton", "Вычислить"},
    {"BitBtn2", "QPushButton", "Выход"},
};

const std::vector<Expected> equationDialogControls = {
    {"Edit1", "QLineEdit", "1"},         {"Edit2", "QLineEdit", "1"}, {"BitBtn1", "QPushButton", "Вычислить"},
    {"BitBtn2", "QPushButton", "Выход"}, {"Edit3", "QLineEdit", "1"}, {"Label1", "QLabel", "A =:"},
    {"Label2", "QLabel", "M ="},         {"Label3", "QLabel", "X ="}, {"Label4", "QLabel", "  "},
};

QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    return {};
}

// What the user sees of a control: a label only as far as its caption's ink reaches.
QRect visibleRect(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->wordWrap()) {
        const QFontMetrics metrics(label->font());
        const int inkWidth = metrics.horizontalAdvance(label->text().trimmed());
        return {label->pos(), QSize(inkWidth, std::min(metrics.height(), label->height()))};
    }
    return widget->geometry();
}

// The area that holds a window's controls: the main window's lies below its menu bar.
QWidget* window(GuiFixture& fixture, const QString& name)
{
    if (name == "Form1")
        return fixture.form1().centralWidget();
    if (name == "stepen")
        return &fixture.power();
    return &fixture.equation();
}

const std::vector<Expected>& expectedControls(const QString& window)
{
    if (window == "Form1")
        return mainWindowControls;
    if (window == "stepen")
        return powerDialogControls;
    return equationDialogControls;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void windows_data();
    void windows();
    void controls_data() { windows_data(); }
    void controls();
    void placement_data() { windows_data(); }
    void placement();
    void tabOrder_data();
    void tabOrder();
    void settings();
    void numberFieldsAreMonospaced();
    void menuBarSitsAboveTheClientArea();
    void renderForReview();
};

void LayoutTest::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main") << "Form1" << QSize(562, 327)
                          << "   R  S  A .  Шифрует блоки 3б, расшифровывает - 4б   ( $FFFFFFFF > R > $FFFFFF )";
    QTest::newRow("power") << "stepen" << QSize(681, 162) << "Вычисляю: X^N ( mod M )";
    QTest::newRow("equation") << "uravnen1" << QSize(585, 110) << "Решаем уравнение  A*X = 1 ( Mod M )";
}

void LayoutTest::windows()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientSize);
    QFETCH(QString, caption);
    GuiFixture fixture;
    const QWidget* client = ::window(fixture, window);
    const QWidget* shown = client->window();
    QCOMPARE(shown->objectName(), window);
    QCOMPARE(client->size(), clientSize);
    QCOMPARE(shown->minimumSize(), shown->size()); // never smaller; only the power dialog may not grow (maximise)
    QCOMPARE(shown->maximumSize(), window == "stepen" ? shown->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(shown->windowTitle(), caption);
    QCOMPARE(shown->isVisible(), false); // nothing is shown before the message loop starts
}

void LayoutTest::controls()
{
    QFETCH(QString, window);
    GuiFixture fixture;
    const QWidget* shown = ::window(fixture, window);
    QSet<QString> expectedNames;
    for (const Expected& expected : expectedControls(window)) {
        const auto* control = find<QWidget>(*shown, expected.name);
        QVERIFY2(control, expected.name);
        QVERIFY2(control->inherits(expected.className), expected.name);
        QCOMPARE(shownText(control), expected.text);
        expectedNames.insert(QString::fromLatin1(expected.name));
    }
    for (const QWidget* child : shown->findChildren<QWidget*>(Qt::FindChildrenRecursively))
        if (child->parentWidget() == shown || qobject_cast<const QGroupBox*>(child->parentWidget()))
            QVERIFY2(expectedNames.contains(child->objectName()), qPrintable(child->objectName()));
}

void LayoutTest::placement()
{
    QFETCH(QString, window);
    GuiFixture fixture;
    QWidget* shown = ::window(fixture, window);
    shown->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
    fixture.form1().show(); // the main window's edits take their active height
    // By design these two edits lie over the group box they are not part of.
    const QSet<QString> allowedOverlaps = {"edMax|GroupBox1", "edCislo|GroupBox1"};
    std::vector<QWidget*> containers = {shown};
    for (auto* box : shown->findChildren<QGroupBox*>())
        containers.push_back(box);
    for (QWidget* container : containers) {
        std::vector<QWidget*> siblings;
        for (QObject* object : container->children())
            if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->objectName().isEmpty())
                siblings.push_back(widget);
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            const QString name = siblings[i]->objectName();
            QVERIFY2(container->rect().contains(siblings[i]->geometry()), qPrintable(name + " leaves its container"));
            if (auto* label = qobject_cast<QLabel*>(siblings[i]); label && !label->wordWrap())
                QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(name + " clips its caption"));
            for (std::size_t j = i + 1; j < siblings.size(); ++j) {
                const QString pair = name + "|" + siblings[j]->objectName();
                const QString reversed = siblings[j]->objectName() + "|" + name;
                if (allowedOverlaps.contains(pair) || allowedOverlaps.contains(reversed))
                    continue;
                QVERIFY2(!visibleRect(siblings[i]).intersects(visibleRect(siblings[j])), qPrintable(pair + " overlap"));
            }
        }
    }
}

void LayoutTest::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main") << "Form1"
                          << QStringList{"Button1", "edMin",   "Memo1",    "btnFullTest",  "btnTest2",  "BitBtn1",
                                         "edMax",   "edCislo", "btnSolve", "btnStep",      "edR",       "edS",
                                         "edX",     "btnRead", "btnWrite", "btnSaveShifr", "btnDecode", "Memo2"};
    QTest::newRow("power") << "stepen" << QStringList{"Edit2", "Edit3", "BitBtn1", "BitBtn2", "Edit1", "BitBtn3"};
    QTest::newRow("equation") << "uravnen1" << QStringList{"Edit1", "Edit2", "BitBtn1", "BitBtn2", "Edit3"};
}

void LayoutTest::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    GuiFixture fixture;
    QWidget* shown = ::window(fixture, window);
    // One more than the order, so that a control left out of it shows.
    QCOMPARE(::tabOrder(*shown, qPrintable(order.constFirst()), order.size() + 1), order);
}

void LayoutTest::settings()
{
    GuiFixture fixture;
    const TForm1& main = fixture.form1();
    // The secret exponent shows as asterisks, whatever the style's own password character is.
    type(main, "edX", "1475213633");
    type(main, "edR", "4292870399");
    QCOMPARE(find<QLineEdit>(main, "edX")->displayText(), "**********");
    QCOMPARE(find<QLineEdit>(main, "edR")->displayText(), "4292870399");
    QVERIFY(!find<QPushButton>(main, "BitBtn1")->icon().isNull()); // its picture, and no caption
    for (const char* name : {"Button1", "btnFullTest", "btnTest2", "btnSolve", "btnStep", "btnSaveShifr"})
        QVERIFY2(!find<QPushButton>(main, name)->isDefault(), name); // Enter triggers nothing
    const auto* progress = find<QProgressBar>(main, "ProgressBar1");
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);
    QCOMPARE(progress->value(), 0);
    for (const char* memo : {"Memo1", "Memo2"})
        QCOMPARE(find<QPlainTextEdit>(main, memo)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!find<QPlainTextEdit>(main, "Memo2")->isReadOnly());

    QVERIFY(find<QPushButton>(fixture.power(), "BitBtn1")->isDefault());
    QVERIFY(find<QLabel>(fixture.power(), "Label5")->wordWrap());
    QCOMPARE(find<QLabel>(fixture.power(), "Label5")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    QVERIFY(find<QPushButton>(fixture.equation(), "BitBtn1")->isDefault());
    QVERIFY(find<QLineEdit>(fixture.equation(), "Edit3")->isReadOnly());
    const auto* status = find<QLabel>(fixture.equation(), "Label4");
    QVERIFY(status->font().bold());
    QCOMPARE(status->font().pixelSize(), 16);
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void LayoutTest::numberFieldsAreMonospaced()
{
    GuiFixture fixture;
    const auto check = [](const QWidget& window, const char* name, int pixelSize) {
        const QWidget* control = find<QWidget>(window, name);
        QVERIFY2(QFontInfo(control->font()).fixedPitch(), name);
        QCOMPARE(control->font().pixelSize(), pixelSize);
    };
    for (const char* name : {"edMin", "edMax", "edCislo", "Memo1"})
        check(fixture.form1(), name, 13);
    check(fixture.form1(), "Memo2", 12);
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Label5"})
        check(fixture.power(), name, 13);
    for (const char* name : {"Edit1", "Edit2", "Edit3"})
        check(fixture.equation(), name, 13);
}

// The menu bar takes its own strip at the top: the window grows by its height, and every control stays where the
// client area puts it.
void LayoutTest::menuBarSitsAboveTheClientArea()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QWidget* bar = form.menuBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->height() > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, 562, bar->height()));
    QCOMPARE(form.centralWidget()->geometry(), QRect(0, bar->height(), 562, 327));
    QCOMPARE(form.size(), QSize(562, 327 + bar->height()));
    struct Placed {
        const char* name;
        QRect clientRect;
    };
    const Placed placed[] = {
        {"GroupBox1", {4, 4, 357, 185}},        {"Button1", {4 + 48, 4 + 68, 301, 21}},
        {"Memo2", {4, 192, 357, 133}},          {"btnSaveShifr", {364, 8, 197, 33}},
        {"ProgressBar1", {364, 48, 197, 29}},   {"GroupBox2", {364, 204, 197, 121}},
        {"edR", {364 + 105, 204 + 16, 80, 21}},
    };
    for (const Placed& control : placed) {
        const auto* widget = find<QWidget>(form, control.name);
        const QRect inClient(widget->mapTo(form.centralWidget(), QPoint(0, 0)), widget->size());
        QCOMPARE(inClient, control.clientRect);
        QCOMPARE(widget->mapTo(&form, QPoint(0, 0)), control.clientRect.topLeft() + QPoint(0, bar->height()));
    }
}

void LayoutTest::renderForReview()
{
    GuiFixture fixture(QByteArray("Подсказка: выберите P и Q.\r\nВторая строка.\r\n"));
    for (QWidget* window : std::initializer_list<QWidget*>{&fixture.form1(), &fixture.equation(), &fixture.power()}) {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        render(*window, window->objectName() + ".png");
        window->hide();
    }
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
