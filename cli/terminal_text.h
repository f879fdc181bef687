#pragma once
// Text for a terminal. What lumavek-calc prints comes partly from model
// files (a name, a note, a field's text, a path): a control character in it
// would reach the terminal as a command (a new title, a cleared screen,
// colours, a bell, a line overwritten), and a bidirectional override would
// show the rest of the line reversed. Every such character is shown as an
// escape instead; the rest of the text, tabs and line ends stay as they are.

#include <string>
#include <string_view>

namespace lumavek::cli {

// text (UTF-8) with C0 controls but tab and line feed, DEL, C1 controls
// (U+0080 to U+009F) and the bidirectional embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069) written as \xHH (C0, DEL)
// or \uHHHH. Bytes that are no UTF-8 are left to the caller (DisplayName).
std::string TerminalText(std::string_view text);

}  // namespace lumavek::cli
