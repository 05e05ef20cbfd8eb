#pragma once

#include "core/rtf_code_page.h"

#include <map>
#include <string>

// Turns the bytes of RTF text (written as themselves or as \'hh) into
// characters through the code page of the font they are written in. The
// start of a multi-byte character is held until its trail bytes arrive.
class RtfByteDecoder {
  public:
    // The characters that byte, written in codePage, completes: none while a
    // multi-byte character is still incomplete. A character that a change of
    // code page cut short comes first, as U+FFFD.
    std::u32string add(unsigned char byte, int codePage);

    // Drops the start of a character that its group, the text or a control
    // word cut short; true when there was one, to be shown as U+FFFD.
    bool dropPending();

  private:
    std::u32string decodePending();
    CodePageDecoder& decoder(int codePage);

    std::string pending_;
    int pendingCodePage_ = kWindowsLatin1CodePage;
    std::map<int, CodePageDecoder> decoders_;
};
