#pragma once
// Text checks and quoting for what a stream's strings hold; the names may come from any
// file, so what goes into a log message is kept short and printable.

#include <string>
#include <string_view>

namespace engine::serial {

/// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no
/// surrogates, nothing past U+10FFFF.
bool IsWellFormedUtf8(std::string_view text);

/// The text in double quotes, bytes outside printable ASCII as \xNN, cut after 64 bytes.
std::string Quoted(std::string_view text);

}  // namespace engine::serial
