// Reveillo in German and French: every text a window shows is translated (against the
// finished entries of translations/*.ts), no label, button, box or column header clips
// its text, and no window gives one access key to two controls.
// Also which language the user's language list chooses.
#include "fakes/fake_services.h"

#include "texts/problem_text.h"
#include "texts/translations.h"
#include "widgets/file_dialog.h"
#include "windows/alarm_dialog.h"
#include "windows/alarm_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// An English text of the .ts file with a finished translation that differs from it, as a
// pattern whose placeholders (%1, %n) stand for any text.
struct Translated {
    QString source;
    QRegularExpression english;
    QRegularExpression translation;
};

QRegularExpression wholeTextPattern(const QString& text) {
    QString pattern = QRegularExpression::escape(text);
    // escape() leaves a backslash before the per cent sign of each placeholder.
    pattern.replace(QRegularExpression(QStringLiteral(R"(\\%(\d|n))")), QStringLiteral("(.|\\n)*"));
    return QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"));
}

std::vector<Translated> finishedTranslations(const QString& language) {
    QFile file(QStringLiteral(RV_SOURCE_DIR "/translations/reveillo_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    std::vector<Translated> entries;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A numerus entry's forms are read as one text; its first form stands for it.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && translation != source && !translation.isEmpty())
                entries.push_back({source, wholeTextPattern(source),
                                   wholeTextPattern(translation.section('\n', 0, 0))});
        }
    }
    return entries;
}

// What the window shows or tells a screen reader, each text with where it was found.
QList<QPair<QString, QString>> shownTexts(QWidget* window) {
    QList<QPair<QString, QString>> texts{{window->windowTitle(), "window title"}};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString where = w->objectName();
        texts << qMakePair(w->accessibleName(), where + " accessible name")
              << qMakePair(w->accessibleDescription(), where + " accessible description")
              << qMakePair(w->toolTip(), where + " tool tip");
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << qMakePair(label->text(), where);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << qMakePair(button->text(), where);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << qMakePair(box->title(), where);
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            texts << qMakePair(spin->suffix(), where + " suffix")
                  << qMakePair(spin->specialValueText(), where + " special value");
    }
    return texts;
}

// The text whose "&" marks a control's access key: a button's, a group box's title, or a
// label's that hands the key to its buddy.
QString accessKeyText(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr)
        return label->text();
    return {};
}

QString plainText(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The width a control needs for its text, or 0 when its own size hint says no more than
// that (a push button's hint adds the style's preferred minimum width).
int neededWidth(QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return metrics.horizontalAdvance(plainText(button->text())) + icon +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    }
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return metrics.horizontalAdvance(box->title()) + 16;
    return w->sizeHint().width();
}

// Where the control's text is cut off, or an empty text when it fits.
QString clipping(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        if (!label->parentWidget()->rect().contains(label->geometry()))
            return QStringLiteral("reaches out of its parent");
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            return height > label->height()
                       ? QStringLiteral("needs height %1, has %2").arg(height).arg(label->height())
                       : QString();
        }
        const QSize hint = label->sizeHint();
        return hint.width() > label->width() || hint.height() > label->height()
                   ? QStringLiteral("needs %1x%2, has %3x%4")
                         .arg(hint.width())
                         .arg(hint.height())
                         .arg(label->width())
                         .arg(label->height())
                   : QString();
    }
    if (auto* header = qobject_cast<QHeaderView*>(w)) {
        QStringList cut;
        for (int section = 0; section < header->count(); ++section)
            if (header->sectionSizeHint(section) > header->sectionSize(section))
                cut << QStringLiteral("section %1 needs %2, has %3")
                           .arg(section)
                           .arg(header->sectionSizeHint(section))
                           .arg(header->sectionSize(section));
        return cut.join(QStringLiteral(", "));
    }
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) {
        const int width = neededWidth(w);
        return width > w->width()
                   ? QStringLiteral("needs width %1, has %2").arg(width).arg(w->width())
                   : QString();
    }
    return {};
}

// The program's windows with German or French loaded before they are made, a Monday
// alarm set and a test alarm ringing.
struct TranslatedWindows : Harness {
    QTemporaryDir music;
    FileDialog playlistDialog;
    std::unique_ptr<AlarmDialog> alarmDialog;

    explicit TranslatedWindows(const QString& language) {
        installTranslations(*qApp, language);
        QFile song(music.filePath("wake up.mp3"));
        song.open(QIODevice::WriteOnly);
        WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                         "[Alarms Enabled]\r\nMondayEnabled=1\r\n"
                                         "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n"
                                         "[Playlists]\r\nMondayPlaylist=" +
                                             song.fileName().toUtf8() + "\r\n");
        WriteReadme();
        Create();
        mainWindow()->show();
        partOf<QPushButton>(setupDialog(), "testAlarmButton")->click();
    }
    ~TranslatedWindows() { installTranslations(*qApp, QString()); }

    QWidget* window(const QString& name) {
        if (name == "main window")
            return mainWindow();
        if (name == "setup window")
            return setupDialog();
        if (name == "setup window, no player") {
            partOf<QLineEdit>(setupDialog(), "playerPathEdit")->clear();
            setupDialog()->showPlayerNote(noPlayerText());
            return setupDialog();
        }
        if (name == "tag editor")
            return tagEditor();
        if (name == "about window")
            return aboutDialog();
        if (name == "alarm dialog") {
            alarmDialog =
                std::make_unique<AlarmDialog>(playlistDialog, dialogs, clock, setupDialog());
            // A once-alarm of the day before: the line that says it has passed shows too.
            alarmDialog->setAlarm(
                Alarm{true, "Gym", 6, 30, 0x2A, CalendarDate{2026, 12, 13}, "/m/gym.m3u"});
            return alarmDialog.get();
        }
        return findWindow<AlarmWindow>();
    }
};

const QStringList kWindows{"main window", "setup window", "setup window, no player",
                           "tag editor",  "about window", "alarm window",
                           "alarm dialog"};

// A row for each window in each language: English, German, French.
void addWindowRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : {"en", "de", "fr"})
        for (const QString& window : kWindows)
            QTest::newRow(qPrintable(QString("%1 %2").arg(language, window)))
                << QString(language) << window;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
  private slots:
    void windowsInLanguage_data() { addWindowRows(); }

    void windowsInLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        TranslatedWindows windows(language == "en" ? QString() : language);
        QWidget* shown = windows.window(window);
        QVERIFY(shown != nullptr);
        // The English rows check the layout alone: it has to hold the texts as written too.
        const bool english = language == "en";
        const std::vector<Translated> translated =
            finishedTranslations(english ? QStringLiteral("de") : language);
        QVERIFY(translated.size() > 100);

        QStringList untranslated;
        for (const auto& [text, where] : shownTexts(shown)) {
            for (const Translated& entry : translated)
                if (!english && !text.isEmpty() && entry.english.match(text).hasMatch() &&
                    !entry.translation.match(text).hasMatch())
                    untranslated << where + ": \"" + text + "\" (\"" + entry.source + "\")";
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));

        QStringList clipped;
        for (QWidget* w : shown->findChildren<QWidget*>())
            if (w->isVisibleTo(shown))
                if (const QString how = clipping(w); !how.isEmpty())
                    clipped << w->objectName() + " \"" + plainText(w->property("text").toString()) +
                                   "\": " + how;
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void accessKeys_data() { addWindowRows(); }
    // No window gives one Alt+letter to two controls, and every button of the main
    // window has one, in each language.
    void accessKeys() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        TranslatedWindows windows(language == "en" ? QString() : language);
        QWidget* shown = windows.window(window);
        QMap<QString, QString> owners;
        QStringList faults;
        for (QWidget* w : shown->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(shown))
                continue;
            const QString text = accessKeyText(w);
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty() && window == "main window" && qobject_cast<QAbstractButton*>(w))
                faults << w->objectName() + " \"" + text + "\" has no access key";
            if (key.isEmpty())
                continue;
            if (owners.contains(key))
                faults << key + " for " + owners[key] + " and " + w->objectName();
            owners[key] = w->objectName();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (window == "main window")
            QVERIFY2(owners.size() >= 12, qPrintable(QStringList(owners.keys()).join(' ')));
    }

    // The shown texts of the German windows: the day names and a formatted line.
    void germanDayNamesAndLines() {
        TranslatedWindows windows("de");
        QCOMPARE(partOf<QLabel>(mainWindow(), "nextAlarmLabel")->text(),
                 QString("Nächster Wecker: Montag 07:00"));
        QCOMPARE(partOf<QCheckBox>(setupDialog(), "tuesdayCheck")->text(), QString("Dienstag"));
        QCOMPARE(partOf<QCheckBox>(setupDialog(), "saturdayCheck")->text(), QString("Samstag"));
        QCOMPARE(partOf<QLabel>(windows.window("alarm window"), "dayLabel")->text(),
                 QString("Montag"));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->accessibleName(),
                 QString("Montag, Stunde"));
    }

    // Qt's own dialogs speak the same language: the message boxes' buttons.
    void qtTextsFollow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::newRow("German") << "de"
                                << "&Ja";
        QTest::newRow("French") << "fr"
                                << "&Oui";
        QTest::newRow("English") << ""
                                 << "&Yes";
    }
    void qtTextsFollow() {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QCOMPARE(installTranslations(*qApp, language), !language.isEmpty());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        installTranslations(*qApp, QString());
    }

    // Without a translation the texts stay as written, typos and all.
    void englishStaysAsWritten() {
        TranslatedWindows windows{QString()};
        QCOMPARE(partOf<QLabel>(mainWindow(), "nextAlarmLabel")->text(),
                 QString("Next alarm: Monday 07:00"));
        QCOMPARE(partOf<QCheckBox>(setupDialog(), "tuesdayCheck")->text(), QString("Thuesday"));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "tuesdayHourSpin")->accessibleName(),
                 QString("Thuesday hour"));
    }

    void languageFromUserList_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German in Germany") << QStringList{"de-DE"} << "de";
        QTest::newRow("French in Canada") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("first spoken of several") << QStringList{"es-ES", "fr-FR", "de"} << "fr";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("none spoken") << QStringList{"es-ES", "it"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("empty") << QStringList{} << "";
    }

    void languageFromUserList() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(translationLanguage(uiLanguages), chosen);
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
