// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting by the rules of CommandLineToArgvW: inside quotes, backslashes are literal unless a quote
// follows them, where each pair stands for one backslash and an odd one out makes the quote literal.
#include "system/windows/QuotedArguments.h"

namespace urokolad {
namespace {

std::wstring Quoted(const QString& argument) {
    std::wstring quoted = L"\"";
    int backslashes = 0;
    for (const QChar character : argument) {
        if (character == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped; others stand as they are.
        const int written = character == QLatin1Char('"') ? 2 * backslashes + 1 : backslashes;
        quoted.append(static_cast<std::size_t>(written), L'\\');
        quoted.push_back(static_cast<wchar_t>(character.unicode()));
        backslashes = 0;
    }
    // Before the closing quote, as before any quote.
    quoted.append(static_cast<std::size_t>(2 * backslashes), L'\\');
    quoted.push_back(L'"');
    return quoted;
}

} // namespace

std::wstring QuotedArguments(const QStringList& arguments) {
    std::wstring line;
    for (const QString& argument : arguments) {
        if (!line.empty()) {
            line.push_back(L' ');
        }
        line += Quoted(argument);
    }
    return line;
}

} // namespace urokolad
