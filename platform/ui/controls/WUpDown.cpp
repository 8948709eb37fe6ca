/*
 * Turns arrow clicks and arrow keys into steps of a number that a buddy box can show. Both ways
 * lead to Step, which with the buddy-integer style first reads the box, then steps and writes the
 * result back. The native arrows must be attached before SetBuddy, which otherwise returns false
 * without aligning or binding keys. The buddy is reached through a shared link that is looked up
 * again at each use, so it may have become null in between.
 */
#include "platform/ui/controls/WUpDown.hpp"

#include "platform/ui/toolkit/TextFit.hpp"
#include "platform/ui/toolkit/UpDownArrows.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <wx/spinbutt.h>

#include <algorithm>

namespace {

UpDownArrows* ArrowsOf(const WWindow& window)
{
    return dynamic_cast<UpDownArrows*>(window.GetNative());
}

} // namespace

void WUpDown::Attached()
{
    UpDownArrows* arrows = ArrowsOf(*this);
    if (!arrows)
        return;
    _stepper.SetWrap(arrows->Wraps());
    BindNative(*this, arrows, wxEVT_SPIN_UP, [](WUpDown& upDown, wxSpinEvent&) { upDown.Step(1); });
    BindNative(*this, arrows, wxEVT_SPIN_DOWN, [](WUpDown& upDown, wxSpinEvent&) { upDown.Step(-1); });
    BindNative(*this, arrows, wxEVT_UPDOWN_PROCESSED,
               [](WUpDown& upDown, wxCommandEvent&) { upDown.ProcessEvent(AfterProcessingEvent); });
}

WBool WUpDown::SetBuddy(WWindow* buddy)
{
    // The link is stored ahead of the checks, so GetBuddy can return a buddy for which this call
    // reports false.
    _buddy = buddy ? buddy->NativeLink() : nullptr;
    if (!buddy || !buddy->GetNative() || !ArrowsOf(*this))
        return false;
    AlignBesideBuddy();
    BindBuddyKeys();
    KeepRoomInBuddy();
    return true;
}

WWindow* WUpDown::GetBuddy() const
{
    return _buddy ? *_buddy : nullptr;
}

WBool WUpDown::SetRange(const WRange& range)
{
    _stepper.SetRange(range.start, range.end);
    KeepRoomInBuddy();
    return true;
}

WBool WUpDown::SetPosition(WLong position)
{
    _stepper.SetPosition(position);
    WriteBuddy();
    return true;
}

WLong WUpDown::GetPosition() const
{
    return _stepper.GetPosition();
}

void WUpDown::Step(int direction)
{
    const UpDownArrows* arrows = ArrowsOf(*this);
    WWindow* buddy = GetBuddy();
    // The user may have typed since the last step, so the box's number counts, not the one last
    // written: with 7 typed over a 3, a step up starts from 7.
    if (buddy && arrows && arrows->SetsBuddyInteger())
        _stepper.TakeBuddyText(buddy->GetText().Std());
    _stepper.Step(direction);
    WriteBuddy();
}

void WUpDown::WriteBuddy()
{
    const UpDownArrows* arrows = ArrowsOf(*this);
    WWindow* buddy = GetBuddy();
    if (!buddy || !arrows || !arrows->SetsBuddyInteger())
        return;
    WString text;
    text.Sprintf("%d", static_cast<int>(_stepper.GetPosition()));
    buddy->SetText(text);
}

void WUpDown::AlignBesideBuddy()
{
    UpDownArrows* arrows = ArrowsOf(*this);
    wxWindow* box = GetBuddy()->GetNative();
    // GetRect and SetSize work in the parent's coordinates, so the box's rectangle fits the arrows
    // only if both have the same parent.
    if (!arrows->AlignsRight() || box->GetParent() != arrows->GetParent())
        return;
    const wxRect place = box->GetRect();
    const int width = std::min(arrows->GetSize().x, place.width);
    box->SetSize(place.x, place.y, place.width - width, place.height);
    // GetRight is the last column inside the rectangle, hence the + 1. A box at x 10, 100 wide,
    // with arrows 16 wide shrinks to 84, and the arrows start at 109 + 1 - 16 = 94, just where the
    // box now ends.
    arrows->SetSize(place.GetRight() + 1 - width, place.y, width, place.height);
}

// A box that the spinner writes its positions into shows the widest of them in full.
void WUpDown::KeepRoomInBuddy()
{
    const UpDownArrows* arrows = ArrowsOf(*this);
    const WWindow* buddy = GetBuddy();
    if (arrows && arrows->SetsBuddyInteger() && buddy && buddy->GetNative())
        TextFit::KeepRoomFor(buddy->GetNative(), wxString::FromUTF8(_stepper.WidestPositionText()));
}

void WUpDown::BindBuddyKeys()
{
    if (!ArrowsOf(*this)->HandlesArrowKeys())
        return;
    wxWindow* box = GetBuddy()->GetNative();
    BindNative(*this, box, wxEVT_KEY_DOWN, [box](WUpDown& upDown, wxKeyEvent& event) {
        const WWindow* buddy = upDown.GetBuddy();
        const int direction = UpDownArrows::DirectionOfKey(event.GetKeyCode());
        // The handler may still sit on this box after another buddy was set, so it checks that the
        // box is the current one. Skip leaves the key to the box; a key that steps is not skipped,
        // so the box does not act on it too.
        if (!buddy || buddy->GetNative() != box || direction == 0) {
            event.Skip();
            return;
        }
        upDown.Step(direction);
        upDown.ProcessEvent(AfterProcessingEvent);
    });
}
