#include "platform/core/resources/ResourceScriptParser.hpp"

#include "platform/core/AsciiText.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

void AppendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

} // namespace

ResourceScriptParser::ResourceScriptParser(std::string_view script, std::string source)
    : lexer_(script, std::move(source))
{
    Advance();
}

ResourceScript ResourceScriptParser::Parse()
{
    while (current_.kind != Token::Kind::End) {
        ParseResource();
    }
    return std::move(script_);
}

void ResourceScriptParser::ParseResource()
{
    resourceLine_ = current_.line;
    const std::string name = ParseName();
    if (current_.kind != Token::Kind::Word) {
        Fail("expected a resource type after \"" + name + "\", found " + Describe(current_));
    }
    const std::string type = current_.text;
    Advance();
    if (AsciiText::EqualIgnoringCase(type, "DIALOGEX")) {
        ParseDialog(name);
    } else if (AsciiText::EqualIgnoringCase(type, "MENU")) {
        ParseMenu(name);
    } else if (AsciiText::EqualIgnoringCase(type, "ACCELERATORS")) {
        ParseAccelerators(name);
    } else if (AsciiText::EqualIgnoringCase(type, "ICON")) {
        AddUnique(script_.icons_, ParseImage(name), "ICON");
    } else if (AsciiText::EqualIgnoringCase(type, "BITMAP")) {
        AddUnique(script_.bitmaps_, ParseImage(name), "BITMAP");
    } else if (AsciiText::EqualIgnoringCase(type, "RCDATA")) {
        ParseRcData(name);
    } else {
        Fail("unsupported resource type " + type);
    }
}

std::string ResourceScriptParser::ParseName()
{
    std::string name;
    if (current_.kind == Token::Kind::Word || current_.kind == Token::Kind::String) {
        name = current_.text;
    } else if (current_.kind == Token::Kind::Number) {
        name = std::to_string(current_.number);
    } else {
        Fail("expected a resource name, found " + Describe(current_));
    }
    if (name.empty()) {
        Fail("empty resource name");
    }
    Advance();
    return name;
}

void ResourceScriptParser::ParseDialog(const std::string& name)
{
    DialogTemplate dialog;
    dialog.name = name;
    dialog.rect = ParseRect();
    if (SkipPunctuation(',')) {
        ParseInt(); // help context id: no help system here
    }
    while (!AtWord("BEGIN") && !AtPunctuation('{')) {
        ParseDialogOption(dialog);
    }
    ParseBegin();
    while (!SkipPunctuation('}') && !AtWord("END")) {
        dialog.controls.push_back(ParseControl());
    }
    if (AtWord("END")) {
        Advance();
    }
    AddUnique(script_.dialogs_, std::move(dialog), "DIALOGEX");
}

void ResourceScriptParser::ParseDialogOption(DialogTemplate& dialog)
{
    if (current_.kind != Token::Kind::Word) {
        Fail("expected a dialog statement or BEGIN, found " + Describe(current_));
    }
    const std::string statement = current_.text;
    Advance();
    if (AsciiText::EqualIgnoringCase(statement, "STYLE")) {
        dialog.style = ParseStyle();
    } else if (AsciiText::EqualIgnoringCase(statement, "EXSTYLE")) {
        dialog.extendedStyle = ParseStyle();
    } else if (AsciiText::EqualIgnoringCase(statement, "CAPTION")) {
        dialog.caption = ParseString("caption");
    } else if (AsciiText::EqualIgnoringCase(statement, "FONT")) {
        dialog.fontPoints = ParseInt();
        ExpectComma();
        dialog.fontFace = ParseString("font face");
        if (SkipPunctuation(',')) {
            dialog.fontWeight = ParseInt();
            if (SkipPunctuation(',')) {
                dialog.fontItalic = ParseInt() != 0;
                if (SkipPunctuation(',')) {
                    ParseInt(); // character set: the texts are UTF-8
                }
            }
        }
    } else if (AsciiText::EqualIgnoringCase(statement, "MENU")) {
        dialog.menu = ParseName();
    } else {
        Fail("unsupported dialog statement " + statement);
    }
}

DialogControl ResourceScriptParser::ParseControl()
{
    if (!AtWord("CONTROL")) {
        Fail("expected CONTROL or END, found " + Describe(current_));
    }
    Advance();
    DialogControl control;
    if (current_.kind == Token::Kind::Number) {
        control.text = std::to_string(current_.number);
        control.textIsResourceId = true;
        Advance();
    } else {
        control.text = ParseString("control text");
    }
    ExpectComma();
    control.id = ParseInt();
    ExpectComma();
    if (current_.kind != Token::Kind::String && current_.kind != Token::Kind::Word) {
        Fail("expected a window class, found " + Describe(current_));
    }
    control.windowClass = current_.text;
    Advance();
    ExpectComma();
    control.style = ParseStyle();
    ExpectComma();
    control.rect = ParseRect();
    if (SkipPunctuation(',')) {
        control.extendedStyle = ParseStyle();
        if (SkipPunctuation(',')) {
            ParseInt(); // help context id
        }
    }
    return control;
}

void ResourceScriptParser::ParseMenu(const std::string& name)
{
    MenuTemplate menu;
    menu.name = name;
    ParseMenuEntries(menu.entries);
    AddUnique(script_.menus_, std::move(menu), "MENU");
}

void ResourceScriptParser::ParseMenuEntries(std::vector<MenuEntry>& entries)
{
    ParseBegin();
    while (!SkipPunctuation('}')) {
        if (AtWord("END")) {
            Advance();
            return;
        }
        entries.push_back(ParseMenuEntry());
    }
}

MenuEntry ResourceScriptParser::ParseMenuEntry()
{
    MenuEntry entry;
    if (AtWord("POPUP")) {
        Advance();
        entry.kind = MenuEntry::Kind::Popup;
        entry.text = ParseString("pop-up text");
        ParseMenuFlags(entry);
        ParseMenuEntries(entry.entries);
        return entry;
    }
    if (!AtWord("MENUITEM")) {
        Fail("expected POPUP, MENUITEM or END, found " + Describe(current_));
    }
    Advance();
    if (AtWord("SEPARATOR")) {
        Advance();
        entry.kind = MenuEntry::Kind::Separator;
        return entry;
    }
    entry.text = ParseString("menu item text");
    ExpectComma();
    entry.commandId = ParseInt();
    ParseMenuFlags(entry);
    return entry;
}

void ResourceScriptParser::ParseMenuFlags(MenuEntry& entry)
{
    for (;;) {
        const bool comma = SkipPunctuation(',');
        if (AtWord("CHECKED")) {
            entry.checked = true;
        } else if (AtWord("GRAYED")) {
            entry.grayed = true;
        } else if (comma) {
            Fail("expected CHECKED or GRAYED, found " + Describe(current_));
        } else {
            return;
        }
        Advance();
    }
}

void ResourceScriptParser::ParseAccelerators(const std::string& name)
{
    AcceleratorTable table;
    table.name = name;
    ParseBegin();
    while (!SkipPunctuation('}')) {
        if (AtWord("END")) {
            Advance();
            break;
        }
        table.entries.push_back(ParseAcceleratorEntry());
    }
    AddUnique(script_.acceleratorTables_, std::move(table), "ACCELERATORS");
}

AcceleratorEntry ResourceScriptParser::ParseAcceleratorEntry()
{
    AcceleratorEntry entry;
    const int keyLine = current_.line;
    std::string keyText;
    if (current_.kind == Token::Kind::String) {
        keyText = current_.text;
        const bool controlCharacter = keyText.size() == 2 && keyText[0] == '^' &&
                                      std::isalpha(static_cast<unsigned char>(keyText[1]));
        if (keyText.size() != 1 && !controlCharacter) {
            Fail("an accelerator key text must be one character or ^ and a letter");
        }
        entry.key = controlCharacter
                        ? static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(keyText[1])) - '@')
                        : static_cast<unsigned char>(keyText[0]);
        Advance();
    } else if (current_.kind == Token::Kind::Number) {
        entry.key = current_.number;
        Advance();
    } else {
        Fail("expected an accelerator key, found " + Describe(current_));
    }
    ExpectComma();
    entry.commandId = ParseInt();
    while (SkipPunctuation(',')) {
        if (AtWord("VIRTKEY")) {
            entry.virtualKey = true;
        } else if (AtWord("ASCII")) {
            entry.virtualKey = false;
        } else if (AtWord("CONTROL")) {
            entry.control = true;
        } else if (AtWord("SHIFT")) {
            entry.shift = true;
        } else if (AtWord("ALT")) {
            entry.alt = true;
        } else if (!AtWord("NOINVERT")) {
            Fail("expected VIRTKEY, ASCII, CONTROL, SHIFT, ALT or NOINVERT, found " + Describe(current_));
        }
        Advance();
    }
    if (entry.virtualKey && keyText.size() == 1) {
        // A virtual-key entry written as a character names the key of that character.
        entry.key = static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(keyText[0])));
    } else if (entry.virtualKey && !keyText.empty()) {
        lexer_.Fail(keyLine, "a ^ control character cannot be a VIRTKEY entry");
    }
    return entry;
}

ImageResource ResourceScriptParser::ParseImage(const std::string& name)
{
    ImageResource image;
    image.name = name;
    image.file = ParseFileName();
    return image;
}

void ResourceScriptParser::ParseRcData(const std::string& name)
{
    RcDataResource data;
    data.name = name;
    if (current_.kind == Token::Kind::String) {
        data.file = ParseFileName();
    } else {
        ParseBegin();
        ParseRcDataBytes(data.bytes);
    }
    AddUnique(script_.rcData_, std::move(data), "RCDATA");
}

void ResourceScriptParser::ParseRcDataBytes(std::vector<unsigned char>& bytes)
{
    // Strings give their bytes without a terminator; numbers give 16-bit little-endian words,
    // or 32-bit ones with an L suffix.
    while (!SkipPunctuation('}') && !AtWord("END")) {
        if (current_.kind == Token::Kind::String) {
            bytes.insert(bytes.end(), current_.text.begin(), current_.text.end());
            Advance();
        } else {
            const bool longNumber = current_.longNumber;
            const std::int64_t value = ParseExpression();
            if (!longNumber && (value > 0xFFFF || value < -0x8000)) {
                Fail("RCDATA word out of the 16-bit range (write an L suffix for 32 bits)");
            }
            AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), longNumber ? 4 : 2);
        }
        if (!AtPunctuation('}') && !AtWord("END")) {
            ExpectComma();
        }
    }
    if (AtWord("END")) {
        Advance();
    }
}

std::int64_t ResourceScriptParser::ParseExpression()
{
    std::int64_t value = ParseTerm();
    while (SkipPunctuation('|')) {
        value = static_cast<std::uint32_t>(value) | static_cast<std::uint32_t>(ParseTerm());
    }
    return value;
}

std::int64_t ResourceScriptParser::ParseTerm()
{
    bool negative = false;
    while (SkipPunctuation('-')) {
        negative = !negative;
    }
    std::int64_t value = 0;
    if (SkipPunctuation('(')) {
        constexpr int maxNesting = 32;
        if (++nesting_ > maxNesting) {
            Fail("expression nested too deeply");
        }
        value = ParseExpression();
        --nesting_;
        if (!SkipPunctuation(')')) {
            Fail("expected ), found " + Describe(current_));
        }
    } else if (current_.kind == Token::Kind::Number) {
        value = current_.number;
        Advance();
    } else {
        Fail("expected a number, found " + Describe(current_));
    }
    return negative ? -value : value;
}

int ResourceScriptParser::ParseInt()
{
    const std::int64_t value = ParseExpression();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail("number out of the signed 32-bit range");
    }
    return static_cast<int>(value);
}

DialogRect ResourceScriptParser::ParseRect()
{
    DialogRect rect;
    rect.x = ParseInt();
    ExpectComma();
    rect.y = ParseInt();
    ExpectComma();
    rect.cx = ParseInt();
    ExpectComma();
    rect.cy = ParseInt();
    return rect;
}

std::uint32_t ResourceScriptParser::ParseStyle()
{
    const std::int64_t value = ParseExpression();
    if (value < std::numeric_limits<std::int32_t>::min()) {
        Fail("style out of the 32-bit range");
    }
    // A negative style stands for its 32-bit two's complement, as the resource compiler reads it.
    return static_cast<std::uint32_t>(value);
}

std::string ResourceScriptParser::ParseString(const char* what)
{
    if (current_.kind != Token::Kind::String) {
        Fail(std::string("expected the ") + what + " as a quoted string, found " + Describe(current_));
    }
    std::string text = current_.text;
    Advance();
    return text;
}

std::string ResourceScriptParser::ParseFileName()
{
    std::string file = ParseString("file name");
    if (file.empty()) {
        Fail("empty file name");
    }
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}

void ResourceScriptParser::ParseBegin()
{
    if (!AtWord("BEGIN") && !AtPunctuation('{')) {
        Fail("expected BEGIN, found " + Describe(current_));
    }
    Advance();
}

bool ResourceScriptParser::AtWord(std::string_view keyword) const
{
    return current_.kind == Token::Kind::Word && AsciiText::EqualIgnoringCase(current_.text, keyword);
}

bool ResourceScriptParser::AtPunctuation(char mark) const
{
    return current_.kind == Token::Kind::Punctuation && current_.text[0] == mark;
}

bool ResourceScriptParser::SkipPunctuation(char mark)
{
    if (!AtPunctuation(mark)) {
        return false;
    }
    Advance();
    return true;
}

void ResourceScriptParser::ExpectComma()
{
    if (!SkipPunctuation(',')) {
        Fail("expected a comma, found " + Describe(current_));
    }
}

void ResourceScriptParser::Advance()
{
    current_ = lexer_.Next();
}

void ResourceScriptParser::Fail(const std::string& message) const
{
    lexer_.Fail(current_.line, message);
}

std::string ResourceScriptParser::Describe(const Token& token) const
{
    switch (token.kind) {
    case Token::Kind::Word: return token.text;
    case Token::Kind::Number: return std::to_string(token.number);
    case Token::Kind::String: return "\"" + token.text + "\"";
    case Token::Kind::Punctuation: return "'" + token.text + "'";
    case Token::Kind::End: return "the end of the script";
    }
    return "";
}

template <typename Resource>
void ResourceScriptParser::AddUnique(std::vector<Resource>& resources, Resource resource, const char* kind)
{
    const bool duplicate = std::any_of(resources.begin(), resources.end(),
                                       [&](const Resource& other) { return other.name == resource.name; });
    if (duplicate) {
        lexer_.Fail(resourceLine_, std::string("duplicate ") + kind + " resource \"" + resource.name + "\"");
    }
    resources.push_back(std::move(resource));
}
