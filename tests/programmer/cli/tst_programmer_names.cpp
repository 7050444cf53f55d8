// SPDX-License-Identifier: GPL-3.0-or-later
// The loader's command line as typed, with file names in any script: they
// reach the program whole (on Windows through the wide command line, where
// the ANSI code page has no letters for them) and come back in UTF-8.

#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QProcess>
#include <QTemporaryDir>

class ProgrammerNamesTest : public QObject {
    Q_OBJECT
private slots:
    // A memory image of the wrong length is warned about by name before the
    // port opens; the port here is missing, so the run then fails.
    void namesInAnyScriptArrive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Cyrillic") << QString::fromUtf8("картинка ü.bin");
        QTest::newRow("Japanese") << QString::fromUtf8("写真.bin");
    }
    void namesInAnyScriptArrive()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath(name), QByteArray(100, '\x01')));
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(PROGRAMMER_PATH), {"--port", "./nosuch", "--verify", name});
        QVERIFY(process.waitForFinished(60000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.startsWith("whirlan-programmer: " + name + ": warning: 100 bytes, not the 3072"),
                 qPrintable(errors));
        QCOMPARE(process.exitCode(), 1);
    }
};

WHIRLAN_TEST_MAIN(ProgrammerNamesTest)
#include "tst_programmer_names.moc"
