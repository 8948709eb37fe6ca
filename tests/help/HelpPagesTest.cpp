/*
 * Opens single pages of the help wizard on a hidden host window and inspects the native wxWidgets
 * controls behind them: labels, fonts, colours and pictures. Most of the work concerns page six,
 * whose first picture is read from a file in the data folder whenever the page opens. Those tests
 * take the shipped bitmap, rewrite its bytes as run-length, malformed or resized files, store the
 * file and only then open a page to see what it shows. The last test destroys the host before the
 * page, to check that the page lets go of its controls.
 */
#include "GuiTest.hpp"
#include "HelpTestSupport.hpp"
#include "ModalScript.hpp"

#include "help/TabForm1.hpp"
#include "help/TabForm3.hpp"
#include "help/TabForm6.hpp"
#include "help/TabForm7.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/font.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>

namespace {

// A hidden form for the pages to live on, as the wizard's design-time form is.
class HelpPagesTest : public HelpTest {
protected:
    // The host must have its window before a page opens on it. As a fixture member it also
    // outlives the pages, which are locals of the tests.
    HelpPagesTest() { host.LoadWindow(nullptr, WResourceID("ID_HelpWizard")); }

    static wxFont FontOf(const WWindow* control) { return control->GetNative()->GetFont(); }
    static bool HasPicture(const WPictureBox* box)
    {
        // The cast is unchecked, so the box's native window must be a wxStaticBitmap.
        return static_cast<wxStaticBitmap*>(box->GetNative())->GetBitmap().IsOk();
    }

    WModelessDialog host;
};

TEST_F(HelpPagesTest, PageOneTitleDrawsItsAmpersand)
{
    TabForm1 page;
    ASSERT_TRUE(page.Open(&host));
    auto* const title = static_cast<wxStaticText*>(page.label_2->GetNative());
    // GetLabelText drops the mnemonic markup and GetLabel keeps it. A single ampersand in the raw
    // label would be taken as a mnemonic mark and not drawn.
    EXPECT_EQ(title->GetLabelText(), "Introduction & Overview");
    EXPECT_EQ(title->GetLabel(), "Introduction && Overview") << "the ampersand marks no mnemonic";
    EXPECT_EQ(FontOf(page.label_2).GetPointSize(), 12);
    EXPECT_EQ(FontOf(page.label_1).GetPointSize(), 14);
    EXPECT_TRUE(HasPicture(page.pictb_2)) << "icon 103";
    EXPECT_TRUE(HasPicture(page.pictb_1)) << "bitmap 114";
    EXPECT_EQ(page.GetName(), "TabForm1");
    EXPECT_EQ(page.pictb_2->GetName(), "pictb_2");
}

TEST_F(HelpPagesTest, PageThreeTitleIsItsSecondControl)
{
    TabForm3 page;
    ASSERT_TRUE(page.Open(&host));
    EXPECT_EQ(page.label_1->GetText(), "Use pointer to click and drag a Matrix icon.");
    EXPECT_EQ(FontOf(page.label_1).GetPointSize(), 8);
    EXPECT_EQ(page.label_2->GetText(), "Setup a matrix operation");
    EXPECT_EQ(FontOf(page.label_2).GetPointSize(), 12);
}

TEST_F(HelpPagesTest, PageSevenCreditsAreItalicBoldBlueAndPlain)
{
    TabForm7 page;
    ASSERT_TRUE(page.Open(&host));
    EXPECT_EQ(FontOf(page.label_4).GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(FontOf(page.label_5).GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(page.label_5->GetNative()->GetForegroundColour(), wxColour(0, 0, 255));
    const wxFont plain = FontOf(page.label_6);
    EXPECT_EQ(plain.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(plain.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(plain.GetPointSize(), 8);
    EXPECT_NE(page.label_6->GetNative()->GetForegroundColour(), wxColour(0, 0, 255));
}

TEST_F(HelpPagesTest, PageSixReadsItsPictureFromTheDataFolderEachTime)
{
    {
        TabForm6 page;
        ASSERT_TRUE(page.Open(&host));
        ASSERT_TRUE(HasPicture(page.pictb_1));
        EXPECT_EQ(static_cast<wxStaticBitmap*>(page.pictb_1->GetNative())->GetBitmap().GetSize(), wxSize(145, 169));
    }
    // The first page is closed by now, so the second has to look for the file again. It finds
    // none, while pictb_2 still shows its picture and so does not depend on that folder.
    UseEmptyDataFolder();
    TabForm6 page;
    ASSERT_TRUE(page.Open(&host));
    EXPECT_FALSE(HasPicture(page.pictb_1));
    EXPECT_TRUE(HasPicture(page.pictb_2));
}

// The shipped 16-colour picture, run-length encoded with 4 or 8 bits a pixel, line by line from
// the bottom: even lines as runs of one colour, odd lines as literal runs; every line but the
// last ends with the end-of-line code and the picture with the end-of-picture code.
std::string RunLengthEncoded(const std::string& shipped, unsigned bitCount)
{
    // Header numbers are stored lowest byte first. Going through unsigned char keeps bytes of 0x80
    // and above from being sign-extended over the rest of the value.
    const auto read32 = [&shipped](std::size_t at) {
        std::size_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= std::size_t{static_cast<unsigned char>(shipped[at + i])} << (8 * i);
        return value;
    };
    const std::size_t pixelsAt = read32(10);
    const std::size_t width = read32(18);
    const std::size_t height = read32(22);
    // Bitmap lines are padded to whole groups of 4 bytes: 145 pixels of 4 bits are 580 bits, which
    // round up to 19 groups, or 76 bytes.
    const std::size_t stride = (width * 4 + 31) / 32 * 4;
    // Two pixels share a byte, the left one in the high half.
    const auto pixel = [&](std::size_t row, std::size_t x) {
        const auto byte = static_cast<unsigned char>(shipped[pixelsAt + row * stride + x / 2]);
        return static_cast<unsigned char>(x % 2 == 0 ? byte >> 4 : byte & 0x0F);
    };
    // A 4-bit run alternates between the two halves of its colour byte, so a single colour must
    // fill both: 3 becomes 0x33.
    const auto repeated = [bitCount](unsigned char value) {
        return static_cast<char>(bitCount == 8 ? value : value << 4 | value);
    };
    std::string stream;
    for (std::size_t row = 0; row < height; ++row) {
        if (row % 2 == 0) {
            for (std::size_t x = 0, end = 0; x < width; x = end) {
                // The count is one byte, so a run stops at 255 pixels even if the colour goes on,
                // and the rest becomes another run.
                for (end = x; end < width && end - x < 255 && pixel(row, end) == pixel(row, x); ++end) {
                }
                stream += {static_cast<char>(end - x), repeated(pixel(row, x))};
            }
        } else {
            // A zero followed by a count opens a literal run. Counts 0, 1 and 2 are taken by the
            // end-of-line, end-of-picture and delta codes, so the width must be from 3 to 255
            // here.
            stream += {'\0', static_cast<char>(width)};
            std::string literal;
            for (std::size_t x = 0; x < width; ++x) {
                if (bitCount == 8)
                    literal += static_cast<char>(pixel(row, x));
                else if (x % 2 == 0)
                    literal += static_cast<char>(pixel(row, x) << 4);
                else
                    literal.back() = static_cast<char>(literal.back() | pixel(row, x));
            }
            // Literal runs must fill an even number of bytes. With 145 pixels at 4 bits there are
            // 73 bytes of colour, so one zero byte follows.
            stream += literal + std::string(literal.size() % 2, '\0');
        }
        // The length is given because a string built from the bare literal would end at its
        // leading zero byte.
        stream += row + 1 < height ? std::string(2, '\0') : std::string("\0\1", 2);
    }
    // Both headers and the palette are kept as shipped; the fields that the new pixel data changes
    // are then overwritten in place.
    std::string picture = shipped.substr(0, pixelsAt) + stream;
    const auto put32 = [&picture](std::size_t at, std::size_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            picture[at + i] = static_cast<char>(value >> (8 * i));
    };
    put32(2, picture.size());
    picture[28] = static_cast<char>(bitCount);
    // In the compression field, 1 stands for 8-bit and 2 for 4-bit run-length data.
    put32(30, bitCount == 8 ? 1 : 2);
    put32(34, stream.size());
    // States the palette size outright, since a zero in this field would mean 256 colours at 8
    // bits a pixel while only 16 are stored.
    put32(46, 16);
    return picture;
}

TEST_F(HelpPagesTest, PageSixShowsRunLengthPicturesAsTheirUncompressedPixels)
{
    const std::string shipped = ProgramPicture();
    // Returns the shown picture as 3 bytes a pixel, or an empty string if the page shows none.
    const auto shownPixels = [this](const std::string& file) {
        WritePictureFile(file);
        TabForm6 page;
        EXPECT_TRUE(page.Open(&host));
        const wxBitmap shown = static_cast<wxStaticBitmap*>(page.pictb_1->GetNative())->GetBitmap();
        if (!shown.IsOk())
            return std::string();
        const wxImage image = shown.ConvertToImage();
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
    };
    const std::string uncompressed = shownPixels(shipped);
    // Without this, a page that showed no picture in any format would pass the comparisons below
    // as equal empty strings.
    ASSERT_FALSE(uncompressed.empty());
    for (const unsigned bitCount : {4u, 8u})
        EXPECT_EQ(shownPixels(RunLengthEncoded(shipped, bitCount)), uncompressed) << bitCount << " bits a pixel";
}

TEST_F(HelpPagesTest, PageSixSurvivesMalformedPictureFiles)
{
    const std::string good = ProgramPicture();
    std::string forged = good;
    forged[18] = forged[19] = forged[20] = '\x7f'; // an enormous width
    // The shipped picture is of 16 colours; its pixels name colours past a shorter palette.
    const auto withColours = [&good](char colours) {
        std::string shortPalette = good;
        shortPalette[46] = colours;
        return shortPalette;
    };
    // A fixed pattern of bytes from 0 to 250, the same on each run. It begins with 0, so it lacks
    // the BM signature until one case puts it in front.
    std::string garbage(3000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 7919 % 251);
    const std::string runs = RunLengthEncoded(good, 4);
    // The pixel data begins after the 14-byte file header, the 40-byte info header and 16 palette
    // entries of 4 bytes, at 118.
    const std::size_t streamAt = 14 + 40 + 16 * 4;
    // Puts codes in front of the intact stream, so the decoder meets them at the very first pixel.
    // The sizes in the headers are left as they were.
    const auto withStreamStart = [&runs](const std::string& start) {
        return runs.substr(0, streamAt) + start + runs.substr(streamAt);
    };
    // The codes aim just outside the picture: 0xC8 asks for a run of 200 pixels and 0x92 for a
    // move of 146, both beyond a line of 145. The explicit string lengths keep the zero bytes
    // within the codes.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a run past its line", withStreamStart(std::string("\xC8\x11", 2))},
        {"a run past the last line", runs.substr(0, runs.size() - 2) + std::string("\0\0\x01\x11\0\x01", 6)},
        {"a delta past the right edge", withStreamStart(std::string("\0\x02\x92\0", 4))},
        {"a delta past the last line", withStreamStart(std::string("\0\x02\0\xFF", 4))},
        {"runs without the end-of-picture code", runs.substr(0, runs.size() - 2)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"headers only", good.substr(0, 54)},
        {"garbage", garbage},
        {"garbage behind a signature", "BM" + garbage},
        {"forged width", forged},
        {"palette of two colours", withColours(2)},
        {"palette of one colour", withColours(1)},
        {"empty", ""},
    };
    // The script expects no dialogs; its count at the end shows that a bad file leaves the box
    // empty without a message to the user.
    ModalScript noMessages({});
    for (const auto& c : cases) {
        WritePictureFile(c.bytes);
        TabForm6 page;
        ASSERT_TRUE(page.Open(&host)) << c.what;
        EXPECT_FALSE(HasPicture(page.pictb_1)) << c.what;
        // The page's other picture must still be there, so a bad file costs only its own box.
        EXPECT_TRUE(HasPicture(page.pictb_3)) << c.what;
        // Lets the events still waiting be handled while this page exists, so that trouble in them
        // counts against this case.
        GuiTest::Pump();
    }
    EXPECT_EQ(noMessages.Seen(), 0);
}

// Rectangles are compared as text so that a failure prints their position and size.
std::string TextOf(const wxRect& rect)
{
    return wxString::Format("%d, %d, %d x %d", rect.x, rect.y, rect.width, rect.height).ToStdString();
}

// The shipped 16-colour picture made width x height, every pixel of colour 1.
std::string ProgramPictureOfSize(const std::string& shipped, std::size_t width, std::size_t height)
{
    constexpr std::size_t pixelsAt = 14 + 40 + 16 * 4;
    const std::size_t stride = (width * 4 + 31) / 32 * 4;
    // The byte 0x11 holds two pixels of colour 1. The line padding is filled with it too.
    std::string picture = shipped.substr(0, pixelsAt) + std::string(stride * height, '\x11');
    const auto put32 = [&picture](std::size_t at, std::size_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            picture[at + i] = static_cast<char>(value >> (8 * i));
    };
    put32(2, picture.size());
    put32(18, width);
    put32(22, height);
    put32(34, stride * height);
    return picture;
}

// The box keeps the template's rectangle and shows what of its picture fits in it, so that no
// picture reaches out of it over the page; one larger than any screen is refused unread, as
// decoding it would hold up every opening of the wizard.
TEST_F(HelpPagesTest, PageSixKeepsItsPictureInsideItsBox)
{
    const std::string shipped = ProgramPicture();
    // The 4096 x 4096 picture has 16,777,216 pixels and is refused, while 3840 x 2160 with
    // 8,294,400 is shown. A side of 4096 is accepted when the other is 1, so length alone is no
    // ground for refusal.
    const struct {
        int width;
        int height;
        bool shown;
    } cases[] = {
        {40, 30, true}, {1450, 845, true}, {4096, 1, true}, {1, 4096, true}, {3840, 2160, true}, {4096, 4096, false},
    };
    for (const auto& c : cases) {
        WritePictureFile(
            ProgramPictureOfSize(shipped, static_cast<std::size_t>(c.width), static_cast<std::size_t>(c.height)));
        TabForm6 page;
        ASSERT_TRUE(page.Open(&host));
        GuiTest::Pump();
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        // The rectangle is in dialog units, whose pixel size depends on the dialog's font, so it
        // is converted through the page itself.
        const PixelRect box = page.DialogToPixels({0, 25, 97, 104});
        EXPECT_EQ(TextOf(page.pictb_1->GetNative()->GetRect()), TextOf(wxRect(box.x, box.y, box.width, box.height)))
            << what;
        ASSERT_EQ(HasPicture(page.pictb_1), c.shown) << what;
        if (c.shown) {
            const wxSize picture = static_cast<wxStaticBitmap*>(page.pictb_1->GetNative())->GetBitmap().GetSize();
            // Each side is cut on its own: 4096 x 1 is shown as wide as the box and 1 pixel high,
            // and a picture smaller than the box keeps its size.
            EXPECT_EQ(picture, wxSize(std::min(c.width, box.width), std::min(c.height, box.height))) << what;
        }
    }
}

TEST_F(HelpPagesTest, DestroyingThePageWindowFirstFreesItsControlsOnce)
{
    TabForm7 page;
    ASSERT_TRUE(page.Open(&host));
    // Makes sure the control existed, so that the null found after the destruction means it was
    // cleared.
    ASSERT_NE(page.label_5, nullptr);
    // Destroying the host takes the page's native window and controls with it while `page` is
    // still in scope. The page's pointers must be null by the time its destructor runs, or the
    // controls could be freed a second time.
    host.Destroy();
    EXPECT_EQ(page.GetNative(), nullptr);
    EXPECT_EQ(page.label_5, nullptr);
    EXPECT_EQ(page.pictb_1, nullptr);
}

} // namespace
