/*
 * Loads a control from a stored resource into a dialog that is also its container, then drives it
 * through dispatch calls and checks the effect on the native grid. The fixture opens the host
 * first, and each test creates the object in it. Creation, failure to create and destruction of
 * the host are covered in turn.
 */
#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "UiTestResources.hpp"

#include "platform/core/sheet/SheetDispid.hpp"
#include "platform/ui/controls/WOleContainer.hpp"
#include "platform/ui/controls/WOleObject.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"
#include "platform/ui/sheet/SheetGrid.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>

namespace {

class OleHost : public WModelessDialog, public WOleContainer {
public:
    WBool Open() { return LoadWindow(nullptr, "ID_OleHost", &UiTestResources()); }
};

class WOleObjectTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Open()); }

    WBool Invoke(WDispid id, WInvokeKind kind, std::initializer_list<WVariant> args = {})
    {
        // Clears the last answer, so a failed call cannot leave an older result behind to be read.
        result = WVariant();
        return object.Invoke(id, kind, args, result);
    }

    OleHost host;
    // Declared after the host and therefore destroyed before it.
    WOleObject object;
    WVariant result;
};

TEST_F(WOleObjectTest, CreatesTheStoredControlAtItsRectangleAndCallsItsMembers)
{
    ASSERT_TRUE(object.CreateFromResource(&host, "ID_OleHost::Sheet", &UiTestResources()));
    auto* sheet = dynamic_cast<SheetGrid*>(object.GetNative());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetParent(), host.GetClientNative());
    const PixelRect area = host.DialogToPixels(DialogRect{10, 8, 120, 60});
    EXPECT_EQ(sheet->GetRect(), wxRect(area.x, area.y, area.width, area.height));

    EXPECT_TRUE(Invoke(SheetDispid::RowCount, WInvokeKind::PropertyPut, {2}));
    EXPECT_TRUE(Invoke(SheetDispid::ColumnCount, WInvokeKind::PropertyPut, {1}));
    // The dispatch call counts rows and columns from 1 and the grid from 0, so cell (2, 1) is read
    // back as (1, 0). The two counts are set first so that the cell exists.
    EXPECT_TRUE(Invoke(SheetDispid::CellValue, WInvokeKind::PropertyPut, {2, 1, 3.14159}));
    EXPECT_EQ(sheet->GetCellValue(1, 0), "3.1416") << "the stored state's number format";
    ASSERT_TRUE(Invoke(SheetDispid::RowCount, WInvokeKind::PropertyGet));
    EXPECT_EQ(result.AsI4(), 2);
    EXPECT_FALSE(object.CreateFromResource(&host, "ID_OleHost::Sheet", &UiTestResources())) << "created once";
}

TEST_F(WOleObjectTest, AStateThatCannotBeUsedIsReportedAndLeavesNoControl)
{
    for (const char* resource : {"ID_OleHost::Unknown", "ID_OleHost::NoRect", "ID_OleHost::Missing"}) {
        // The failing load shows a dialog; the script must be in place beforehand to answer it
        // with OK. Seen then confirms exactly one dialog per resource.
        ModalScript script({ModalScript::ClickButton("OK")});
        EXPECT_FALSE(object.CreateFromResource(&host, resource, &UiTestResources())) << resource;
        EXPECT_EQ(script.Seen(), 1) << resource;
        EXPECT_EQ(object.GetNative(), nullptr);
        EXPECT_FALSE(Invoke(SheetDispid::RowCount, WInvokeKind::PropertyGet));
    }
}

TEST_F(WOleObjectTest, TheControlGoesWithItsForm)
{
    ASSERT_TRUE(object.CreateFromResource(&host, "ID_OleHost::Sheet", &UiTestResources()));
    // Only the window goes here; host and object live on as C++ objects, and the object must have
    // let go of its grid.
    host.Destroy();
    EXPECT_EQ(object.GetNative(), nullptr);
    EXPECT_FALSE(Invoke(SheetDispid::RowCount, WInvokeKind::PropertyGet));
}

} // namespace
