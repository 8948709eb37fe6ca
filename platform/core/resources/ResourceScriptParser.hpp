/*
 * Turns the text of a resource script into a ResourceScript held in one parser object. The parse
 * methods share the lexer, one current token and the script being built, so they are members
 * rather than free functions. Menu parsing passes down the entry list to fill, while controls,
 * images and accelerator entries come back by value.
 */
#pragma once

#include "platform/core/resources/ResourceScript.hpp"
#include "platform/core/resources/ResourceScriptLexer.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// Reads the statements of a resource script into a ResourceScript.
class ResourceScriptParser {
public:
    ResourceScriptParser(std::string_view script, std::string source);

    ResourceScript Parse();

private:
    using Token = ResourceScriptLexer::Token;

    void ParseResource();
    std::string ParseName();
    void ParseDialog(const std::string& name);
    void ParseDialogOption(DialogTemplate& dialog);
    DialogControl ParseControl();
    void ParseMenu(const std::string& name);
    void ParseMenuEntries(std::vector<MenuEntry>& entries);
    MenuEntry ParseMenuEntry();
    void ParseMenuFlags(MenuEntry& entry);
    void ParseAccelerators(const std::string& name);
    AcceleratorEntry ParseAcceleratorEntry();
    ImageResource ParseImage(const std::string& name);
    void ParseRcData(const std::string& name);
    void ParseRcDataBytes(std::vector<unsigned char>& bytes);

    // 64 bits hold every int and every 32-bit style value, so ParseInt and ParseStyle can both
    // draw on one signed result.
    std::int64_t ParseExpression();
    std::int64_t ParseTerm();
    int ParseInt();
    DialogRect ParseRect();
    std::uint32_t ParseStyle();
    std::string ParseString(const char* what);
    std::string ParseFileName();
    void ParseBegin();
    bool AtWord(std::string_view keyword) const;
    bool AtPunctuation(char mark) const;
    bool SkipPunctuation(char mark);
    void ExpectComma();
    void Advance();
    // Never returns, so a caller needs no fallback value after it.
    [[noreturn]] void Fail(const std::string& message) const;
    std::string Describe(const Token& token) const;

    template <typename Resource>
    void AddUnique(std::vector<Resource>& resources, Resource resource, const char* kind);

    ResourceScriptLexer _lexer;
    Token _current;
    ResourceScript _script;
    int _resourceLine = 1;
    int _nesting = 0;
};
