// A folder of small but real MP3 files, as a browser opening on a user's music finds it.
#pragma once

#include <string>

// Creates `folder` with `count` files "Track NN.mp3": each a run of valid MPEG-1 Layer III
// frames (about a second of silence) and an ID3v1 tag, so that a program that probes them
// finds a playing time and a title as in a real music folder.
void writeMusicFolder(const std::string& folder, int count);
