/*
 * Recursive-descent parser that turns the lexer's tokens into the lists of a ResourceScript. It
 * looks one token ahead: _current is always the next unread token, the At methods test it, and the
 * Skip, Expect and Parse methods move past what they accept. Each resource is a name, a type word
 * and a body, and the type word chooses the method that reads the body. A resource is built
 * locally and joins its list only once complete and found to be unique. The first error throws
 * through the lexer, so there is no recovery and no partial result.
 */
#include "platform/core/resources/ResourceScriptParser.hpp"

#include "platform/core/text/AsciiText.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// Lowest byte first: 0x1234 with size 2 gives 34 12. The size must not exceed 4, or the shift
// would reach the width of the value.
void AppendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

} // namespace

ResourceScriptParser::ResourceScriptParser(std::string_view script, std::string source)
    : _lexer(script, std::move(source))
{
    // Loads the first token, since every parsing method expects _current to be filled. A script
    // that begins with a bad character therefore throws here, from the constructor.
    Advance();
}

ResourceScript ResourceScriptParser::Parse()
{
    while (_current.kind != Token::Kind::End) {
        ParseResource();
    }
    // The result is moved out of the parser, so Parse is meant to be called once.
    return std::move(_script);
}

void ResourceScriptParser::ParseResource()
{
    // Kept for the duplicate message: when AddUnique runs, _current already lies beyond the
    // resource.
    _resourceLine = _current.line;
    const std::string name = ParseName();
    if (_current.kind != Token::Kind::Word) {
        Fail("expected a resource type after \"" + name + "\", found " + Describe(_current));
    }
    // Copied, because Advance replaces _current.
    const std::string type = _current.text;
    Advance();
    if (AsciiText::EqualIgnoringCase(type, "DIALOGEX")) {
        ParseDialog(name);
    } else if (AsciiText::EqualIgnoringCase(type, "MENU")) {
        ParseMenu(name);
    } else if (AsciiText::EqualIgnoringCase(type, "ACCELERATORS")) {
        ParseAccelerators(name);
    } else if (AsciiText::EqualIgnoringCase(type, "ICON")) {
        AddUnique(_script._icons, ParseImage(name), "ICON");
    } else if (AsciiText::EqualIgnoringCase(type, "BITMAP")) {
        AddUnique(_script._bitmaps, ParseImage(name), "BITMAP");
    } else if (AsciiText::EqualIgnoringCase(type, "RCDATA")) {
        ParseRcData(name);
    } else {
        Fail("unsupported resource type " + type);
    }
}

std::string ResourceScriptParser::ParseName()
{
    std::string name;
    if (_current.kind == Token::Kind::Word || _current.kind == Token::Kind::String) {
        name = _current.text;
    } else if (_current.kind == Token::Kind::Number) {
        // Decimal digits make the spelling irrelevant: 0x6A, 106 and "106" all give the same name,
        // and so count as duplicates within one kind.
        name = std::to_string(_current.number);
    } else {
        Fail("expected a resource name, found " + Describe(_current));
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
    // Statements may come in any order, and a repeated one overwrites the earlier. At the end of
    // the script the option parser fails, so the loop cannot run on.
    while (!AtWord("BEGIN") && !AtPunctuation('{')) {
        ParseDialogOption(dialog);
    }
    ParseBegin();
    // The test itself consumes a '}' but only looks at END, which is stepped over after the loop.
    // Either closer is accepted whichever opener was used.
    while (!SkipPunctuation('}') && !AtWord("END")) {
        dialog.controls.push_back(ParseControl());
    }
    if (AtWord("END")) {
        Advance();
    }
    AddUnique(_script._dialogs, std::move(dialog), "DIALOGEX");
}

void ResourceScriptParser::ParseDialogOption(DialogTemplate& dialog)
{
    if (_current.kind != Token::Kind::Word) {
        Fail("expected a dialog statement or BEGIN, found " + Describe(_current));
    }
    const std::string statement = _current.text;
    Advance();
    if (AsciiText::EqualIgnoringCase(statement, "STYLE")) {
        dialog.style = ParseStyle();
    } else if (AsciiText::EqualIgnoringCase(statement, "EXSTYLE")) {
        dialog.extendedStyle = ParseStyle();
    } else if (AsciiText::EqualIgnoringCase(statement, "CAPTION")) {
        dialog.caption = ParseString("caption");
    } else if (AsciiText::EqualIgnoringCase(statement, "FONT")) {
        // Size and face are required; weight, italic and character set may be left off from the
        // end, and fields not given keep their defaults.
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

// Reads the fields in their fixed order: text, id, class, style, rectangle, then optionally
// extended style and help id. The last can be given only after an extended style.
DialogControl ResourceScriptParser::ParseControl()
{
    if (!AtWord("CONTROL")) {
        Fail("expected CONTROL or END, found " + Describe(_current));
    }
    Advance();
    DialogControl control;
    // A number in place of the text is the id of an image; the flag keeps it apart from a caption
    // that happens to consist of digits.
    if (_current.kind == Token::Kind::Number) {
        control.text = std::to_string(_current.number);
        control.textIsResourceId = true;
        Advance();
    } else {
        control.text = ParseString("control text");
    }
    ExpectComma();
    control.id = ParseInt();
    ExpectComma();
    if (_current.kind != Token::Kind::String && _current.kind != Token::Kind::Word) {
        Fail("expected a window class, found " + Describe(_current));
    }
    control.windowClass = _current.text;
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
    AddUnique(_script._menus, std::move(menu), "MENU");
}

// Reads one BEGIN to END block. A pop-up calls this again for its own entries, so each level
// consumes its own closer and the nesting of the script becomes the nesting of the entries.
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
        // The flags of a pop-up stand between its text and its block, so they must be read before
        // the entries.
        ParseMenuFlags(entry);
        ParseMenuEntries(entry.entries);
        return entry;
    }
    if (!AtWord("MENUITEM")) {
        Fail("expected POPUP, MENUITEM or END, found " + Describe(_current));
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
        // The comma before a flag is optional, but once one is read a flag must follow: "GRAYED
        // CHECKED" passes, while a trailing comma is an error.
        const bool comma = SkipPunctuation(',');
        if (AtWord("CHECKED")) {
            entry.checked = true;
        } else if (AtWord("GRAYED")) {
            entry.grayed = true;
        } else if (comma) {
            Fail("expected CHECKED or GRAYED, found " + Describe(_current));
        } else {
            return;
        }
        Advance();
    }
}

// Entries carry no keyword of their own, so whatever is not a closer is read as a key.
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
    AddUnique(_script._acceleratorTables, std::move(table), "ACCELERATORS");
}

AcceleratorEntry ResourceScriptParser::ParseAcceleratorEntry()
{
    AcceleratorEntry entry;
    // The conflict between ^ and VIRTKEY shows only after the flags are read, when _current may be
    // on a later line.
    const int keyLine = _current.line;
    std::string keyText;
    if (_current.kind == Token::Kind::String) {
        keyText = _current.text;
        const bool controlCharacter =
            keyText.size() == 2 && keyText[0] == '^' && std::isalpha(static_cast<unsigned char>(keyText[1]));
        // The size is in bytes, so a character that takes several bytes in UTF-8 is refused.
        if (keyText.size() != 1 && !controlCharacter) {
            Fail("an accelerator key text must be one character or ^ and a letter");
        }
        // Control characters are numbered from '@': "^C" gives 67 - 64 = 3, and "^c" gives the
        // same.
        entry.key = controlCharacter
                        ? static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(keyText[1])) - '@')
                        : static_cast<unsigned char>(keyText[0]);
        Advance();
    } else if (_current.kind == Token::Kind::Number) {
        entry.key = _current.number;
        Advance();
    } else {
        Fail("expected an accelerator key, found " + Describe(_current));
    }
    ExpectComma();
    entry.commandId = ParseInt();
    // Of VIRTKEY and ASCII the last one written wins. NOINVERT is accepted and leaves the entry
    // unchanged.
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
            Fail("expected VIRTKEY, ASCII, CONTROL, SHIFT, ALT or NOINVERT, found " + Describe(_current));
        }
        Advance();
    }
    // Settled only now because the flags follow the key: "a" with VIRTKEY becomes 'A', 65, while
    // without it the key stays 97. A key given as a number leaves keyText empty and is not
    // altered.
    if (entry.virtualKey && keyText.size() == 1) {
        // A virtual-key entry written as a character names the key of that character.
        entry.key = static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(keyText[0])));
    } else if (entry.virtualKey && !keyText.empty()) {
        _lexer.Fail(keyLine, "a ^ control character cannot be a VIRTKEY entry");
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
    // A string directly after the type names a file; strings that are data can stand only inside a
    // block.
    if (_current.kind == Token::Kind::String) {
        data.file = ParseFileName();
    } else {
        ParseBegin();
        ParseRcDataBytes(data.bytes);
    }
    AddUnique(_script._rcData, std::move(data), "RCDATA");
}

void ResourceScriptParser::ParseRcDataBytes(std::vector<unsigned char>& bytes)
{
    // Strings give their bytes without a terminator; numbers give 16-bit little-endian words,
    // or 32-bit ones with an L suffix.
    while (!SkipPunctuation('}') && !AtWord("END")) {
        if (_current.kind == Token::Kind::String) {
            bytes.insert(bytes.end(), _current.text.begin(), _current.text.end());
            Advance();
        } else {
            const bool longNumber = _current.longNumber;
            const std::int64_t value = ParseExpression();
            // The range covers both signed and unsigned words: -1 and 0xFFFF are each stored as FF
            // FF.
            if (!longNumber && (value > 0xFFFF || value < -0x8000)) {
                Fail("RCDATA word out of the 16-bit range (write an L suffix for 32 bits)");
            }
            AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), longNumber ? 4 : 2);
        }
        // A comma is required between items but also allowed after the last one, since the loop
        // then meets the closer.
        if (!AtPunctuation('}') && !AtWord("END")) {
            ExpectComma();
        }
    }
    if (AtWord("END")) {
        Advance();
    }
}

// The 64-bit result holds both a negative number and a full unsigned 32-bit one. A lone term keeps
// its sign; once '|' is applied the result lies between 0 and 0xFFFFFFFF.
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
    // Signs cancel in pairs, so "--5" is 5. A loop rather than recursion keeps a long run of signs
    // from using up the stack.
    while (SkipPunctuation('-')) {
        negative = !negative;
    }
    std::int64_t value = 0;
    if (SkipPunctuation('(')) {
        constexpr int maxNesting = 32;
        // Parentheses recurse through ParseExpression, so their depth is bounded to protect the
        // stack: 32 levels pass and the 33rd fails. The counter need not be restored on failure,
        // because the exception ends the parse.
        if (++_nesting > maxNesting) {
            Fail("expression nested too deeply");
        }
        value = ParseExpression();
        --_nesting;
        if (!SkipPunctuation(')')) {
            Fail("expected ), found " + Describe(_current));
        }
    } else if (_current.kind == Token::Kind::Number) {
        value = _current.number;
        Advance();
    } else {
        Fail("expected a number, found " + Describe(_current));
    }
    return negative ? -value : value;
}

int ResourceScriptParser::ParseInt()
{
    const std::int64_t value = ParseExpression();
    // 2147483647 and -2147483648 pass, but 0x80000000 is refused here; ParseStyle takes it, as
    // styles use the top bit.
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
    // Only the lower bound needs a test: terms come from 32-bit numbers, so no expression exceeds
    // 0xFFFFFFFF.
    if (value < std::numeric_limits<std::int32_t>::min()) {
        Fail("style out of the 32-bit range");
    }
    // A negative style stands for its 32-bit two's complement, as the resource compiler reads it.
    return static_cast<std::uint32_t>(value);
}

// The argument only names the expected item in the error message. An empty string is accepted
// here; callers that need text check for it themselves.
std::string ResourceScriptParser::ParseString(const char* what)
{
    if (_current.kind != Token::Kind::String) {
        Fail(std::string("expected the ") + what + " as a quoted string, found " + Describe(_current));
    }
    std::string text = _current.text;
    Advance();
    return text;
}

std::string ResourceScriptParser::ParseFileName()
{
    std::string file = ParseString("file name");
    if (file.empty()) {
        Fail("empty file name");
    }
    // The lexer has already decoded escapes, so a backslash separator is written doubled in the
    // script: "icons\\a.ico" arrives with one backslash and becomes icons/a.ico, the form in which
    // embedded files are looked up.
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}

void ResourceScriptParser::ParseBegin()
{
    if (!AtWord("BEGIN") && !AtPunctuation('{')) {
        Fail("expected BEGIN, found " + Describe(_current));
    }
    Advance();
}

bool ResourceScriptParser::AtWord(std::string_view keyword) const
{
    // The kind is tested so that a quoted "END" stays a text and does not close a block.
    return _current.kind == Token::Kind::Word && AsciiText::EqualIgnoringCase(_current.text, keyword);
}

bool ResourceScriptParser::AtPunctuation(char mark) const
{
    // A punctuation token holds exactly one character, so the first can be read without a length
    // check.
    return _current.kind == Token::Kind::Punctuation && _current.text[0] == mark;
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
        Fail("expected a comma, found " + Describe(_current));
    }
}

void ResourceScriptParser::Advance()
{
    // The old token is lost here, so callers copy what they need from _current first.
    _current = _lexer.Next();
}

void ResourceScriptParser::Fail(const std::string& message) const
{
    // The line is that of the unread token; errors found later than their cause call the lexer
    // with a saved line instead.
    _lexer.Fail(_current.line, message);
}

std::string ResourceScriptParser::Describe(const Token& token) const
{
    switch (token.kind) {
    case Token::Kind::Word:
        return token.text;
    case Token::Kind::Number:
        return std::to_string(token.number);
    case Token::Kind::String:
        return "\"" + token.text + "\"";
    case Token::Kind::Punctuation:
        return "'" + token.text + "'";
    case Token::Kind::End:
        return "the end of the script";
    }
    return "";
}

// Names need to be unique only within one kind, as each has its own list: icon 1 and bitmap 1 can
// coexist. The comparison is case-sensitive, like the lookups in ResourceScript.
template <typename Resource>
void ResourceScriptParser::AddUnique(std::vector<Resource>& resources, Resource resource, const char* kind)
{
    const bool duplicate = std::any_of(resources.begin(), resources.end(),
                                       [&](const Resource& other) { return other.name == resource.name; });
    if (duplicate) {
        _lexer.Fail(_resourceLine, std::string("duplicate ") + kind + " resource \"" + resource.name + "\"");
    }
    resources.push_back(std::move(resource));
}
