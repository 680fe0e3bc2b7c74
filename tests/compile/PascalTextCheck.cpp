#include "compile/PascalTextCheck.h"

#include <algorithm>
#include <cctype>

namespace vorlan {

namespace {
constexpr int kLongestLine = 1023;
constexpr int kLongestLiteral = 255;

bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
} // namespace

// Reads byte by byte: a lead byte of code page 936 takes its trail byte with it, which may look
// like a quote or a brace.
QStringList PascalTextFaults(const QByteArray& source) {
    enum class State { Code, LineComment, BraceComment, ParenComment, Quoted };
    QStringList faults;
    State state = State::Code;
    int line = 1;
    int characters = 0;
    int literal = -1;
    const auto endLiteral = [&] {
        if (literal > kLongestLiteral)
            faults << QStringLiteral("line %1: a string literal of %2 bytes").arg(line).arg(literal);
        literal = -1;
    };
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char byte = static_cast<unsigned char>(source[i]);
        const char next = i + 1 < n ? source[i + 1] : '\0';
        if (byte == '\n' || byte == '\r') {
            if (state == State::Quoted)
                faults << QStringLiteral("line %1: an unterminated string literal").arg(line);
            if (state == State::Quoted || state == State::LineComment)
                state = State::Code;
            endLiteral();
            if (characters > kLongestLine)
                faults << QStringLiteral("line %1: %2 characters").arg(line).arg(characters);
            if (byte == '\r' && next == '\n')
                ++i;
            ++line;
            characters = 0;
            continue;
        }
        ++characters;
        const int width = IsLeadByte(byte) && i + 1 < n ? 2 : 1;
        switch (state) {
        case State::Code:
            if (byte == '\'') {
                if (literal < 0)
                    literal = 0;
                state = State::Quoted;
            } else if (byte == '#') {
                literal = std::max(literal, 0) + 1;
                while (i + 1 < n &&
                       (std::isxdigit(static_cast<unsigned char>(source[i + 1])) || source[i + 1] == '$')) {
                    ++i;
                    ++characters;
                }
            } else {
                endLiteral();
                if (byte == '/' && next == '/')
                    state = State::LineComment;
                else if (byte == '{')
                    state = State::BraceComment;
                else if (byte == '(' && next == '*')
                    state = State::ParenComment;
            }
            break;
        case State::Quoted:
            if (byte == '\'' && next == '\'') {
                ++literal;
                ++i;
                ++characters;
            } else if (byte == '\'') {
                state = State::Code;
            } else {
                literal += width;
            }
            break;
        case State::LineComment:
            break;
        case State::BraceComment:
            if (byte == '}')
                state = State::Code;
            break;
        case State::ParenComment:
            if (byte == '*' && next == ')') {
                state = State::Code;
                ++i;
                ++characters;
            }
            break;
        }
        i += width - 1;
    }
    endLiteral();
    if (characters > kLongestLine)
        faults << QStringLiteral("line %1: %2 characters").arg(line).arg(characters);
    return faults;
}

} // namespace vorlan
