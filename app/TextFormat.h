#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Filling the marks of a (translated) text. A translated format is trusted only when it
// holds each of its marks exactly once; otherwise `fallback`, the English format, which
// holds each once, is used instead. No other '%' sequence is interpreted.

// `format` with "%1", "%2", ... replaced by the arguments in turn.
std::string FormatArgs(std::string_view format, std::initializer_list<std::string_view> args,
                       std::string_view fallback);

// `format` with its one "%d" replaced by `number`.
std::string FormatNumber(std::string_view format, long long number, std::string_view fallback);
