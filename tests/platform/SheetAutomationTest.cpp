/*
 * Checks the sheet control's automation interface, where each call names a member by dispatch id
 * and says whether it gets, puts or invokes. The fixture joins real cells, a recording view and
 * the SheetAutomation between them; Call and its short forms send a request and leave the answer
 * in result. Tests then look at the cells directly to see what arrived, and at the view's counters
 * to see what it was told. Callers count rows and columns from 1, while cells and blocks count
 * from 0.
 */
#include "platform/core/sheet/SheetAutomation.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// The window side of the sheet: a fixed selection, and a record of what it was told.
class RecordingView : public SheetView {
public:
    std::vector<SheetBlock> SelectedBlocks() const override { return selection; }
    void CountsChanged() override { ++countChanges; }
    void ChangesPending() override { ++cellChanges; }

    std::vector<SheetBlock> selection{{0, 0, 0, 0}};
    int countChanges = 0;
    int cellChanges = 0;
};

class SheetAutomationTest : public testing::Test {
protected:
    bool Call(WDispid id, WInvokeKind kind, std::initializer_list<WVariant> args = {})
    {
        // Cleared first, so that a failed call cannot leave the previous answer to be read as its
        // own.
        result = WVariant();
        return automation.Invoke(id, kind, std::span<const WVariant>(args.begin(), args.size()), result);
    }
    bool Put(WDispid id, std::initializer_list<WVariant> args) { return Call(id, WInvokeKind::PropertyPut, args); }
    bool Get(WDispid id, std::initializer_list<WVariant> args = {}) { return Call(id, WInvokeKind::PropertyGet, args); }
    void SizeTo(std::int32_t rows, std::int32_t cols)
    {
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_TRUE(Put(SheetDispid::RowCount, {rows}));
        ASSERT_TRUE(Put(SheetDispid::ColumnCount, {cols}));
    }

    SheetCells cells;
    RecordingView view;
    // Holds on to cells and view, so it has to be declared after them: members are built in order
    // and destroyed in reverse.
    SheetAutomation automation{cells, view};
    WVariant result;
};

TEST_F(SheetAutomationTest, CountsArePutAndReadBack)
{
    SizeTo(6, 1);
    // One notice for the rows and one for the columns.
    EXPECT_EQ(view.countChanges, 2);
    ASSERT_TRUE(Get(SheetDispid::RowCount));
    EXPECT_EQ(result.AsI4(), 6);
    ASSERT_TRUE(Get(SheetDispid::ColumnCount));
    EXPECT_EQ(result.AsI4(), 1);
    EXPECT_FALSE(Put(SheetDispid::RowCount, {-1}));
    // A count has to be an integer; 2.0 is refused although it is whole. Neither refused call
    // changes the sheet.
    EXPECT_FALSE(Put(SheetDispid::RowCount, {2.0}));
    EXPECT_EQ(cells.Rows(), 6);
}

// The dispatch ids are the control's published interface: the wrapper calls them by number.
TEST_F(SheetAutomationTest, EachMemberAnswersAtItsDispatchId)
{
    ASSERT_TRUE(Put(19, {4}));
    ASSERT_TRUE(Put(18, {2}));
    EXPECT_EQ(cells.Rows(), 4);
    EXPECT_EQ(cells.Cols(), 2);
    ASSERT_TRUE(Get(19));
    EXPECT_EQ(result.AsI4(), 4);
    ASSERT_TRUE(Get(18));
    EXPECT_EQ(result.AsI4(), 2);
    ASSERT_TRUE(Put(279, {3, 2, 1.5}));
    // Row 3, column 2 for the caller is row 2, column 1 in the cells.
    EXPECT_EQ(cells.Value(2, 1), 1.5);
    ASSERT_TRUE(Get(279, {3, 2}));
    EXPECT_EQ(result.AsNumber(), 1.5);

    view.selection = {{2, 1, 2, 1}};
    ASSERT_TRUE(Put(84, {WBString("0.0000")}));
    // The number of zeros after the point becomes the number of decimals.
    EXPECT_EQ(cells.Format(2, 1), SheetNumberFormat::Fixed(4));
    ASSERT_TRUE(Call(168, WInvokeKind::Method));
    EXPECT_EQ(cells.Format(2, 1), SheetNumberFormat::Scientific(2));
    ASSERT_TRUE(Call(162, WInvokeKind::Method));
    EXPECT_EQ(cells.Format(2, 1), SheetNumberFormat::General());
}

TEST_F(SheetAutomationTest, CellValuesKeepEveryBit)
{
    // Negative zero, the smallest positive double, both infinities and a NaN with a payload:
    // values that a detour through text or arithmetic could alter.
    const double values[] = {-0.0, 5e-324, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::bit_cast<double>(0x7ff4000000000123ull)};
    SizeTo(1, std::size(values));
    for (std::int32_t j = 1; j <= std::int32_t(std::size(values)); ++j)
        ASSERT_TRUE(Put(SheetDispid::CellValue, {1, j, values[j - 1]}));
    for (std::int32_t j = 1; j <= std::int32_t(std::size(values)); ++j) {
        ASSERT_TRUE(Get(SheetDispid::CellValue, {1, j}));
        // Compared as bits, because a NaN is unequal to itself and -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(result.AsNumber().value()), std::bit_cast<std::uint64_t>(values[j - 1]));
    }
}

TEST_F(SheetAutomationTest, CellsOutsideTheSheetAndMalformedCallsFail)
{
    SizeTo(2, 3);
    EXPECT_FALSE(Get(SheetDispid::CellValue, {0, 1}));
    EXPECT_FALSE(Get(SheetDispid::CellValue, {3, 1}));
    EXPECT_FALSE(Get(SheetDispid::CellValue, {1, 4}));
    // In turn: a missing column, a text where a number belongs, a property invoked as a method, a
    // command read as a property, and an unknown id.
    EXPECT_FALSE(Get(SheetDispid::CellValue, {1}));
    EXPECT_FALSE(Put(SheetDispid::CellValue, {1, 1, WBString("1")}));
    EXPECT_FALSE(Call(SheetDispid::CellValue, WInvokeKind::Method, {1, 1}));
    EXPECT_FALSE(Call(SheetDispid::GeneralFormatCommand, WInvokeKind::PropertyGet));
    EXPECT_FALSE(Get(12345));
    // The last cell of the sheet. An integer is accepted as a cell value and stored as a double.
    EXPECT_TRUE(Put(SheetDispid::CellValue, {2, 3, 7}));
    EXPECT_EQ(cells.Value(1, 2), 7.0);
}

// A fill cell by cell tells the view once; it then takes one block around every change.
TEST_F(SheetAutomationTest, ChangedCellsAreGatheredIntoOneBlockForTheView)
{
    SizeTo(5, 5);
    EXPECT_EQ(automation.TakeChanges(), std::nullopt);
    for (auto [row, col] : {std::pair{2, 3}, std::pair{4, 2}, std::pair{3, 3}, std::pair{2, 5}})
        ASSERT_TRUE(Put(SheetDispid::CellValue, {row, col, 1.0}));
    ASSERT_TRUE(Get(SheetDispid::CellValue, {1, 1}));
    // Four puts, one notice: further changes stay silent until the view has taken the block. The
    // read before this adds nothing.
    EXPECT_EQ(view.cellChanges, 1);
    std::optional<SheetBlock> changed = automation.TakeChanges();
    ASSERT_TRUE(changed);
    // The caller's rows 2 to 4 and columns 2 to 5, counted from 0. The block also encloses cells
    // that did not change.
    EXPECT_EQ((std::array{changed->top, changed->left, changed->bottom, changed->right}), (std::array{1, 1, 3, 4}));
    // Taking the changes empties the record, so the next change, here one of format, gives a new
    // notice.
    EXPECT_EQ(automation.TakeChanges(), std::nullopt);

    view.selection = {{0, 0, 0, 0}};
    ASSERT_TRUE(Call(SheetDispid::GeneralFormatCommand, WInvokeKind::Method));
    EXPECT_EQ(view.cellChanges, 2);
    ASSERT_TRUE(automation.TakeChanges());
}

TEST_F(SheetAutomationTest, FormatsChangeOnlyTheSelectedCellsDisplay)
{
    SizeTo(3, 3);
    ASSERT_TRUE(Put(SheetDispid::CellValue, {2, 2, 3.14159}));
    // Two separate blocks, as top, left, bottom, right with both ends included. Cell (0, 1) lies
    // in neither and has to keep its format.
    view.selection = {{1, 1, 2, 2}, {0, 0, 0, 0}};
    ASSERT_TRUE(Put(SheetDispid::DisplayFormat, {WBString("0.00")}));
    EXPECT_EQ(cells.Format(1, 1), SheetNumberFormat::Fixed(2));
    EXPECT_EQ(cells.Format(0, 0), SheetNumberFormat::Fixed(2));
    EXPECT_EQ(cells.Format(0, 1), SheetNumberFormat::General());
    // A format changes what is displayed; the stored value keeps its full precision, which the
    // scientific display below starts from.
    EXPECT_EQ(cells.Value(1, 1), 3.14159);

    view.selection = {{1, 1, 1, 1}};
    ASSERT_TRUE(Call(SheetDispid::ScientificFormatCommand, WInvokeKind::Method));
    EXPECT_EQ(cells.Format(1, 1).Display(cells.Value(1, 1)), "3.14E+00");
    ASSERT_TRUE(Call(SheetDispid::GeneralFormatCommand, WInvokeKind::Method));
    EXPECT_EQ(cells.Format(1, 1), SheetNumberFormat::General());
    // A pattern with digit grouping is refused, and so is a number in place of the pattern text.
    EXPECT_FALSE(Put(SheetDispid::DisplayFormat, {WBString("#,##0")}));
    EXPECT_FALSE(Put(SheetDispid::DisplayFormat, {2}));
}

} // namespace
