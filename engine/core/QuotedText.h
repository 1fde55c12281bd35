#pragma once
// Text from outside the program (a script line, a name in it) quoted for a message: what
// reaches the terminal and the log is plain printable ASCII of bounded length, so an escape
// sequence in a bad line cannot repaint the terminal, a NUL cannot cut the message short
// and a megabyte line does not become a megabyte message.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` in double quotes, with `"` and `\` escaped, tab, CR and LF as \t \r \n and every
/// other byte outside printable ASCII as \xHH. When the quote would pass `maxChars`, it
/// shows a window of the text around the byte at `focus` (0-based), cut with "..." where
/// text was left out.
std::string QuoteText(std::string_view text, std::size_t maxChars = 120, std::size_t focus = 0);

}  // namespace engine
