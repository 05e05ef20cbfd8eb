/*
 * Turns failures handed up by other layers into translated lines for the user. A PathFailure is
 * split in two: its action picks the sentence through actionSource, its cause picks the ending
 * through causeText, and pathFailureText joins them. errorText sorts exceptions by type and sends
 * path failures down that same way, as unplayableText does for a playlist that could not be read.
 * Sources are written out as whole literals inside QT_TRANSLATE_NOOP, since lupdate collects
 * literals and cannot follow a sentence put together at run time.
 */
#include "texts/problem_text.h"

#include "core/profile_file.h"

#include "texts/fs_name.h"

#include <QCoreApplication>
#include <system_error>

namespace {

QString fileText(const char* source) {
    return QCoreApplication::translate("FileProblem", source);
}

// The sentence with %1 for the path and, where a cause follows, %2 for it.
const char* actionSource(PathAction action, bool withCause) {
    // There is no default, so that a compiler which warns about unhandled enumerators can point
    // here when PathAction grows.
    switch (action) {
    case PathAction::Follow:
        return QT_TRANSLATE_NOOP("FileProblem", "Unable to follow %1: %2");
    case PathAction::Open:
        return QT_TRANSLATE_NOOP("FileProblem", "Unable to open %1: %2");
    case PathAction::Read:
        return QT_TRANSLATE_NOOP("FileProblem", "Unable to read %1: %2");
    case PathAction::Create:
        return QT_TRANSLATE_NOOP("FileProblem", "Unable to create %1: %2");
    case PathAction::WriteTo:
        // This action alone has a wording without a cause; its two sentences are separate sources
        // and need a translation each.
        return withCause ? QT_TRANSLATE_NOOP("FileProblem", "Unable to write to %1: %2")
                         : QT_TRANSLATE_NOOP("FileProblem", "Unable to write to %1");
    case PathAction::Remove:
        return QT_TRANSLATE_NOOP("FileProblem", "Unable to remove %1: %2");
    case PathAction::OpenMp3:
        return QT_TRANSLATE_NOOP("FileProblem", "Cannot open \"%1\": %2");
    case PathAction::ReadMp3:
        return QT_TRANSLATE_NOOP("FileProblem", "Cannot read \"%1\": %2");
    case PathAction::WriteMp3:
        return QT_TRANSLATE_NOOP("FileProblem", "Cannot write \"%1\": %2");
    case PathAction::TruncateMp3:
        return QT_TRANSLATE_NOOP("FileProblem", "Cannot truncate \"%1\": %2");
    case PathAction::ReadMp3Tag:
        return QT_TRANSLATE_NOOP("FileProblem", "Cannot read the tag of \"%1\": %2");
    // Leaves the switch for the return below it, which gives the function a value on every path.
    // An action without a case would get the frame header sentence too.
    case PathAction::ReadMp3FrameHeader:
        break;
    }
    return QT_TRANSLATE_NOOP("FileProblem", "Cannot read the frame header of \"%1\": %2");
}

// The system's own words for an error number follow the C library's locale.
QString causeText(const PathFailure& failure) {
    switch (failure.cause) {
    case PathCause::System:
        // The message comes in the coding of the C library's locale, hence fromLocal8Bit and not
        // fromUtf8.
        return QString::fromLocal8Bit(std::generic_category().message(failure.error));
    case PathCause::NotRegularFile:
        return fileText(QT_TRANSLATE_NOOP("FileProblem", "not a regular file"));
    case PathCause::UnexpectedEnd:
        return fileText(QT_TRANSLATE_NOOP("FileProblem", "unexpected end of file"));
    case PathCause::ShorterThanTag:
        return fileText(QT_TRANSLATE_NOOP("FileProblem", "the file is shorter than 128 bytes"));
    case PathCause::ShorterThanFrameHeader:
        return fileText(QT_TRANSLATE_NOOP("FileProblem", "the file is shorter than 3 bytes"));
    // An unstated cause gives an empty text, which pathCauseText passes on to its caller.
    case PathCause::Unstated:
        break;
    }
    return {};
}

// This context is shared with the player texts in player_failure_text.cpp, so their translations
// stand together under "PlayerFailure".
QString playerText(const char* source) {
    return QCoreApplication::translate("PlayerFailure", source);
}

// The English source texts are the core's own lines.
QString refusalText(const ProfileRefusal& refusal) {
    // Each case sets the source. A new Part needs a case of its own, because nothing else replaces
    // the null pointer.
    const char* source = nullptr;
    switch (refusal.part()) {
    case ProfileRefusal::Part::SectionName:
        source = QT_TRANSLATE_NOOP("ProfileRefusal",
                                   "Cannot store the section name \"%1\" in a profile file");
        break;
    case ProfileRefusal::Part::Key:
        source =
            QT_TRANSLATE_NOOP("ProfileRefusal", "Cannot store the key \"%1\" in a profile file");
        break;
    case ProfileRefusal::Part::Value:
        source =
            QT_TRANSLATE_NOOP("ProfileRefusal", "Cannot store the value \"%1\" in a profile file");
        break;
    case ProfileRefusal::Part::Line:
        source =
            QT_TRANSLATE_NOOP("ProfileRefusal", "Cannot store the line \"%1\" in a profile file");
        break;
    }
    return QCoreApplication::translate("ProfileRefusal", source)
        .arg(QString::fromUtf8(refusal.text()));
}

} // namespace

QString pathFailureText(const PathFailure& failure) {
    // Decides both the sentence and whether a second arg call follows. The two must agree, since
    // arg on a text with no place left warns and changes nothing.
    const bool withCause = failure.cause != PathCause::Unstated;
    const QString line =
        fileText(actionSource(failure.action, withCause)).arg(fileNameText(failure.path));
    // The path has already taken %1, so the cause lands in %2: "Unable to open /a: %2" becomes
    // "Unable to open /a: Permission denied".
    return withCause ? line.arg(causeText(failure)) : line;
}

QString pathCauseText(const PathFailure& failure) {
    return causeText(failure);
}

QString errorText(const std::exception& error) {
    // The casts look at the object's real type, so callers must catch and pass the error by
    // reference; a copy made as std::exception would match neither. A ProfileRefusal is translated
    // as well, and other errors show what() read as UTF-8.
    if (const auto* pathError = dynamic_cast<const PathError*>(&error))
        return pathFailureText(pathError->failure());
    if (const auto* refusal = dynamic_cast<const ProfileRefusal*>(&error))
        return refusalText(*refusal);
    return QString::fromUtf8(error.what());
}

QString unplayableText(const Unplayable& unplayable) {
    const QString path = fileNameText(unplayable.path);
    switch (unplayable.why) {
    case Unplayable::Why::NothingSet:
        return playerText(
            QT_TRANSLATE_NOOP("PlayerFailure", "No playlist or MP3 file is set for this alarm"));
    case Unplayable::Why::FileMissing:
        return playerText(QT_TRANSLATE_NOOP("PlayerFailure", "The file %1 does not exist"))
            .arg(path);
    case Unplayable::Why::PlaylistMissing:
        return playerText(QT_TRANSLATE_NOOP("PlayerFailure", "The playlist %1 does not exist"))
            .arg(path);
    case Unplayable::Why::PlaylistUnread:
        // The failure carries its own path and cause, so the path decoded above is not used here.
        return pathFailureText(unplayable.readFailure);
    case Unplayable::Why::PlaylistEmpty:
        return playerText(QT_TRANSLATE_NOOP("PlayerFailure", "The playlist %1 has no entries"))
            .arg(path);
    // Falls out to the last return, which keeps a value on every path as in actionSource.
    case Unplayable::Why::NoEntryExists:
        break;
    }
    return playerText(
               QT_TRANSLATE_NOOP("PlayerFailure", "None of the entries of the playlist %1 exists"))
        .arg(path);
}

QString playerProblemText(const std::string& player, PlayerProblem problem) {
    // Any problem other than Missing is worded as not executable, so a new PlayerProblem needs its
    // own branch here.
    const char* source =
        problem == PlayerProblem::Missing
            ? QT_TRANSLATE_NOOP("PlayerFailure", "The player %1 does not exist")
            : QT_TRANSLATE_NOOP("PlayerFailure", "The player %1 is not executable");
    return playerText(source).arg(fileNameText(player));
}

QString noPlayerText() {
    // The adjacent literals form one source text, and that whole text is the key of its
    // translation. Changing a word or a package name here means updating the translations with it.
    return playerText(QT_TRANSLATE_NOOP(
        "PlayerFailure",
        "No MP3 player was found. Install one of the Debian packages \"mpv\", \"mpg123\", "
        "\"ffmpeg\" or \"vlc-bin\" (for example: sudo apt-get install mpv), then choose "
        "its program in Setup."));
}
