// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German, French and Spanish: every text of the committed
// catalogues translated, and both programs speaking German as they start in
// a German desktop, while an English or C locale keeps the design's English.

#include "platform/core/translations.h"
#include "tests/support/editorfixture.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <set>

namespace {

// The two literals are joined at compile time, so the macro has to expand to a string literal.
const QString kTranslationsDir = QStringLiteral(WHIRLAN_RESOURCES_DIR "/translations");

// One message of a catalogue, with the name of the context it stands in.
struct Entry {
    QString context;
    QString source;
    QString translation;
    // The translation's "type" attribute, empty for a finished entry.
    QString type;
};

// Reads the catalogue as a stream, in file order. `problem` is written on failure alone, so the
// caller passes it in empty. After an XML error the entries read so far are still returned, so
// `problem` has to be looked at before the list is trusted to be complete.
QList<Entry> readCatalogue(const QString& path, QString& problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return {};
    }
    QList<Entry> entries;
    // A context's name stands before its messages, so the last name read belongs to each message
    // that follows.
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Entry entry{context, {}, {}, {}};
            // Ends at the closing tag of the message, where the outer loop then carries on.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    entry.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The attribute has to be read first, because readElementText() moves the
                    // reader on to the closing tag. That call also reports an error if the
                    // translation has child elements, which ends up in `problem`.
                    entry.type = xml.attributes().value(QLatin1String("type")).toString();
                    entry.translation = xml.readElementText();
                } else {
                    // Passes over elements such as a source location. Without this the next call
                    // would meet that element's closing tag, return false and end the message
                    // before its text was read.
                    xml.skipCurrentElement();
                }
            }
            entries << entry;
        }
    }
    // The loop also stops at an error, so reaching its end does not prove that the file was read
    // whole.
    if (xml.hasError())
        problem = xml.errorString();
    return entries;
}

// The placeholders a text fills in, %1 to %99, in any order.
std::multiset<QString> placeholders(const QString& text)
{
    // A multiset ignores the order but keeps the number: "%1 of %2" matches "%2 von %1", while "%1
    // %1" does not match "%1".
    std::multiset<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The accelerators a text marks with "&" ("&&" is a plain ampersand).
int accelerators(const QString& text)
{
    QString rest = text;
    // Pairs go first, so that what is left marks a letter: "Cut && &Paste" has three ampersands
    // and counts as 1.
    rest.remove(QStringLiteral("&&"));
    return static_cast<int>(rest.count(QLatin1Char('&')));
}

// The titles keep their "&", so comparisons cover the accelerator as well as the words.
QStringList menuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles;
}

// The titles of the menu bar, and the items of each menu, that share their
// underlined letter with one before them: Alt and that letter reaches only one.
QStringList mnemonicClashes(const QWidget& window)
{
    // One group for each menu bar and one for each menu. A letter may be used again in another
    // group, since the two are not open to the same key press.
    QList<QList<QAction*>> groups;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        groups << bar->actions();
    for (const QMenu* menu : window.findChildren<QMenu*>())
        groups << menu->actions();
    QStringList clashes;
    for (const QList<QAction*>& actions : groups) {
        QMap<QString, QString> taken;
        for (const QAction* action : actions) {
            // The result is the whole shortcut, with the letter in upper case, so "&Save" and
            // "s&end" differ but "&Save" and "&send" both give Alt+S.
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                clashes << taken.value(key) + QStringLiteral(" and ") + action->text();
            // Replaces the earlier holder of the letter, so a third item with it is reported
            // against the second, not the first.
            taken.insert(key, action->text());
        }
    }
    return clashes;
}

QStringList menuItems(const QMenu& menu)
{
    QStringList items;
    // Separators carry no text and would put empty strings into the exact comparisons.
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            items << action->text();
    return items;
}

}  // namespace

// Checks the translations from two sides: the catalogue files are read as XML without any window,
// and then real windows are opened with translations installed and their texts compared.
// Translations are installed before the windows are built, because texts are looked up as a window
// sets them.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCatalogueIsComplete_data()
    {
        QTest::addColumn<QString>("file");
        // Two catalogues in three languages make six rows, so a fault is reported under the file
        // it is in.
        for (const char* catalogue : {"whirlan", "whirlan-programmer"})
            for (const char* language : {"de", "fr", "es"})
                QTest::addRow("%s_%s", catalogue, language)
                    << QStringLiteral("%1/%2_%3.ts").arg(kTranslationsDir, catalogue, language);
    }
    // Every entry translated and still in the sources (lupdate marks the ones
    // that went "vanished" or "obsolete"), its placeholders all there and its
    // accelerator kept.
    void everyCatalogueIsComplete()
    {
        QFETCH(QString, file);
        QString problem;
        const QList<Entry> entries = readCatalogue(file, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // A list without entries would pass the loop below with no fault found.
        QVERIFY(!entries.isEmpty());
        QStringList faults;
        for (const Entry& entry : entries) {
            const QString where = entry.context + QStringLiteral(": \"") + entry.source + QLatin1Char('"');
            // Each entry gets one fault at most. The type comes first, since an unfinished entry
            // is often empty as well and its type says more.
            if (!entry.type.isEmpty())
                faults << where + QStringLiteral(" is ") + entry.type;
            else if (entry.translation.isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (placeholders(entry.translation) != placeholders(entry.source))
                faults << where + QStringLiteral(" has other placeholders: ") + entry.translation;
            else if (accelerators(entry.translation) != accelerators(entry.source))
                faults << where + QStringLiteral(" has another number of accelerators: ") + entry.translation;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void editorSpeaksGerman()
    {
        QObject translations;
        QVERIFY(whirlan::platform::installTranslations(translations, "whirlan", QLocale(QLocale::German)));
        EditorFixture editor;
        QVERIFY(editor.start());

        const QStringList titles = menuTitles(*editor.window->menuBar());
        // The order and further menus do not matter here; each title has to be present with its
        // accelerator.
        for (const char* title : {"&Datei", "&Bearbeiten", "&Zeichnen", "&Foto", "&Einstellungen", "&Hilfe"})
            QVERIFY2(titles.contains(title), qPrintable(titles.join(' ')));
        const QStringList fileItems = menuItems(*editor.child<QMenu>("mnuFile"));
        for (const char* item : {"Ö&ffnen", "&Speichern", "Speichern &unter…", "&Exportieren", "&Beenden"})
            QVERIFY2(fileItems.contains(item), qPrintable(fileItems.join(' ')));
        QCOMPARE(editor.child<QPushButton>("Command4")->text(), QString("Löschen"));

        // The undo step's name is ours, the words around it Qt's own.
        QTest::mouseClick(editor.child<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(editor.child<QAction>("mnuUndo")->text(), QString("Löschen rückgängig machen"));

        // Queued before close(), which asks its question at once. The click on "Löschen" changed
        // the picture, and that is why there is a question to ask.
        editor.dialogs.unsavedAnswers.push_back(whirlan::platform::UnsavedChoice::Cancel);
        editor.window->close();
        QCOMPARE(editor.dialogs.questions,
                 QStringList{
                     "Das Bild hat ungespeicherte Änderungen.\nMöchten Sie sie vor dem Beenden speichern?"});
    }

    void loaderSpeaksGerman()
    {
        QObject translations;
        // Austrian German has no catalogue of its own, so this also shows that a regional locale
        // falls back to the plain German one.
        QVERIFY(whirlan::platform::installTranslations(translations, "whirlan-programmer",
                                                       QLocale(QLocale::German, QLocale::Austria)));
        LoaderWindowFixture loader;
        const auto* bar = loader.window.findChild<QMenuBar*>();
        QVERIFY(bar);
        QCOMPARE(menuTitles(*bar), QStringList{"&Datei"});
        // The inner parentheses keep the commas of the list from being taken as separators between
        // the macro's arguments.
        QCOMPARE(menuItems(*loader.child<QMenu>("mnuFile")),
                 (QStringList{"Datei &laden...", "&Zuletzt geöffnet", "&Beenden"}));
        QCOMPARE(loader.child<QLabel>("Label2")->text(), QString("Keine Datei gewählt"));
        QCOMPARE(loader.button("Command1")->text(), QString("Programmieren"));

        QTemporaryDir folder;
        QFile shortImage(folder.filePath("kurz.bin"));
        QVERIFY(shortImage.open(QIODevice::WriteOnly));
        // 100 of 3072 bytes leaves 2972 missing, which brings up the message expected below with
        // both its numbers filled in.
        QCOMPARE(shortImage.write(QByteArray(100, '\xff')), qint64(100));
        // Closing writes out the buffered bytes, so the loader finds all 100 in the file.
        shortImage.close();
        loader.loadFile(shortImage.fileName());
        QCOMPARE(loader.dialogs.messageTexts(),
                 QStringList{"kurz.bin enthält 100 Bytes statt der 3072 eines Speicherabbilds; die fehlenden "
                             "Bytes gelten als 0xFF (alle LEDs dunkel)."});
    }

    void menusKeepTheirLettersApart_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << QString(language);
    }
    void menusKeepTheirLettersApart()
    {
        QFETCH(QString, language);
        QObject translations;
        // English needs no catalogue, and installTranslations() would return false for it.
        if (language != "en") {
            QVERIFY(whirlan::platform::installTranslations(translations, "whirlan", QLocale(language)));
            QVERIFY(whirlan::platform::installTranslations(translations, "whirlan-programmer",
                                                           QLocale(language)));
        }
        EditorFixture editor;
        QVERIFY(editor.start());
        LoaderWindowFixture loader;
        // Both windows are gathered into one list, so a failure names the clashes of both programs
        // together.
        const QStringList clashes = mnemonicClashes(*editor.window) + mnemonicClashes(loader.window);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    }

    void englishAndCLocaleKeepTheDesign_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    void englishAndCLocaleKeepTheDesign()
    {
        QFETCH(QLocale, locale);
        QObject translations;
        // False means that no translation was installed, which is the wanted outcome for both
        // locales. The windows opened afterwards then show their source texts.
        QVERIFY(!whirlan::platform::installTranslations(translations, "whirlan", locale));
        QVERIFY(!whirlan::platform::installTranslations(translations, "whirlan-programmer", locale));
        EditorFixture editor;
        QVERIFY(editor.start());
        QVERIFY(menuTitles(*editor.window->menuBar()).contains("&File"));
        // Compared letter for letter, so any change to this caption in the window shows up here.
        QCOMPARE(editor.child<QAction>("mnuApearance")->text(), QString("&Arearance Setup"));
        LoaderWindowFixture loader;
        // The counterpart of the German text that loaderSpeaksGerman() expects in the same label.
        QCOMPARE(loader.child<QLabel>("Label2")->text(), QString("File not selected"));
    }
};

WHIRLAN_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
