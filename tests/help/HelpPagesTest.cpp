#include "GuiTest.hpp"
#include "HelpTestSupport.hpp"
#include "ModalScript.hpp"

#include "help/TabForm1.hpp"
#include "help/TabForm3.hpp"
#include "help/TabForm6.hpp"
#include "help/TabForm7.hpp"
#include "platform/ui/native/NativeWindow.hpp"

#include <wx/font.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <fstream>
#include <sstream>

namespace {

// A hidden form for the pages to live on, as the wizard's design-time form is.
class HelpPagesTest : public HelpTest {
protected:
    HelpPagesTest() { host.LoadWindow(nullptr, WResourceID("ID_HelpWizard")); }

    static wxFont FontOf(const WWindow* control) { return control->GetNative()->GetFont(); }
    static bool HasPicture(const WPictureBox* box)
    {
        return static_cast<wxStaticBitmap*>(box->GetNative())->GetBitmap().IsOk();
    }

    WModelessDialog host;
};

TEST_F(HelpPagesTest, PageOneTitleDrawsItsAmpersand)
{
    TabForm1 page;
    ASSERT_TRUE(page.Open(&host));
    auto* const title = static_cast<wxStaticText*>(page.label_2->GetNative());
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
    UseEmptyDataFolder();
    TabForm6 page;
    ASSERT_TRUE(page.Open(&host));
    EXPECT_FALSE(HasPicture(page.pictb_1));
    EXPECT_TRUE(HasPicture(page.pictb_2));
}

TEST_F(HelpPagesTest, PageSixSurvivesMalformedPictureFiles)
{
    std::ifstream file(ProgramPictureFile(), std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    const std::string good = read.str();
    std::string forged = good;
    forged[18] = forged[19] = forged[20] = '\x7f'; // an enormous width
    std::string garbage(3000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 7919 % 251);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"headers only", good.substr(0, 54)},
        {"garbage", garbage},
        {"garbage behind a signature", "BM" + garbage},
        {"forged width", forged},
        {"empty", ""},
    };
    ModalScript noMessages({});
    for (const auto& c : cases) {
        WritePictureFile(c.bytes);
        TabForm6 page;
        ASSERT_TRUE(page.Open(&host)) << c.what;
        EXPECT_FALSE(HasPicture(page.pictb_1)) << c.what;
        EXPECT_TRUE(HasPicture(page.pictb_3)) << c.what;
        GuiTest::Pump();
    }
    EXPECT_EQ(noMessages.Seen(), 0);
}

TEST_F(HelpPagesTest, DestroyingThePageWindowFirstFreesItsControlsOnce)
{
    TabForm7 page;
    ASSERT_TRUE(page.Open(&host));
    ASSERT_NE(page.label_5, nullptr);
    host.Destroy();
    EXPECT_EQ(page.GetNative(), nullptr);
    EXPECT_EQ(page.label_5, nullptr);
    EXPECT_EQ(page.pictb_1, nullptr);
}

} // namespace
