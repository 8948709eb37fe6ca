/*
 * Checks the parser that turns resource script text into dialogs, menus, accelerator tables,
 * images and raw data. A fixture parses one sample script that holds each of these kinds, and its
 * tests look resources up by name and compare the fields. Separate tests cover letter case, empty
 * scripts, repeated file names and deep nesting. Faulty scripts run through a table of cases, each
 * with the line and the message that the thrown ResourceScriptError has to carry.
 */
#include "platform/core/resources/ResourceScript.hpp"
#include "platform/core/resources/ResourceScriptError.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The raw literal passes backslashes and doubled quotes on undecoded, so the parser has to do that
// work itself. Several tests find controls and entries by position; a line added in the middle
// shifts those positions. ID_FormMain_popup_1 names both a menu and an accelerator table on
// purpose, since names have to be unique just within one kind.
constexpr const char* script = R"rc(
// Main window
ID_FormMain DIALOGEX 156, 94, 295, 265
STYLE 0x10CF0040
EXSTYLE 0x400
CAPTION "Zelkora - Matrix Calculator"
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL "=", 102, "BUTTON", 0x50030000, 119, 53, 22, 20
    CONTROL "", 103, "EDIT", 0x50800080 | 0x800 | 0x20000, 6, 20, 70, 16, 0x200
    /* a list view
       over two lines */
    CONTROL "Matrix Environment", 108, "SysListView32", 0x50020341, 35, 95, 255, 145, 0x20000
    CONTROL 110, 140, STATIC, 0x5000000E, -2, 0, 10, 10
END

ID_FormVal DIALOGEX 0, 0, 300, 220
STYLE 0x10CF0040
CAPTION "Say ""hello""\tand \\ \x41"
FONT 8, "MS Sans Serif", 700, 1, 0x1
MENU ID_FormVal_menu_1
{
}

ID_FormMain_popup_1 MENU
BEGIN
    POPUP ""
    BEGIN
        POPUP "New"
        BEGIN
            MENUITEM "Zero Matrix", 10001
            MENUITEM "Identiry Matrix", 10002
        END
        MENUITEM SEPARATOR
        POPUP "View"
        BEGIN
            MENUITEM "Report", 10009, CHECKED
            MENUITEM "List", 10008, GRAYED CHECKED
        END
        MENUITEM "Properties", 10028
    END
END

ID_FormMain_popup_1 ACCELERATORS
BEGIN
    "0", 10001, VIRTKEY, CONTROL
    "a", 10012, VIRTKEY, CONTROL, NOINVERT
    0xC0, 10003, VIRTKEY, CONTROL
    0x6B, 10017, VIRTKEY
    0x79, 10028, VIRTKEY, ALT, SHIFT
    "x", 1, ASCII
    "^C", 2
END

106 ICON "icons\\main.ico"
0x6C ICON "icons/viewer.ico"
200 BITMAP "help_img/page1.bmp"
"ID_FormVal::F1Book_1" RCDATA "state/f1book.bin"
ID_Bytes RCDATA BEGIN "Hi", 1, 0x0302, 0x07060504L, -1 END
)rc";

class ResourceScriptReading : public testing::Test {
protected:
    // Parsed afresh for each test. A script that does not parse throws here, so the whole fixture
    // fails before a test body runs.
    ResourceScript resources = ResourceScript::Parse(script, "test.rc");
};

TEST_F(ResourceScriptReading, ReadsDialogTemplates)
{
    const DialogTemplate* main = resources.FindDialog("ID_FormMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->style, 0x10CF0040u);
    EXPECT_EQ(main->extendedStyle, 0x400u);
    EXPECT_EQ(main->rect.x, 156);
    EXPECT_EQ(main->rect.y, 94);
    EXPECT_EQ(main->rect.cx, 295);
    EXPECT_EQ(main->rect.cy, 265);
    EXPECT_EQ(main->caption, "Zelkora - Matrix Calculator");
    EXPECT_EQ(main->fontFace, "MS Sans Serif");
    EXPECT_EQ(main->fontPoints, 8);
    EXPECT_EQ(main->menu, "");
    // An assertion rather than an expectation, because the code below indexes into the list.
    ASSERT_EQ(main->controls.size(), 4u);

    const DialogControl& edit = main->controls[1];
    EXPECT_EQ(edit.text, "");
    EXPECT_EQ(edit.id, 103);
    EXPECT_EQ(edit.windowClass, "EDIT");
    // The script writes the style as three parts joined with |: 0x50800080, 0x800 and 0x20000
    // combine to 0x50820880.
    EXPECT_EQ(edit.style, 0x50820880u);
    EXPECT_EQ(edit.extendedStyle, 0x200u);
    EXPECT_EQ(edit.rect.x, 6);
    EXPECT_EQ(edit.rect.y, 20);
    EXPECT_EQ(edit.rect.cx, 70);
    EXPECT_EQ(edit.rect.cy, 16);

    EXPECT_EQ(main->FindControl(108)->windowClass, "SysListView32");
    EXPECT_EQ(main->FindControl(108)->extendedStyle, 0x20000u);
    // The extended style is the optional last number of a CONTROL; left out, it reads as 0.
    EXPECT_EQ(main->FindControl(102)->extendedStyle, 0u);
    EXPECT_EQ(main->FindControl(999), nullptr);

    // This control has an unquoted number where others have their text. It is kept as the text
    // "110" and flagged as a resource id, so that it can be told from a caption reading 110. Its
    // class is a bare word, which is accepted like a quoted one.
    const DialogControl* picture = main->FindControl(140);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->textIsResourceId);
    EXPECT_EQ(picture->text, "110");
    EXPECT_EQ(picture->windowClass, "STATIC");
    EXPECT_EQ(picture->rect.x, -2);
}

TEST_F(ResourceScriptReading, DecodesStringsAndDialogOptions)
{
    const DialogTemplate* viewer = resources.FindDialog("ID_FormVal");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->caption, "Say \"hello\"\tand \\ A");
    // The values after the face name are the weight and the italic flag.
    EXPECT_EQ(viewer->fontWeight, 700);
    EXPECT_TRUE(viewer->fontItalic);
    EXPECT_EQ(viewer->menu, "ID_FormVal_menu_1");
    // The body is written as a pair of braces, which stand for BEGIN and END.
    EXPECT_TRUE(viewer->controls.empty());
    EXPECT_EQ(resources.FindDialog("ID_FormInfo"), nullptr);
}

TEST_F(ResourceScriptReading, ReadsMenuTrees)
{
    const MenuTemplate* popup = resources.FindMenu("ID_FormMain_popup_1");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->entries.size(), 1u);
    const MenuEntry& root = popup->entries[0];
    EXPECT_EQ(root.kind, MenuEntry::Kind::Popup);
    EXPECT_EQ(root.text, "");
    // The entries are New, a separator, View and Properties; separators take up a position like
    // any other entry.
    ASSERT_EQ(root.entries.size(), 4u);
    EXPECT_EQ(root.entries[0].text, "New");
    // The spelling is the script's own; texts are passed on unchanged.
    EXPECT_EQ(root.entries[0].entries[1].text, "Identiry Matrix");
    EXPECT_EQ(root.entries[0].entries[1].commandId, 10002);
    EXPECT_EQ(root.entries[1].kind, MenuEntry::Kind::Separator);
    EXPECT_EQ(root.entries[3].kind, MenuEntry::Kind::Item);

    // The search goes down into nested popups: this item lies two popups deep, under View.
    const MenuEntry* report = popup->FindItem(10009);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text, "Report");
    EXPECT_TRUE(report->checked);
    EXPECT_FALSE(report->grayed);
    const MenuEntry* list = popup->FindItem(10008);
    // The two flags are separated by a blank here and not by a comma; both have to be read.
    EXPECT_TRUE(list->checked);
    EXPECT_TRUE(list->grayed);
    EXPECT_EQ(popup->FindItem(10028)->text, "Properties");
    EXPECT_EQ(popup->FindItem(4242), nullptr);
}

TEST_F(ResourceScriptReading, ReadsAcceleratorTables)
{
    const AcceleratorTable* table = resources.FindAccelerators("ID_FormMain_popup_1");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries.size(), 7u);

    const AcceleratorEntry& zero = table->entries[0];
    EXPECT_EQ(zero.key, static_cast<std::uint32_t>('0'));
    EXPECT_EQ(zero.commandId, 10001);
    EXPECT_TRUE(zero.virtualKey);
    EXPECT_TRUE(zero.control);
    EXPECT_FALSE(zero.alt);
    EXPECT_FALSE(zero.shift);

    EXPECT_EQ(table->entries[1].key, static_cast<std::uint32_t>('A')); // virtual keys of letters are capitals
    EXPECT_EQ(table->entries[2].key, 0xC0u);
    EXPECT_FALSE(table->entries[3].control);
    EXPECT_TRUE(table->entries[4].alt);
    EXPECT_TRUE(table->entries[4].shift);

    // Without VIRTKEY the entry stands for a character, so the small x keeps its case, unlike the
    // "a" above.
    const AcceleratorEntry& ascii = table->entries[5];
    EXPECT_FALSE(ascii.virtualKey);
    EXPECT_EQ(ascii.key, static_cast<std::uint32_t>('x'));
    // A caret and a letter name a control character: C is 0x43, and 0x43 - 0x40 = 3. The entry has
    // no flags at all, so it is read as a character.
    EXPECT_EQ(table->entries[6].key, 3u);
    // The dialog refers to this name in its MENU statement, but that does not define a resource.
    EXPECT_EQ(resources.FindAccelerators("ID_FormVal_menu_1"), nullptr);
}

TEST_F(ResourceScriptReading, ReadsImagesAndData)
{
    ASSERT_NE(resources.FindIcon(106), nullptr);
    // The script has a doubled backslash here; file names come out with forward slashes, so they
    // compare equal however they were written.
    EXPECT_EQ(resources.FindIcon(106)->file, "icons/main.ico");
    ASSERT_NE(resources.FindIcon(108), nullptr); // written 0x6C
    // A number may also be looked up as decimal text, whatever base the script used.
    EXPECT_EQ(resources.FindIcon("108")->file, "icons/viewer.ico");
    // 200 exists as a bitmap, and a lookup for one kind does not find another.
    EXPECT_EQ(resources.FindIcon(200), nullptr);
    EXPECT_EQ(resources.FindBitmap(200)->file, "help_img/page1.bmp");

    const RcDataResource* state = resources.FindRcData("ID_FormVal::F1Book_1");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->file, "state/f1book.bin");
    // Data taken from a file has its name recorded and no bytes; inline data is the other way
    // round.
    EXPECT_TRUE(state->bytes.empty());

    const RcDataResource* bytes = resources.FindRcData("ID_Bytes");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->file, "");
    // Strings add their characters without a closing null. Plain numbers take two bytes, low byte
    // first, so 0x0302 gives 2, 3 and -1 gives 0xFF, 0xFF. The suffix L makes it four bytes:
    // 0x07060504L gives 4, 5, 6, 7.
    const std::vector<unsigned char> expected{'H', 'i', 1, 0, 2, 3, 4, 5, 6, 7, 0xFF, 0xFF};
    EXPECT_EQ(bytes->bytes, expected);

    // The names are listed in script order, across all kinds; the inline data adds none.
    const std::vector<std::string> files{"icons/main.ico", "icons/viewer.ico", "help_img/page1.bmp",
                                         "state/f1book.bin"};
    EXPECT_EQ(resources.NamedFiles(), files);
}

TEST(ResourceScript, KeywordsIgnoreCaseAndEmptyScriptsAreFine)
{
    const ResourceScript lower = ResourceScript::Parse("m menu begin menuitem \"x\", 1 end\n");
    ASSERT_NE(lower.FindMenu("m"), nullptr);
    EXPECT_EQ(lower.FindMenu("m")->entries[0].commandId, 1);
    EXPECT_EQ(lower.FindMenu("M"), nullptr); // names are exact

    const ResourceScript empty = ResourceScript::Parse("  // nothing\n/* at all */\n");
    EXPECT_TRUE(empty.Dialogs().empty());
    EXPECT_TRUE(empty.NamedFiles().empty());
}

TEST(ResourceScript, FilesNamedTwiceAreListedOnce)
{
    // Duplicates are dropped across kinds too: two icons and a bitmap share the one file.
    const ResourceScript resources = ResourceScript::Parse("1 ICON \"a.ico\"\n2 ICON \"a.ico\"\n3 BITMAP \"a.ico\"\n");
    EXPECT_EQ(resources.NamedFiles(), std::vector<std::string>{"a.ico"});
}

// A faulty script, the line the error has to name, counted from 1, and a part of its message.
struct MalformedCase {
    const char* script;
    int line;
    const char* message;
};

class ResourceScriptErrors : public testing::TestWithParam<MalformedCase> {};

TEST_P(ResourceScriptErrors, NameTheLineAndTheFault)
{
    try {
        ResourceScript::Parse(GetParam().script, "bad.rc");
        // FAIL leaves the function, so a script that parses without complaint cannot pass
        // unnoticed.
        FAIL() << "no error for: " << GetParam().script;
    } catch (const ResourceScriptError& error) {
        EXPECT_EQ(error.GetLine(), GetParam().line) << error.what();
        const std::string what = error.what();
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
        // Searching backwards from position 0 can match just at the start, so this demands that
        // the message begins with the file name and line.
        EXPECT_EQ(what.rfind("bad.rc:" + std::to_string(GetParam().line) + ": ", 0), 0u) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ResourceScriptErrors,
    testing::Values(
        MalformedCase{"D DIALOGEX 1, 2, 3\nBEGIN END", 2, "expected a comma"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nSTYLE\nBEGIN END", 3, "expected a number"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nBEGIN\nCONTROL \"x\", 1, \"B\", 0, 1, 2, 3\nEND", 4, "expected a comma"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nBEGIN\nPUSHBUTTON \"x\", 1, 1, 2, 3, 4\nEND", 3, "expected CONTROL"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nBEGIN\nCONTROL \"x\", 1, \"B\", 0, 1, 2, 3, 4\n", 4, "end of the script"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nWEIRD 5\nBEGIN END", 2, "unsupported dialog statement WEIRD"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nCAPTION \"open\nBEGIN END", 2, "unterminated string"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4\nCAPTION \"a\\q\"\nBEGIN END", 2, "unknown escape \\q"},
        MalformedCase{"D DIALOGEX 99999999999, 2, 3, 4\nBEGIN END", 1, "32-bit range"},
        MalformedCase{"D DIALOGEX 0xFFFFFFFF, 2, 3, 4\nBEGIN END", 1, "signed 32-bit range"},
        MalformedCase{"D DIALOGEX 0x, 2, 3, 4\nBEGIN END", 1, "without digits"},
        MalformedCase{"D DIALOGEX 12ab, 2, 3, 4\nBEGIN END", 1, "malformed number"},
        MalformedCase{"\n\n/* never closed\n", 3, "unterminated comment"},
        MalformedCase{"#include \"resource.h\"\n", 1, "preprocessor"},
        MalformedCase{"X STRINGTABLE BEGIN END", 1, "unsupported resource type STRINGTABLE"},
        MalformedCase{"X", 1, "expected a resource type"},
        MalformedCase{", MENU BEGIN END", 1, "expected a resource name"},
        MalformedCase{"\"\" ICON \"a.ico\"", 1, "empty resource name"},
        MalformedCase{"M MENU\nBEGIN\nMENUITEM \"a\" 1\nEND", 3, "expected a comma"},
        MalformedCase{"M MENU\nBEGIN\nMENUITEM \"a\", 1, BOLD\nEND", 3, "expected CHECKED or GRAYED"},
        MalformedCase{"M MENU\nBEGIN\nPOPUP \"a\"\nBEGIN\nMENUITEM \"b\", 2\n", 6, "end of the script"},
        MalformedCase{"A ACCELERATORS\nBEGIN\n\"ab\", 1, VIRTKEY\nEND", 3, "one character"},
        MalformedCase{"A ACCELERATORS\nBEGIN\n\"^C\", 1, VIRTKEY\nEND", 3, "cannot be a VIRTKEY"},
        MalformedCase{"A ACCELERATORS\nBEGIN\n65, 1, VIRTKEY, CTRL\nEND", 3, "expected VIRTKEY"},
        MalformedCase{"1 ICON a.ico", 1, "quoted string"}, MalformedCase{"1 ICON \"\"", 1, "empty file name"},
        MalformedCase{"R RCDATA BEGIN 70000 END", 1, "16-bit range"},
        MalformedCase{"R RCDATA BEGIN 1 2 END", 1, "expected a comma"},
        MalformedCase{"D DIALOGEX (((1)), 2, 3, 4\nBEGIN END", 1, "expected )"},
        MalformedCase{"1 ICON \"a.ico\"\n\n1 ICON \"b.ico\"", 3, "duplicate ICON resource \"1\""},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4 BEGIN END\nD DIALOGEX 1, 2, 3, 4 BEGIN END", 2, "duplicate DIALOGEX"},
        MalformedCase{"D DIALOGEX 1, 2, 3, 4 @ BEGIN END", 1, "unexpected character '@'"}));

TEST(ResourceScript, DeepNestingIsRefusedNotOverflowed)
{
    // Nested brackets have to end in an ordinary error before they can exhaust the stack.
    const std::string deep =
        "D DIALOGEX " + std::string(100000, '(') + "1" + std::string(100000, ')') + ", 2, 3, 4 BEGIN END";
    EXPECT_THROW(ResourceScript::Parse(deep), ResourceScriptError);
    const std::string manySigns = "D DIALOGEX " + std::string(100000, '-') + "1, 2, 3, 4 BEGIN END";
    // A chain of signs has no such limit. Their number is even, so they cancel out and leave 1.
    EXPECT_EQ(ResourceScript::Parse(manySigns).FindDialog("D")->rect.x, 1);
}

} // namespace
