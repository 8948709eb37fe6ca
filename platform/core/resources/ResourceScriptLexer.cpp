/*
 * Turns script text into tokens, one for each call of Next, moving a single position forward and
 * counting lines as it goes. Next skips blanks and comments, then picks a reader by the first
 * character; at the end of the text it returns an End token, however often it is called. Each
 * token carries the line it began on, for error messages. The script is only viewed, so its text
 * must outlive the lexer.
 */
#include "platform/core/resources/ResourceScriptLexer.hpp"

#include "platform/core/resources/ResourceScriptError.hpp"

#include <cctype>

namespace {

bool IsWordStart(char c)
{
    // The character functions need a value in unsigned char's range; a plain char of a UTF-8 text
    // may be negative.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    // -1 serves as the stop signal in the digit loops of ReadNumber and ReadEscape.
    return -1;
}

} // namespace

ResourceScriptLexer::ResourceScriptLexer(std::string_view script, std::string source)
    : _script(script), _source(std::move(source))
{
}

void ResourceScriptLexer::Fail(int line, const std::string& message) const
{
    throw ResourceScriptError(_source, line, message);
}

char ResourceScriptLexer::Peek(std::size_t ahead) const
{
    // Past the end this gives a NUL, so callers can look ahead without a bounds check; AtEnd tells
    // a real end from a NUL in the text.
    return _position + ahead < _script.size() ? _script[_position + ahead] : '\0';
}

ResourceScriptLexer::Token ResourceScriptLexer::Next()
{
    SkipBlanksAndComments();
    if (AtEnd()) {
        Token end;
        end.line = _line;
        return end;
    }
    const char c = Peek();
    if (IsWordStart(c)) {
        return ReadWord();
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
        return ReadNumber();
    }
    if (c == '"') {
        return ReadString();
    }
    if (c == '#') {
        Fail(_line, "preprocessor directives are not supported");
    }
    // The minus sign is a token of its own, so numbers leave the lexer unsigned and the parser
    // applies the sign.
    static constexpr std::string_view punctuation = ",|{}()-";
    if (punctuation.find(c) == std::string_view::npos) {
        Fail(_line, std::string("unexpected character '") + c + "'");
    }
    Token token;
    token.kind = Token::Kind::Punctuation;
    token.text = std::string(1, c);
    token.line = _line;
    ++_position;
    return token;
}

void ResourceScriptLexer::SkipBlanksAndComments()
{
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '\n') {
            ++_line;
            ++_position;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++_position;
        } else if (c == '/' && Peek(1) == '/') {
            // The newline is left for the outer loop, which counts it.
            while (!AtEnd() && Peek() != '\n') {
                ++_position;
            }
        } else if (c == '/' && Peek(1) == '*') {
            // An unterminated comment is reported where it opens, as the current line would be the
            // script's last.
            const int startLine = _line;
            _position += 2;
            while (!(Peek() == '*' && Peek(1) == '/')) {
                if (AtEnd()) {
                    Fail(startLine, "unterminated comment");
                }
                if (Peek() == '\n') {
                    ++_line;
                }
                ++_position;
            }
            _position += 2;
        } else {
            return;
        }
    }
}

ResourceScriptLexer::Token ResourceScriptLexer::ReadWord()
{
    Token token;
    token.kind = Token::Kind::Word;
    token.line = _line;
    while (!AtEnd() && IsWordChar(Peek())) {
        token.text += Peek();
        ++_position;
    }
    return token;
}

ResourceScriptLexer::Token ResourceScriptLexer::ReadNumber()
{
    Token token;
    token.kind = Token::Kind::Number;
    token.line = _line;
    const bool hex = Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X');
    const std::uint64_t base = hex ? 16 : 10;
    if (hex) {
        _position += 2;
    }
    std::uint64_t value = 0;
    int digits = 0;
    // The base test stops a decimal number at a letter: in "12ab" the 'a' has value 10 and ends
    // the digits, and the check after the suffixes then refuses the number.
    for (int digit; !AtEnd() && (digit = HexDigitValue(Peek())) >= 0 && digit < static_cast<int>(base);
         ++_position, ++digits) {
        value = value * base + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the 64-bit value cannot overflow however many digits follow.
        if (value > 0xFFFFFFFFu) {
            Fail(_line, "number out of the 32-bit range");
        }
    }
    // Only "0x" can get here without digits, since Next calls this at a digit.
    if (digits == 0) {
        Fail(_line, "hexadecimal number without digits");
    }
    // Suffix letters may come in any order and number; only L is remembered, as it decides the
    // size of an RCDATA number.
    while (!AtEnd() && (Peek() == 'L' || Peek() == 'l' || Peek() == 'U' || Peek() == 'u')) {
        token.longNumber = token.longNumber || Peek() == 'L' || Peek() == 'l';
        ++_position;
    }
    if (!AtEnd() && IsWordChar(Peek())) {
        Fail(_line, "malformed number");
    }
    token.number = static_cast<std::uint32_t>(value);
    return token;
}

ResourceScriptLexer::Token ResourceScriptLexer::ReadString()
{
    Token token;
    token.kind = Token::Kind::String;
    token.line = _line;
    ++_position;
    for (;;) {
        if (AtEnd() || Peek() == '\n') {
            Fail(token.line, "unterminated string");
        }
        const char c = Peek();
        ++_position;
        if (c == '"') {
            // A doubled quote stands for one quote inside the string: "a""b" reads as a"b.
            if (Peek() != '"') {
                return token;
            }
            token.text += '"';
            ++_position;
        } else if (c == '\\') {
            token.text += ReadEscape(token.line);
        } else {
            token.text += c;
        }
    }
}

// Decodes what follows a backslash already consumed by ReadString; the line given is that of the
// string's start.
char ResourceScriptLexer::ReadEscape(int line)
{
    const char c = Peek();
    ++_position;
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'a':
        return '\a';
    case '\\':
        return '\\';
    case '"':
        return '"';
    case 'x': {
        int value = 0;
        int digits = 0;
        // At most two digits are taken, so \x41B is the character 'A' followed by a plain 'B'.
        for (int digit; digits < 2 && (digit = HexDigitValue(Peek())) >= 0; ++digits, ++_position) {
            value = value * 16 + digit;
        }
        if (digits == 0) {
            Fail(line, "\\x escape without hexadecimal digits");
        }
        return static_cast<char>(value);
    }
    default:
        // A newline or NUL is shown as a space to keep the message on one line. The end of the
        // script also arrives here, as a NUL.
        Fail(line, std::string("unknown escape \\") + (c == '\n' || c == '\0' ? ' ' : c));
    }
}
