/*
 * Composes the English line of a path failure from the action's words, the path and the cause.
 * PathError calls englishText while it is constructed, and failOnPath wraps an errno value into
 * such an error. Both switches go without a default, so a compiler can warn about an enumerator
 * that is not handled; the case that breaks out shares the final return.
 */
#include "core/path_error.h"

#include <system_error>

namespace {

const char* actionWords(PathAction action) {
    switch (action) {
    case PathAction::Follow:
        return "Unable to follow";
    case PathAction::Open:
        return "Unable to open";
    case PathAction::Read:
        return "Unable to read";
    case PathAction::Create:
        return "Unable to create";
    case PathAction::WriteTo:
        return "Unable to write to";
    case PathAction::Remove:
        return "Unable to remove";
    case PathAction::OpenMp3:
        return "Cannot open";
    case PathAction::ReadMp3:
        return "Cannot read";
    case PathAction::WriteMp3:
        return "Cannot write";
    case PathAction::TruncateMp3:
        return "Cannot truncate";
    case PathAction::ReadMp3Tag:
        return "Cannot read the tag of";
    case PathAction::ReadMp3FrameHeader:
        break;
    }
    return "Cannot read the frame header of";
}

std::string causeText(const PathFailure& failure) {
    switch (failure.cause) {
    case PathCause::System:
        return std::generic_category().message(failure.error);
    case PathCause::NotRegularFile:
        return "not a regular file";
    case PathCause::UnexpectedEnd:
        return "unexpected end of file";
    case PathCause::ShorterThanTag:
        return "the file is shorter than 128 bytes";
    case PathCause::ShorterThanFrameHeader:
        return "the file is shorter than 3 bytes";
    case PathCause::Unstated:
        break;
    }
    return {};
}

bool namesMp3(PathAction action) {
    // Depends on the declaration order of PathAction: everything from OpenMp3 on counts as an MP3
    // action, so a new action for other files has to stand before it.
    return action >= PathAction::OpenMp3;
}

} // namespace

std::string englishText(const PathFailure& failure) {
    const std::string path = namesMp3(failure.action) ? '"' + failure.path + '"' : failure.path;
    const std::string line = std::string(actionWords(failure.action)) + ' ' + path;
    // An unstated cause drops the colon too, leaving just "Unable to write to /x/a".
    return failure.cause == PathCause::Unstated ? line : line + ": " + causeText(failure);
}

void failOnPath(PathAction action, const std::string& path, int error) {
    // The error number arrives by value, so copying the path, which may change errno, cannot alter
    // the cause reported.
    throw PathError(PathFailure{action, path, PathCause::System, error});
}
