#pragma once
// lumavek-calc: the calculation of saved models without a window.
//   lumavek-calc [--json] [--] FILE...   ("-" reads a model from standard input)
//   lumavek-calc --help | --version
// Links no GUI library and needs no display.

#include <string>
#include <string_view>
#include <vector>

namespace lumavek::cli {

inline constexpr int kAllComputed = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kUsageError = 2;

// A number as JSON: the shortest text that reads back to the same double.
std::string JsonNumber(double value);

// A path as UTF-8 for messages and JSON: bytes that are no UTF-8 become
// U+FFFD.
std::string DisplayName(std::string_view path);

// Runs the command; args without the program's name.
int Run(const std::vector<std::string>& args);

}  // namespace lumavek::cli
