#include "fakes/fake_services.h"

#include "texts/about_text.h"
#include "texts/translations.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace {

// The character format of the first fragment that holds `text`, or an
// invalid format when no fragment does.
QTextCharFormat FormatOf(const QTextDocument* document, const QString& text) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    return {};
}

// The program speaks a language ("" for English) while the object lives.
struct Language {
    explicit Language(const QString& language) { installTranslations(*qApp, language); }
    ~Language() { installTranslations(*qApp, QString()); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
};

QString BuiltInPlainText() {
    QTextDocument document;
    document.setHtml(builtInAboutText());
    return document.toPlainText();
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> set_;

    QString ReadmePath() const { return set_->programDir.path() + "/README.RTF"; }
    void Start(const QByteArray* readme) {
        set_ = std::make_unique<Harness>();
        set_->WritePlayerSettings();
        if (readme)
            set_->WriteProgramFile("README.RTF", *readme);
        set_->Create();
    }

  private slots:
    void cleanup() { set_.reset(); }

    // Before anything is read the window holds its own notes: a dated,
    // numbered list and the credits. The notes and the version line name the
    // version the build's project() gives.
    void builtInText() {
        Harness set;
        set.WritePlayerSettings();
        AboutDialog box(set.services);
        const QString html = partOf<QTextEdit>(&box, "releaseNotesView")->toHtml();
        QVERIFY(html.contains("<ol"));
        const QString text = partOf<QTextEdit>(&box, "releaseNotesView")->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Reveillo " RV_PROJECT_VERSION " ")));
        QVERIFY(text.contains("2026"));
        QVERIFY(text.contains("Credits"));
        QCOMPARE(partOf<QLabel>(&box, "versionLabel")->text(),
                 QStringLiteral("Version " RV_PROJECT_VERSION));
    }

    // A plain-text README is shown as it stands: markup characters are text.
    void plainTextReadme() {
        const QByteArray readme = "Reveillo notes\r\n<b>not bold</b> & more\r\n";
        Start(&readme);
        QVERIFY(set_->messages.shown.empty());
        const QTextDocument* document =
            partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->document();
        QCOMPARE(document->toPlainText(), QString("Reveillo notes\n<b>not bold</b> & more"));
        QVERIFY(!FormatOf(document, "not bold").font().bold());
    }

    // An RTF README is shown with its formatting and replaces the built-in text.
    void rtfReadme() {
        const QByteArray readme = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                                  "{\\b Heading}\\par Plain {\\i slanted} caf\\'e9\\par}";
        Start(&readme);
        QVERIFY(set_->messages.shown.empty());
        const QTextDocument* document =
            partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->document();
        QCOMPARE(document->toPlainText(), QString::fromUtf8("Heading\nPlain slanted café"));
        QVERIFY(FormatOf(document, "Heading").font().bold());
        QVERIFY(!FormatOf(document, "Heading").font().italic());
        QVERIFY(FormatOf(document, "slanted").font().italic());
        QVERIFY(!FormatOf(document, "Plain").font().bold());
    }

    // The notes that ship with the program, all three beside it, read as rich
    // text in the language spoken: bold headings, the settings file where it
    // lives, what a ringing alarm offers.
    void shippedReadme_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("offers");
        QTest::newRow("English") << ""
                                 << "Picking a player"
                                 << QStringList{"More alarms.", "Snooze", "notification",
                                                "Waking the computer."};
        QTest::newRow("German") << "de"
                                << "Einen Player wählen"
                                << QStringList{"Weitere Wecker.", "Schlummern", "Benachrichtigung",
                                               "Den Computer aufwecken."};
        QTest::newRow("French") << "fr"
                                << "Choisir un lecteur"
                                << QStringList{"Autres réveils.", "Répéter", "notification",
                                               "Réveiller l’ordinateur."};
    }
    void shippedReadme() {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        QFETCH(QStringList, offers);
        const Language spoken(language);
        set_ = std::make_unique<Harness>();
        set_->WritePlayerSettings();
        for (const char* name : {"README.RTF", "README.de.RTF", "README.fr.RTF"})
            QVERIFY(QFile::copy(QStringLiteral(RV_SOURCE_DIR "/") + name,
                                set_->programDir.filePath(name)));
        set_->Create();
        QVERIFY(set_->messages.shown.empty());
        const QTextDocument* document =
            partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->document();
        const QString text = document->toPlainText();
        QVERIFY(!text.contains("\\rtf"));
        QVERIFY2(FormatOf(document, heading).font().bold(), qPrintable(text.left(300)));
        QVERIFY(text.contains("~/.config/reveillo/REVEILLO.INI"));
        for (const QString& offer : offers)
            QVERIFY2(text.contains(offer), qPrintable(offer));
        QVERIFY(text != BuiltInPlainText());
    }

    // German and French have notes of their own beside README.RTF; a language
    // without its file reads README.RTF.
    void notesInTheLanguageSpoken_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shown");
        const QStringList all{"README.RTF", "README.de.RTF", "README.fr.RTF"};
        QTest::newRow("English") << "" << all << "Notes README.RTF";
        QTest::newRow("German") << "de" << all << "Notes README.de.RTF";
        QTest::newRow("French") << "fr" << all << "Notes README.fr.RTF";
        QTest::newRow("French without its notes")
            << "fr" << QStringList{"README.RTF", "README.de.RTF"} << "Notes README.RTF";
    }
    void notesInTheLanguageSpoken() {
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        QFETCH(QString, shown);
        const Language spoken(language);
        set_ = std::make_unique<Harness>();
        set_->WritePlayerSettings();
        for (const QString& file : files)
            set_->WriteProgramFile(file, "{\\rtf1 Notes " + file.toUtf8() + "}");
        set_->Create();
        QVERIFY(set_->messages.shown.empty());
        QCOMPARE(partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->toPlainText(), shown);
    }

    // No README at all: the window says where it looked, above its own text.
    void missingReadme() {
        set_ = std::make_unique<Harness>();
        set_->WritePlayerSettings();
        set_->Create();
        QVERIFY(set_->messages.shown.empty());
        const QString text = partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->toPlainText();
        QVERIFY2(text.startsWith("The release notes were not found at " + ReadmePath() + "."),
                 qPrintable(text));
        QVERIFY(text.endsWith(BuiltInPlainText()));
    }

    // The picture is decoded on the first show, not at start-up.
    void pictureAppearsWhenShown() {
        Start(nullptr);
        auto* picture = partOf<QLabel>(aboutDialog(), "backgroundImage");
        QVERIFY(picture->pixmap().isNull());
        partOf<QPushButton>(mainWindow(), "aboutButton")->click();
        QVERIFY(aboutDialog()->isVisible());
        QCOMPARE(picture->pixmap().size(), picture->size());
    }

    // A README that cannot be read: one error naming the full path, and the
    // built-in text stays.
    void unreadableReadme() {
        set_ = std::make_unique<Harness>();
        set_->WritePlayerSettings();
        QVERIFY(QDir(set_->programDir.path()).mkdir("README.RTF"));
        set_->Create();
        aboutDialog(); // the notes are read with the window, after the main window's first frame
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        const ShownMessage& error = set_->messages.shown.front();
        QCOMPARE(error.caption, QStringLiteral("Reveillo v" RV_PROJECT_VERSION));
        QCOMPARE(error.text, "Cannot open file " + ReadmePath() + ".");
        QCOMPARE(error.flags, unsigned(MbIconStop | MbOk));
        QCOMPARE(partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->toPlainText(),
                 BuiltInPlainText());
        QVERIFY(mainWindow()->isVisible()); // start-up went on
    }

    // Enter hides the window through OK, from the text box as from the
    // button; the main window stays enabled throughout.
    void enterHides_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the text") << "releaseNotesView" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter in the text") << "releaseNotesView" << int(Qt::Key_Enter);
        QTest::newRow("Return on OK") << "okButton" << int(Qt::Key_Return);
    }
    void enterHides() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        const QByteArray readme = "Notes";
        Start(&readme);
        QTest::mouseClick(partOf<QPushButton>(mainWindow(), "aboutButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(aboutDialog()));
        QVERIFY(mainWindow()->isEnabled());
        auto* target = aboutDialog()->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(!aboutDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        QCOMPARE(partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->toPlainText(),
                 QString("Notes")); // Enter typed nothing
    }

    // OK and the close box hide the window; INFO shows the same window again.
    void leaveAndReturn_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void leaveAndReturn() {
        QFETCH(bool, closeBox);
        const QByteArray readme = "Notes";
        Start(&readme);
        AboutDialog* const window = aboutDialog();
        mainWindow()->onAboutClicked();
        QVERIFY(aboutDialog()->isVisible());
        if (closeBox)
            aboutDialog()->close();
        else
            QTest::mouseClick(partOf<QPushButton>(aboutDialog(), "okButton"), Qt::LeftButton);
        QVERIFY(!aboutDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        mainWindow()->onAboutClicked();
        QVERIFY(aboutDialog()->isVisible());
        QCOMPARE(aboutDialog(), window);
        QCOMPARE(partOf<QTextEdit>(aboutDialog(), "releaseNotesView")->toPlainText(),
                 QString("Notes"));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
