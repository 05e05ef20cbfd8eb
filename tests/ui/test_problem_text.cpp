// The lines that say why a file or a player cannot be used: in English exactly as the core
// words its errors, and in the user's language once a translation is loaded.
#include "core/profile_file.h"
#include "texts/problem_text.h"
#include "texts/translations.h"

#include <QApplication>
#include <QtTest>
#include <cerrno>

namespace {

// Crossed with kCauses to make the rows of englishAsTheCoreWritesIt. An action added to the
// enumeration but not here gets no row, and nothing reports the gap.
const PathAction kActions[] = {
    PathAction::Follow,      PathAction::Open,       PathAction::Read,
    PathAction::Create,      PathAction::WriteTo,    PathAction::Remove,
    PathAction::OpenMp3,     PathAction::ReadMp3,    PathAction::WriteMp3,
    PathAction::TruncateMp3, PathAction::ReadMp3Tag, PathAction::ReadMp3FrameHeader,
};

// PathCause::Unstated is left out on purpose: it stands for a line without a cause and has a row
// of its own, with a single action.
const PathCause kCauses[] = {PathCause::System, PathCause::NotRegularFile, PathCause::UnexpectedEnd,
                             PathCause::ShorterThanTag, PathCause::ShorterThanFrameHeader};

// Holds a translation for one scope. The destructor also runs when a failed QCOMPARE returns
// early, so one row's language does not stay loaded for the next. Needs a living application
// object, as both calls dereference qApp: create it inside a test function, not as a static.
struct Language {
    explicit Language(const QString& language) { installTranslations(*qApp, language); }
    ~Language() { installTranslations(*qApp, QString()); }
};

} // namespace

// Needed to carry a PathFailure through a test data column. It has to stand at global scope, after
// the type's header and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(PathFailure)

class TestProblemText : public QObject {
    Q_OBJECT
  private slots:
    // Every action with every cause, and the one line without a cause.
    void englishAsTheCoreWritesIt_data() {
        QTest::addColumn<PathFailure>("failure");
        // 12 actions by 5 causes give 60 rows, named by the enumerators' numbers so that a failing
        // row can be found. ENOENT goes along with every cause, not just System. The path holds a
        // letter outside ASCII and a blank, so a wrong conversion between UTF-8 and QString shows
        // up.
        for (PathAction action : kActions)
            for (PathCause cause : kCauses)
                QTest::addRow("action %d cause %d", int(action), int(cause))
                    << PathFailure{action, "/music/ä b.mp3", cause, ENOENT};
        QTest::newRow("settings not written")
            << PathFailure{PathAction::WriteTo, "/home/u/REVEILLO.INI", PathCause::Unstated, 0};
    }
    void englishAsTheCoreWritesIt() {
        QFETCH(PathFailure, failure);
        // The expected line is taken from englishText and not spelled out, so this ties the two
        // wordings together: a change to one side alone fails here, the same change to both does
        // not.
        QCOMPARE(pathFailureText(failure), QString::fromStdString(englishText(failure)));
        // The same failure wrapped in the exception must come out as the same line, whichever of
        // the two functions a caller uses.
        QCOMPARE(errorText(PathError(failure)), QString::fromStdString(englishText(failure)));
    }

    // A name or value the settings file cannot hold, worded as the core words it.
    void refusalsEnglish_data() {
        // In each row just one of the three parts is unfit, so the refusal can only be about that
        // one: "]" would end a section header early, "=" would end the key, and a line break would
        // end the value's line.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("section name") << "a]b"
                                      << "Key"
                                      << "v";
        QTest::newRow("key") << "Section"
                             << "a=b"
                             << "v";
        QTest::newRow("value") << "Section"
                               << "Key"
                               << "two\nlines";
    }
    void refusalsEnglish() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // An empty profile is enough, since the refusal depends on the arguments and not on what
        // is already stored.
        ProfileFile profile = ProfileFile::fromText("");
        try {
            profile.writeString(section.toStdString(), key.toStdString(), value.toStdString());
            QFAIL("the profile took what it cannot hold");
        } catch (const ProfileRefusal& refusal) {
            QCOMPARE(errorText(refusal), QString::fromUtf8(refusal.what()));
            // Picks the unfit part by comparing with the literals of the data rows. For the row
            // "key" the section is "Section", so the test moves on to the key, finds "a=b" and
            // looks for that in the message. A new row with another unfit section or key would
            // fall through to the value; extend this choice along with the rows.
            QVERIFY(errorText(refusal).contains(section == "a]b" ? section
                                                : key == "a=b"   ? key
                                                                 : value));
        }
    }

    void unplayableEnglish_data() {
        using Why = Unplayable::Why;
        // Carried as int, which needs no metatype declaration; unplayableEnglish casts it back.
        QTest::addColumn<int>("why");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing set")
            << int(Why::NothingSet) << "No playlist or MP3 file is set for this alarm";
        QTest::newRow("file missing")
            << int(Why::FileMissing) << "The file /m/x.m3u does not exist";
        QTest::newRow("playlist missing")
            << int(Why::PlaylistMissing) << "The playlist /m/x.m3u does not exist";
        QTest::newRow("playlist unread")
            << int(Why::PlaylistUnread) << "Unable to read /m/x.m3u: Is a directory";
        QTest::newRow("playlist empty")
            << int(Why::PlaylistEmpty) << "The playlist /m/x.m3u has no entries";
        QTest::newRow("no entry exists")
            << int(Why::NoEntryExists) << "None of the entries of the playlist /m/x.m3u exists";
    }
    void unplayableEnglish() {
        QFETCH(int, why);
        QFETCH(QString, text);
        // Passed with every reason, but only "playlist unread" may show it, as ": Is a directory"
        // from EISDIR. The other rows compare the whole text and so also prove that the failure is
        // ignored there.
        const PathFailure unread{PathAction::Read, "/m/x.m3u", PathCause::System, EISDIR};
        QCOMPARE(unplayableText({Unplayable::Why(why), "/m/x.m3u", unread}), text);
    }

    void playerLinesEnglish() {
        QCOMPARE(playerProblemText("/usr/bin/mpv", PlayerProblem::Missing),
                 QString("The player /usr/bin/mpv does not exist"));
        QCOMPARE(playerProblemText("/usr/bin/mpv", PlayerProblem::NotExecutable),
                 QString("The player /usr/bin/mpv is not executable"));
        // The quotes are part of what is searched for, so a package counts only if its whole name
        // is quoted in the text: "vlc" would not do for "vlc-bin".
        for (const char* package : {"\"mpv\"", "\"mpg123\"", "\"ffmpeg\"", "\"vlc-bin\""})
            QVERIFY2(noPlayerText().contains(package), package);
    }

    // Loaded translations reach the lines the core and the platform layer give the parts of.
    void translated_data() {
        QTest::addColumn<QString>("language");
        // Selects the call made in translated(). Any word not tested for there ends in the last
        // branch, the one for "entries", so a new kind of line needs its own branch.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German: a tag shorter than its size")
            << "de"
            << "tag"
            << QString("Das Tag von „/m/a.mp3“ kann nicht gelesen werden: "
                       "Die Datei ist kürzer als 128 Byte");
        QTest::newRow("French: settings not written")
            << "fr"
            << "settings" << QString("Impossible d’écrire dans /h/R.INI");
        QTest::newRow("German: no player")
            << "de"
            << "player" << QString("Der Player /usr/bin/mpv existiert nicht");
        // The line break inside the value has to reach the message unchanged, between the German
        // quotation marks.
        QTest::newRow("German: a value the settings cannot hold")
            << "de"
            << "refusal"
            << QString("Der Wert „a\nb“ kann nicht in einer Einstellungsdatei gespeichert werden");
        QTest::newRow("French: no entry left")
            << "fr"
            << "entries" << QString("Aucune entrée de la liste de lecture /m/x.m3u n’existe");
    }
    void translated() {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // Must come before the texts are built, and stays alive until after the comparison.
        Language loaded(language);
        QString text;
        if (line == "tag")
            text = pathFailureText({PathAction::ReadMp3Tag, "/m/a.mp3", PathCause::ShorterThanTag});
        else if (line == "settings")
            text = pathFailureText({PathAction::WriteTo, "/h/R.INI", PathCause::Unstated});
        else if (line == "refusal")
            text = errorText(ProfileRefusal(ProfileRefusal::Part::Value, "a\nb"));
        else if (line == "player")
            text = playerProblemText("/usr/bin/mpv", PlayerProblem::Missing);
        else
            text = unplayableText({Unplayable::Why::NoEntryExists, "/m/x.m3u", {}});
        QCOMPARE(text, expected);
    }
};

// The generated main creates the application object before it runs the test functions; Language
// relies on that.
QTEST_MAIN(TestProblemText)
#include "test_problem_text.moc"
