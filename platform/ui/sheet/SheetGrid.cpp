#include "platform/ui/sheet/SheetGrid.hpp"

#include "platform/ui/sheet/SheetCellEditor.hpp"
#include "platform/ui/toolkit/WOleControlRegistry.hpp"

#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The most pixels the grid spans in either direction: well within the toolkit's 32-bit
// coordinates and what GTK draws and scrolls without loss.
constexpr int maxExtent = 1 << 21;

// A range of one direction of the grid, [first, last], after the window moved by shift; empty
// when it left the window. A range over the whole window of a windowed direction stands for all
// of the sheet's rows (the label or corner selected them) and stays whole.
std::optional<std::pair<int, int>> Shifted(int first, int last, std::int64_t shift, const SheetAxis& axis)
{
    if (axis.Windowed() && first == 0 && last == axis.Shown() - 1)
        return std::pair{first, last};
    const std::int64_t from = std::max<std::int64_t>(first - shift, 0);
    const std::int64_t to = std::min<std::int64_t>(last - shift, axis.Shown() - 1);
    if (from > to)
        return std::nullopt;
    return std::pair{int(from), int(to)};
}

// The sheet's range of one grid range.
std::pair<std::int32_t, std::int32_t> InSheet(int first, int last, const SheetAxis& axis)
{
    if (axis.Windowed() && first == 0 && last == axis.Shown() - 1)
        return {0, axis.Count() - 1};
    return {axis.First() + first, axis.First() + last};
}

} // namespace

SheetGrid::SheetGrid(wxWindow* parent, const wxRect& rect, SheetNumberFormat defaultFormat)
    : wxGrid(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxWANTS_CHARS | wxBORDER_SUNKEN),
      table(new SheetTable(defaultFormat)), automation(table->Cells(), *this)
{
    RegisterDataType(SheetTable::TypeName, new wxGridCellStringRenderer, new SheetCellEditor);
    SetTable(table, true, wxGridSelectCells);
    SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    SetDefaultCellOverflow(false);
    DisableDragGridSize();
    FitColumns();
    FitRowLabels();
    SetScrollLineX(GetDefaultColSize());
    SetScrollLineY(GetDefaultRowSize());
    table->RowAxis().SetCapacity(maxExtent / GetDefaultRowSize());
    table->ColAxis().SetCapacity(maxExtent / GetDefaultColSize());
    Bind(wxEVT_KEY_DOWN, &SheetGrid::OnKeyDown, this);
    Bind(wxEVT_CHAR_HOOK, &SheetGrid::OnCharHook, this);
    for (const auto& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &SheetGrid::OnScroll, this);
}

// Enter and Esc would press the form's default and cancel buttons. While a cell is edited
// both belong to the edit: Enter keeps it and moves down a row, Esc drops it. Outside an edit
// Enter moves down a row, as in spreadsheets, and Esc still cancels the form.
void SheetGrid::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    const bool editing = IsCellEditControlShown();
    if (!enter && !(editing && key == WXK_ESCAPE)) {
        event.Skip();
        return;
    }
    if (editing && !enter) {
        wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
        editor->Reset();
        editor->DecRef();
    }
    if (editing)
        DisableCellEditControl();
    if (enter)
        MoveCursorDown(false);
}

WOleControl* SheetGrid::Create(wxWindow* parent, const wxRect& rect, const OleStoredState& state)
{
    std::optional<std::string> formatText = state.GetSetting("NumberFormat");
    std::optional<SheetNumberFormat> format = SheetNumberFormat::FromText(formatText.value_or("General"));
    return new SheetGrid(parent, rect, format.value_or(SheetNumberFormat::General()));
}

namespace {

// The sheet stands in for the spreadsheet control wherever a form embeds it.
[[maybe_unused]] const bool installed = WOleControlRegistry::Install("VCF1.VCF1Ctrl.1", &SheetGrid::Create);

} // namespace

void SheetGrid::SetTabStop(bool stop)
{
    tabStop = stop;
}

bool SheetGrid::AcceptsFocusFromKeyboard() const
{
    return tabStop && wxGrid::AcceptsFocusFromKeyboard();
}

// F2 edits the current cell with the caret after its text, as in spreadsheets; a typed
// character starts an edit that replaces the text. A jump to an end of the sheet that lies
// beyond the window is made here; every other key is the grid's.
void SheetGrid::OnKeyDown(wxKeyEvent& event)
{
    if (std::optional<wxGridCellCoords> target = JumpTarget(event)) {
        GoToSheetCell(*target);
        return;
    }
    if (event.GetKeyCode() != WXK_F2 || event.GetModifiers() != wxMOD_NONE || IsCellEditControlEnabled() ||
        !CanEnableCellControl()) {
        event.Skip();
        return;
    }
    EnableCellEditControl();
    wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
    if (auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl()))
        text->SetInsertionPointEnd();
    editor->DecRef();
}

std::optional<wxGridCellCoords> SheetGrid::JumpTarget(const wxKeyEvent& event) const
{
    const wxGridCellCoords cursor = CursorCell();
    if (IsCellEditControlShown() || !Cells().Contains(cursor.GetRow(), cursor.GetCol()))
        return std::nullopt;
    const bool control = event.GetModifiers() == wxMOD_CONTROL;
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    const int lastRow = Cells().Rows() - 1;
    const int lastCol = Cells().Cols() - 1;
    std::optional<wxGridCellCoords> target;
    switch (event.GetKeyCode()) {
    case WXK_HOME:
        if (control || plain)
            target = wxGridCellCoords(control ? 0 : cursor.GetRow(), 0);
        break;
    case WXK_END:
        if (control || plain)
            target = wxGridCellCoords(control ? lastRow : cursor.GetRow(), lastCol);
        break;
    case WXK_UP:
    case WXK_DOWN:
        if (control)
            target = wxGridCellCoords(event.GetKeyCode() == WXK_UP ? 0 : lastRow, cursor.GetCol());
        break;
    case WXK_LEFT:
    case WXK_RIGHT:
        if (control)
            target = wxGridCellCoords(cursor.GetRow(), event.GetKeyCode() == WXK_LEFT ? 0 : lastCol);
        break;
    default:
        break;
    }
    auto inWindow = [](int index, const SheetAxis& axis) {
        return index >= axis.First() && index - axis.First() < axis.Shown();
    };
    if (!target || (inWindow(target->GetRow(), RowAxis()) && inWindow(target->GetCol(), ColAxis())))
        return std::nullopt;
    return target;
}

void SheetGrid::GoToSheetCell(const wxGridCellCoords& cell)
{
    MoveWindow(wxVERTICAL, RowAxis().FirstFor(cell.GetRow(), VisibleCount(wxVERTICAL)));
    MoveWindow(wxHORIZONTAL, ColAxis().FirstFor(cell.GetCol(), VisibleCount(wxHORIZONTAL)));
    ClearSelection();
    GoToCell(cell.GetRow() - RowAxis().First(), cell.GetCol() - ColAxis().First());
}

wxGridCellCoords SheetGrid::CursorCell() const
{
    if (GetGridCursorRow() < 0 || GetGridCursorCol() < 0)
        return wxGridCellCoords(-1, -1);
    return wxGridCellCoords(RowAxis().First() + GetGridCursorRow(), ColAxis().First() + GetGridCursorCol());
}

wxGridCellCoords SheetGrid::TopLeftCell() const
{
    return wxGridCellCoords(RowAxis().First() + ViewStart(wxVERTICAL), ColAxis().First() + ViewStart(wxHORIZONTAL));
}

std::vector<SheetBlock> SheetGrid::SelectedBlocks() const
{
    std::vector<SheetBlock> blocks;
    for (const wxGridBlockCoords& block : GetSelectedBlocks()) {
        const auto [top, bottom] = InSheet(block.GetTopRow(), block.GetBottomRow(), RowAxis());
        const auto [left, right] = InSheet(block.GetLeftCol(), block.GetRightCol(), ColAxis());
        blocks.push_back({top, left, bottom, right});
    }
    const wxGridCellCoords cursor = CursorCell();
    if (blocks.empty() && Cells().Contains(cursor.GetRow(), cursor.GetCol()))
        blocks.push_back({cursor.GetRow(), cursor.GetCol(), cursor.GetRow(), cursor.GetCol()});
    return blocks;
}

void SheetGrid::CountsChanged()
{
    table->RowAxis().SetCount(Cells().Rows());
    table->ColAxis().SetCount(Cells().Cols());
    NotifyCountChange(GetNumberRows(), RowAxis().Shown(), wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
                      wxGRIDTABLE_NOTIFY_ROWS_DELETED);
    NotifyCountChange(GetNumberCols(), ColAxis().Shown(), wxGRIDTABLE_NOTIFY_COLS_APPENDED,
                      wxGRIDTABLE_NOTIFY_COLS_DELETED);
    // A size dragged in the window would stay with the grid's row while the window moves on.
    if (RowAxis().Windowed())
        DisableDragRowSize();
    if (ColAxis().Windowed())
        DisableDragColSize();
    FitRowLabels();
    ForceRefresh();
    SyncScrollbars();
}

int SheetGrid::VisibleCount(int orient) const
{
    const wxSize area = GetGridWindow()->GetClientSize();
    const int count = orient == wxVERTICAL ? area.y / GetDefaultRowSize() : area.x / GetDefaultColSize();
    return std::max(count, 1);
}

int SheetGrid::ViewStart(int orient) const
{
    const wxPoint start = GetViewStart();
    return orient == wxVERTICAL ? start.y : start.x;
}

// A windowed direction's scroll bar counts the sheet's rows (or columns), the grid's own
// counts only the window's.
void SheetGrid::SyncScrollbars()
{
    for (int orient : {wxVERTICAL, wxHORIZONTAL}) {
        const SheetAxis& axis = Axis(orient);
        if (axis.Windowed())
            SetScrollbar(orient, axis.First() + ViewStart(orient), VisibleCount(orient), axis.Count());
    }
}

// The grid sets its scroll bars to its own counts first; a position that this clamps is no
// move of the user's.
void SheetGrid::AdjustScrollbars()
{
    adjustingScrollbars = true;
    wxGrid::AdjustScrollbars();
    adjustingScrollbars = false;
    SyncScrollbars();
}

// GTK moves a scrolled window's child widgets along with its pixels, and a hidden one, as the
// cell editor is between edits, makes it report a critical; the grid then draws its cells and
// labels anew instead. A shown editor moves with its cell.
void SheetGrid::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    if (IsCellEditControlShown()) {
        wxGrid::ScrollWindow(dx, dy, rect);
        return;
    }
    GetGridWindow()->Refresh();
    GetGridRowLabelWindow()->Refresh();
    GetGridColLabelWindow()->Refresh();
}

void SheetGrid::DoScroll(int x, int y)
{
    wxGrid::DoScroll(x, y);
    SyncScrollbars();
    RecentreLater();
}

// Steps, pages, the wheel and the thumb of a windowed direction's scroll bar, in the sheet's rows
// (or columns); the other direction's are the grid's.
void SheetGrid::OnScroll(wxScrollWinEvent& event)
{
    const int orient = event.GetOrientation();
    const SheetAxis& axis = Axis(orient);
    if (!axis.Windowed()) {
        event.Skip();
        return;
    }
    if (adjustingScrollbars)
        return;
    const std::int64_t top = axis.First() + ViewStart(orient);
    const int page = VisibleCount(orient);
    const wxEventType type = event.GetEventType();
    std::int64_t target = event.GetPosition();
    if (type == wxEVT_SCROLLWIN_TOP)
        target = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        target = axis.Count();
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        target = top - 1;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        target = top + 1;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        target = top - page;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        target = top + page;
    ScrollTo(orient, target);
}

void SheetGrid::ScrollTo(int orient, std::int64_t top)
{
    SheetAxis& axis = Axis(orient);
    const int visible = VisibleCount(orient);
    const auto shown = static_cast<std::int32_t>(std::clamp<std::int64_t>(top, 0, std::max(axis.Count() - visible, 0)));
    MoveWindow(orient, axis.FirstFor(shown, visible));
    const int start = shown - axis.First();
    if (start == ViewStart(orient)) {
        SyncScrollbars();
        return;
    }
    if (orient == wxVERTICAL)
        Scroll(-1, start);
    else
        Scroll(start, -1);
}

void SheetGrid::MoveWindow(int orient, std::int32_t first)
{
    SheetAxis& axis = Axis(orient);
    const std::int32_t before = axis.First();
    if (std::clamp(first, 0, axis.Count() - axis.Shown()) == before)
        return;
    // An edit belongs to its cell, which the grid's position would leave.
    if (IsCellEditControlEnabled())
        DisableCellEditControl();
    std::vector<wxGridBlockCoords> blocks;
    for (const wxGridBlockCoords& block : GetSelectedBlocks())
        blocks.push_back(block);
    int cursorRow = GetGridCursorRow();
    int cursorCol = GetGridCursorCol();
    BeginBatch();
    ClearSelection();
    axis.SetFirst(first);
    const std::int64_t shift = std::int64_t(axis.First()) - before;
    const bool rows = orient == wxVERTICAL;
    int& cursor = rows ? cursorRow : cursorCol;
    if (cursor >= 0)
        cursor = static_cast<int>(std::clamp<std::int64_t>(cursor - shift, 0, axis.Shown() - 1));
    if (cursorRow >= 0 && cursorCol >= 0)
        SetGridCursor(cursorRow, cursorCol);
    for (const wxGridBlockCoords& block : blocks) {
        const auto range = rows ? Shifted(block.GetTopRow(), block.GetBottomRow(), shift, axis)
                                : Shifted(block.GetLeftCol(), block.GetRightCol(), shift, axis);
        if (!range)
            continue;
        if (rows)
            SelectBlock(range->first, block.GetLeftCol(), range->second, block.GetRightCol(), true);
        else
            SelectBlock(block.GetTopRow(), range->first, block.GetBottomRow(), range->second, true);
    }
    EndBatch();
    ForceRefresh();
}

// The grid scrolls inside its window by keys and by showing the cursor; once the view is over,
// the window moves along with it where it came near an end.
void SheetGrid::RecentreLater()
{
    if (recentrePending || (!RowAxis().Windowed() && !ColAxis().Windowed()))
        return;
    recentrePending = true;
    CallAfter(&SheetGrid::Recentre);
}

void SheetGrid::Recentre()
{
    recentrePending = false;
    for (int orient : {wxVERTICAL, wxHORIZONTAL})
        if (Axis(orient).Windowed())
            ScrollTo(orient, Axis(orient).First() + ViewStart(orient));
}

// Every column wide enough for the longest text of the general format.
void SheetGrid::FitColumns()
{
    constexpr int margin = 12;
    SetDefaultColSize(GetTextExtent(wxString('0', SheetNumberFormat::GeneralMaxChars)).x + margin, true);
}

// Wide enough for the longest row number, measured once rather than label by label.
void SheetGrid::FitRowLabels()
{
    int digits = std::to_string(std::max(Cells().Rows(), 1)).size();
    constexpr int margin = 12;
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    SetRowLabelSize(dc.GetTextExtent(wxString('8', digits)).x + margin);
}

void SheetGrid::NotifyCountChange(int shown, int now, wxGridTableRequest appended, wxGridTableRequest deleted)
{
    if (now > shown) {
        wxGridTableMessage message(table, appended, now - shown);
        ProcessTableMessage(message);
    } else if (now < shown) {
        wxGridTableMessage message(table, deleted, now, shown - now);
        ProcessTableMessage(message);
    }
}

// The changed cells are redrawn once the calls are over, so filling a large sheet cell by cell
// costs no drawing per cell.
void SheetGrid::ChangesPending()
{
    CallAfter(&SheetGrid::RefreshChangedCells);
}

void SheetGrid::RefreshChangedCells()
{
    std::optional<SheetBlock> block = automation.TakeChanges();
    if (!block)
        return;
    const int top = std::max(block->top - RowAxis().First(), 0);
    const int left = std::max(block->left - ColAxis().First(), 0);
    const int bottom = std::min(block->bottom - RowAxis().First(), RowAxis().Shown() - 1);
    const int right = std::min(block->right - ColAxis().First(), ColAxis().Shown() - 1);
    if (top <= bottom && left <= right)
        RefreshBlock(top, left, bottom, right);
}
