#pragma once

#include <QString>

class FileDialogs;
class QWidget;

// A file dialog's settings and the state it keeps from one use to the next:
// the file name last confirmed and the directory it starts in.
class FileDialog {
  public:
    enum Kind { Open, Save };

    Kind kind = Open;
    QString title;      // empty: the platform's default title
    QString filter;     // "Description|*.a;*.b"
    QString defaultExt; // without the dot, added to a name typed without one
    QString initialDir;
    QString fileName;
    bool fileMustExist = false;
    bool createPrompt = false;    // ask before creating a file that does not exist
    bool executablesOnly = false; // list only executable files

    // Runs the dialog over `window`; on a confirmed, non-empty name stores it and returns true.
    bool execute(FileDialogs& dialogs, QWidget* window);

    // The filter's description and its patterns ("*.m3u", "*.mp3").
    QString filterDescription() const;
    QStringList filterPatterns() const;
    // The filter as the dialog shows it and reads its patterns from: the filter's words, its
    // patterns once, in parentheses and separated by spaces ("Winplay3 Compatible Playlist
    // (*.m3u)"). Words that name them already are kept as they are.
    QString shownFilter() const;
};
