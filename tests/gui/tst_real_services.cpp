// The real modal services, shown offscreen and answered from timers, under a locale other than the windows' own: a
// question that replaces something answers "Нет" to Enter, in the windows' own questions and in a save dialog's, and
// the file dialogs give sizes and dates in Russian.

#include "gui_fixture.h"

#include "gui/startup.h"
#include "gui/ui_services.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

template <class Modal>
Modal* shownModal()
{
    return qobject_cast<Modal*>(QApplication::activeModalWidget());
}

// Runs `answer` on the next modal window of that kind to be shown.
template <class Modal>
void whenShown(const std::function<void(Modal&)>& answer)
{
    QTimer::singleShot(0, [answer]() {
        Modal* modal = nullptr;
        if (QTest::qWaitFor([&]() { return (modal = shownModal<Modal>()) != nullptr; }))
            answer(*modal);
    });
}

void writeFile(const QString& path, qsizetype size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, 'x')) != size)
        qFatal("cannot write %s", qPrintable(path));
}

// The text a file dialog's list shows for the file in that column, once the list has read the folder.
QString shownFor(const QFileDialog& dialog, const QString& fileName, int column)
{
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QAbstractItemModel* model = view->model();
    QString text;
    const bool listed = QTest::qWaitFor([&]() {
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            if (model->index(row, 0, view->rootIndex()).data().toString() == fileName)
                text = model->index(row, column, view->rootIndex()).data().toString();
        return !text.isEmpty();
    });
    return listed ? text : QString();
}

} // namespace

class RealServicesTest : public QObject {
    Q_OBJECT

private slots:
    // As the program starts: Qt's translations, the style with its icons made when drawn, the windows' font.
    void initTestCase()
    {
        nameApplication(*qApp);
        prepareWindows();
    }

    void replaceQuestionAnswersNoToEnter_data();
    void replaceQuestionAnswersNoToEnter();
    void saveDialogAsksBeforeReplacingAndEnterKeepsTheFile();
    void fileDialogShowsSizesAndDatesInRussian();
    void standardIconsMadeWhenDrawnStillDraw();
};

void RealServicesTest::replaceQuestionAnswersNoToEnter_data()
{
    QTest::addColumn<bool>("yesClicked");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter") << false << false;
    QTest::newRow("Да clicked") << true << true;
}

void RealServicesTest::replaceQuestionAnswersNoToEnter()
{
    QFETCH(bool, yesClicked);
    QFETCH(bool, answer);
    QtUiServices services;
    bool defaultIsNo = false;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        defaultIsNo = box.defaultButton() == box.button(QMessageBox::No);
        if (yesClicked)
            box.button(QMessageBox::Yes)->click();
        else
            QTest::keyClick(&box, Qt::Key_Return);
    });
    QCOMPARE(services.confirm(nullptr, QStringLiteral("Файл «Keys.txt» уже существует. Заменить его?")), answer);
    QVERIFY(defaultIsNo);
}

// The save dialog's own question: Enter keeps the file and leaves the dialog open for another name.
void RealServicesTest::saveDialogAsksBeforeReplacingAndEnterKeepsTheFile()
{
    const QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("cipher.bin"));
    writeFile(existing, 12);
    QtUiServices services;
    FileDialogState state;
    state.kind = FileDialogState::Kind::Save;
    state.title = QStringLiteral("Определите имя файла для шифрованных данных");
    state.directory = folder.path();
    QString question;
    bool defaultIsNo = false;
    bool dialogStillOpen = false;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("cipher.bin"));
        whenShown<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            defaultIsNo = box.defaultButton() == box.button(QMessageBox::No);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QMetaObject::invokeMethod(&dialog, "accept");
        dialogStillOpen = dialog.isVisible();
        dialog.reject();
    });
    QCOMPARE(services.saveFileName(nullptr, state), std::nullopt);
    QVERIFY2(question.contains(QStringLiteral("cipher.bin")), qPrintable(question));
    QVERIFY(defaultIsNo);
    QVERIFY(dialogStillOpen);
    QCOMPARE(QFile(existing).size(), 12);
}

void RealServicesTest::fileDialogShowsSizesAndDatesInRussian()
{
    const QTemporaryDir folder;
    writeFile(QDir(folder.path()).filePath(QStringLiteral("small.bin")), 163);
    writeFile(QDir(folder.path()).filePath(QStringLiteral("big.bin")), 1536);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QtUiServices services;
    FileDialogState state;
    state.directory = folder.path();
    QString small;
    QString big;
    QString date;
    QString folderDate;
    int sizeWidth = 0;
    int longestSizeWidth = 0;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setViewMode(QFileDialog::Detail);
        small = shownFor(dialog, QStringLiteral("small.bin"), 1);
        big = shownFor(dialog, QStringLiteral("big.bin"), 1);
        date = shownFor(dialog, QStringLiteral("big.bin"), 3);
        folderDate = shownFor(dialog, QStringLiteral("sub"), 3);
        const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        sizeWidth = list->columnWidth(1);
        longestSizeWidth = list->fontMetrics().horizontalAdvance(QStringLiteral("1023,99 МиБ"));
        dialog.resize(640, 320);
        render(dialog, QStringLiteral("file_dialog.png"));
        dialog.reject();
    });
    QCOMPARE(services.openFileName(nullptr, state), std::nullopt);
    QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
    QCOMPARE(small, QStringLiteral("163 байта"));
    QCOMPARE(big, QStringLiteral("1,50 КиБ"));
    const QRegularExpression russianDate(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
    QVERIFY2(russianDate.match(date).hasMatch(), qPrintable(date));
    QVERIFY2(russianDate.match(folderDate).hasMatch(), qPrintable(folderDate));
    QVERIFY2(sizeWidth > longestSizeWidth, qPrintable(QString::number(sizeWidth)));
}

// The style makes its standard icons at their first drawing: they are still the style's, at every size asked for.
void RealServicesTest::standardIconsMadeWhenDrawnStillDraw()
{
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    for (const QStyle::StandardPixmap standard :
         {QStyle::SP_MessageBoxQuestion, QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_DirHomeIcon}) {
        const QIcon icon = QApplication::style()->standardIcon(standard);
        QVERIFY(!icon.isNull());
        const QImage drawn = icon.pixmap(QSize(32, 32)).toImage();
        const QImage expected = style->baseStyle()->standardIcon(standard).pixmap(32).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.size(), expected.size());
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }
}

int main(int argc, char** argv)
{
    // A locale other than the windows' own, whatever the machine's: the file dialogs must not speak it.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication application(argc, argv);
    RealServicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_real_services.moc"
