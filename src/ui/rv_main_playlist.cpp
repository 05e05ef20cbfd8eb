// The main window's playlist: add, remove, file information, M3U files, playing.
#include "ui/rv_main.h"

void TMainForm::ConnectPlaylistHandlers() {}
