#pragma once

#include <wx/control.h>
#include <wx/event.h>
#include <wx/timer.h>

#include <cstdint>

// The native up-down control: a compact pair of arrow buttons, up above down. A press on an
// arrow steps once and, while the arrow stays held under the pointer, again after a short delay
// and then at a steady rate; the Up and Down keys step too. Each step is a wxEVT_SPIN_UP or
// wxEVT_SPIN_DOWN event, and every mouse, key, focus, paint and timer event the control has
// handled is followed by a wxEVT_UPDOWN_PROCESSED event. The template's style bits say how its
// platform object treats the buddy. Internal to platform/ui.
class UpDownArrows : public wxControl {
public:
    static constexpr int FirstRepeatDelay = 400;
    static constexpr int RepeatInterval = 60;

    // The template's up-down style bits.
    static constexpr std::uint32_t WrapStyle = 0x1;
    static constexpr std::uint32_t SetBuddyIntegerStyle = 0x2;
    static constexpr std::uint32_t AlignRightStyle = 0x4;
    static constexpr std::uint32_t ArrowKeysStyle = 0x20;

    UpDownArrows(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                 std::uint32_t templateStyle);
    ~UpDownArrows() override;

    bool Wraps() const { return _templateStyle & WrapStyle; }
    bool SetsBuddyInteger() const { return _templateStyle & SetBuddyIntegerStyle; }
    bool AlignsRight() const { return _templateStyle & AlignRightStyle; }
    bool HandlesArrowKeys() const { return _templateStyle & ArrowKeysStyle; }

    // +1 for the Up key, -1 for the Down key, else 0.
    static int DirectionOfKey(int keyCode);

protected:
    wxSize DoGetBestSize() const override;

private:
    // Raises the step event; +1 is up.
    void StepBy(int direction);
    // The arrow under a point in client coordinates: +1 up, -1 down, 0 outside.
    int ArrowAt(const wxPoint& point) const;
    wxRect ArrowRect(int direction) const;

    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnTimer(wxTimerEvent& event);

    void Press(int direction);
    void Release();
    void DrawArrow(wxDC& dc, const wxRect& area, int direction) const;
    void Processed();

    std::uint32_t _templateStyle;
    wxTimer _repeat;
    int _held = 0;
    int _hover = 0;
};

wxDECLARE_EVENT(wxEVT_UPDOWN_PROCESSED, wxCommandEvent);
