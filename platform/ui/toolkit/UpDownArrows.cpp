/*
 * Draws a pair of up and down buttons and turns mouse presses, a held button and arrow keys into
 * spin events. Mouse handling keeps two directions, 1 for up, -1 for down and 0 for none: the
 * arrow under the pointer and the arrow held down. A press steps at once and starts a one-shot
 * timer, which steps again and restarts itself until the release or the loss of the mouse capture.
 * The control keeps no value; whoever handles the spin events does the counting.
 */
#include "platform/ui/toolkit/UpDownArrows.hpp"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_UPDOWN_PROCESSED, wxCommandEvent);

UpDownArrows::UpDownArrows(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           std::uint32_t templateStyle)
    : wxControl(parent, id, position, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE), _templateStyle(templateStyle),
      _repeat(this)
{
    // wxAutoBufferedPaintDC needs this style, set before the first paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &UpDownArrows::OnPaint, this);
    // A fast second press arrives as a double click instead of a button down, so both are bound
    // and each click steps.
    for (const wxEventTypeTag<wxMouseEvent>& mouse :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
          wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        Bind(mouse, &UpDownArrows::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &UpDownArrows::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &UpDownArrows::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &UpDownArrows::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &UpDownArrows::OnFocus, this);
    Bind(wxEVT_TIMER, &UpDownArrows::OnTimer, this);
}

UpDownArrows::~UpDownArrows()
{
    // wxWidgets does not allow a window to be destroyed while it still holds the mouse capture.
    _repeat.Stop();
    if (HasCapture())
        ReleaseMouse();
}

wxSize UpDownArrows::DoGetBestSize() const
{
    return FromDIP(wxSize(16, 24));
}

wxRect UpDownArrows::ArrowRect(int direction) const
{
    const wxSize size = GetClientSize();
    const int upper = size.y / 2;
    // The lower arrow takes the odd pixel, so no gap is left: a height of 25 gives 12 above and 13
    // below.
    return direction > 0 ? wxRect(0, 0, size.x, upper) : wxRect(0, upper, size.x, size.y - upper);
}

int UpDownArrows::ArrowAt(const wxPoint& point) const
{
    if (ArrowRect(1).Contains(point))
        return 1;
    if (ArrowRect(-1).Contains(point))
        return -1;
    return 0;
}

void UpDownArrows::StepBy(int direction)
{
    // The event carries a direction but no position, and its handlers have run by the time this
    // returns.
    wxSpinEvent step(direction > 0 ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
    step.SetEventObject(this);
    ProcessWindowEvent(step);
}

void UpDownArrows::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    for (const int direction : {1, -1}) {
        const wxRect area = ArrowRect(direction);
        int flags = 0;
        // A held arrow looks pressed only while the pointer is on it, which is also when it
        // repeats.
        if (_held == direction && _hover == direction)
            flags |= wxCONTROL_PRESSED;
        else if (_hover == direction)
            flags |= wxCONTROL_CURRENT;
        if (!IsEnabled())
            flags |= wxCONTROL_DISABLED;
        wxRendererNative::Get().DrawPushButton(this, dc, area, flags);
        DrawArrow(dc, area, direction);
    }
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(GetClientSize()).Deflate(2), 0);
    Processed();
}

void UpDownArrows::DrawArrow(wxDC& dc, const wxRect& area, int direction) const
{
    const wxColour colour = wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour));
    // In an area 16 wide and 12 high at the origin, half is 3, so the up arrow has its tip at (8,
    // 4) and its base at height 7, from x 5 to 11.
    const int half = std::max(1, std::min((area.width - 4) / 4, (area.height - 2) / 2));
    const int cx = area.x + area.width / 2;
    const int cy = area.y + area.height / 2;
    const int tip = direction > 0 ? cy - half / 2 - 1 : cy + half / 2 + 1;
    const int base = direction > 0 ? tip + half : tip - half;
    const wxPoint corners[] = {{cx - half, base}, {cx + half, base}, {cx, tip}};
    dc.DrawPolygon(3, corners);
}

void UpDownArrows::OnMouse(wxMouseEvent& event)
{
    // The capture keeps motion coming from outside the control, where no arrow is hit and the
    // result is 0.
    const int under = event.Leaving() ? 0 : ArrowAt(event.GetPosition());
    if (under != _hover) {
        _hover = under;
        Refresh();
    }
    if ((event.LeftDown() || event.LeftDClick()) && under != 0)
        Press(under);
    else if (event.LeftUp())
        Release();
    event.Skip();
    Processed();
}

void UpDownArrows::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so it must not be released here; only the press is ended.
    _repeat.Stop();
    _held = 0;
    Refresh();
    Processed();
}

int UpDownArrows::DirectionOfKey(int keyCode)
{
    if (keyCode == WXK_UP || keyCode == WXK_NUMPAD_UP)
        return 1;
    if (keyCode == WXK_DOWN || keyCode == WXK_NUMPAD_DOWN)
        return -1;
    return 0;
}

void UpDownArrows::OnKeyDown(wxKeyEvent& event)
{
    const int direction = HandlesArrowKeys() ? DirectionOfKey(event.GetKeyCode()) : 0;
    if (direction != 0)
        StepBy(direction);
    else
        event.Skip();
    Processed();
}

void UpDownArrows::OnFocus(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
    Processed();
}

void UpDownArrows::OnTimer(wxTimerEvent&)
{
    // A tick that comes after the press has ended neither steps nor restarts the timer.
    if (_held == 0)
        return;
    if (_held == _hover)
        StepBy(_held);
    // Restarted even when the pointer has left the held arrow, so that stepping resumes when it
    // comes back.
    _repeat.Start(RepeatInterval, wxTIMER_ONE_SHOT);
    Processed();
}

void UpDownArrows::Press(int direction)
{
    if (AcceptsFocus())
        SetFocus();
    if (!HasCapture())
        CaptureMouse();
    _held = direction;
    Refresh();
    StepBy(direction);
    // Started after the step, so the first delay counts from when the step's handlers have
    // finished.
    _repeat.Start(FirstRepeatDelay, wxTIMER_ONE_SHOT);
}

void UpDownArrows::Release()
{
    _repeat.Stop();
    if (HasCapture())
        ReleaseMouse();
    if (_held != 0) {
        _held = 0;
        Refresh();
    }
}

void UpDownArrows::Processed()
{
    wxCommandEvent processed(wxEVT_UPDOWN_PROCESSED, GetId());
    processed.SetEventObject(this);
    // Kept from the parent windows: only handlers on this control hear that an event has been
    // dealt with.
    processed.StopPropagation();
    ProcessWindowEvent(processed);
}
