#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Splits a resource script into words, numbers, quoted strings and punctuation, skipping blanks
// and // and /* */ comments. Errors throw ResourceScriptError.
class ResourceScriptLexer {
public:
    struct Token {
        enum class Kind { Word, Number, String, Punctuation, End };

        Kind kind = Kind::End;
        std::string text;         // a word as written, a string's decoded contents, a punctuation mark
        std::uint32_t number = 0; // a number's value
        bool longNumber = false;  // the number carried an L suffix
        int line = 1;
    };

    ResourceScriptLexer(std::string_view script, std::string source);

    Token Next();
    [[noreturn]] void Fail(int line, const std::string& message) const;

private:
    void SkipBlanksAndComments();
    Token ReadWord();
    Token ReadNumber();
    Token ReadString();
    char ReadEscape(int line);
    bool AtEnd() const { return _position >= _script.size(); }
    char Peek(std::size_t ahead = 0) const;

    std::string_view _script;
    std::string _source;
    std::size_t _position = 0;
    int _line = 1;
};
