#include "gui/help_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

void writeHelp(const QTemporaryDir& folder, const QByteArray& bytes)
{
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Helpik.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

} // namespace

class HelpLookupTest : public QObject {
    Q_OBJECT
private slots:
    void firstFolderWithTheFileWins_data();
    void firstFolderWithTheFileWins();
    void unreadableWorkingCopyIsReportedNotSkipped();
    void foldersAreWorkingThenInstalledData();
};

void HelpLookupTest::firstFolderWithTheFileWins_data()
{
    QTest::addColumn<bool>("inWorking");
    QTest::addColumn<bool>("inData");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("working folder over data folder") << true << true << QStringList{"working"};
    QTest::newRow("data folder when the working folder has none") << false << true << QStringList{"data"};
    QTest::newRow("working folder alone") << true << false << QStringList{"working"};
}

void HelpLookupTest::firstFolderWithTheFileWins()
{
    QFETCH(bool, inWorking);
    QFETCH(bool, inData);
    QFETCH(QStringList, lines);
    QTemporaryDir working;
    QTemporaryDir data;
    if (inWorking)
        writeHelp(working, "working\n");
    if (inData)
        writeHelp(data, "data\n");
    const std::optional<QStringList> found = loadHelpFrom({working.path(), data.path()}, QStringLiteral("Helpik.txt"));
    QVERIFY(found);
    QCOMPARE(*found, lines);
}

void HelpLookupTest::unreadableWorkingCopyIsReportedNotSkipped()
{
    QTemporaryDir working;
    QTemporaryDir data;
    QVERIFY(QDir(working.path()).mkdir(QStringLiteral("Helpik.txt")));
    writeHelp(data, "data\n");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             loadHelpFrom({working.path(), data.path()}, QStringLiteral("Helpik.txt")));
    QTemporaryDir empty;
    QVERIFY(!loadHelpFrom({empty.path(), empty.path()}, QStringLiteral("Helpik.txt")));
}

void HelpLookupTest::foldersAreWorkingThenInstalledData()
{
    const QStringList folders = helpFolders();
    QCOMPARE(folders.size(), 2);
    QCOMPARE(folders.at(0), QDir::currentPath());
    QDir binParent(QCoreApplication::applicationDirPath());
    QVERIFY(binParent.cdUp());
    QCOMPARE(folders.at(1), QDir::cleanPath(binParent.filePath(QStringLiteral("share/rsadesk"))));
}

QTEST_GUILESS_MAIN(HelpLookupTest)
#include "tst_help_lookup.moc"
