/*
 * Binds platform objects to toolkit windows and forwards operations to them. AttachNative enters
 * the pair in a registry and listens for the native window's destruction; DetachNative undoes the
 * pairing, whichever side goes first. Event handlers and drop targets belong to the native window
 * and reach the object through a shared link cell, which detaching sets to null. Most operations
 * return false while no native window is attached.
 */
#include "platform/ui/windows/WWindow.hpp"

#include "platform/core/events/WDragDropEventData.hpp"
#include "platform/ui/dragdrop/FormatDropTarget.hpp"
#include "platform/ui/forms/FormNative.hpp"
#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/menus/WPopupMenu.hpp"
#include "platform/ui/toolkit/NativeFont.hpp"
#include "platform/ui/toolkit/TextFit.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <unordered_map>

namespace {

std::unordered_map<const wxWindow*, WWindow*>& Registry()
{
    static std::unordered_map<const wxWindow*, WWindow*> registry;
    return registry;
}

// What takes a drop of the format onto the window: the window while it exists.
FormatDropTarget::Receiver DropInto(WWindow* window, const WString& format)
{
    if (!window)
        return {};
    return [window, format](const WString& text) { window->Dropped(format, text); };
}

FormatDropTarget* DropTargetOf(const WWindow& window, const WString& format)
{
    // The toolkit owns the target, which can outlast the object, so the link is read at each drop
    // and not when the target is made. A null link gives an empty receiver.
    return new FormatDropTarget(
        [link = window.NativeLink(), format](wxCoord, wxCoord) { return DropInto(*link, format); }, format);
}

// Drops onto a container, handed to its child under the point that takes the format. GTK looks
// for a drop site from the topmost widget under the pointer up through its parents, so a sibling
// drawn over a window (a group box around it) would otherwise swallow them.
FormatDropTarget* ChildrenDropTargetOf(wxWindow* container, const WString& format)
{
    return new FormatDropTarget(
        [container, format](wxCoord x, wxCoord y) -> FormatDropTarget::Receiver {
            for (wxWindow* child : container->GetChildren()) {
                WWindow* const window = WindowOf(child);
                // The point and the child's rectangle are both relative to the container: a child
                // at (10, 20) sized 100 by 30 takes a drop at (50, 40). The format is compared at
                // drop time, so a child whose format has since changed or been cleared is passed
                // over.
                if (window && child->IsShown() && child->GetRect().Contains(x, y) && window->GetDropFormat() == format)
                    return DropInto(window, format);
            }
            return {};
        },
        format);
}

} // namespace

WWindow::WWindow() : _self(std::make_shared<WWindow*>(this)) {}

// Raises no DestroyEvent, unlike DestroyWindow. Detaching comes before the native Destroy so that
// the toolkit's destroy event finds a null link and not a half-destroyed object.
WWindow::~WWindow()
{
    if (!_native)
        return;
    wxWindow* const native = GetNative();
    DetachNative();
    native->Destroy();
}

WWindow* WindowOf(const wxWindow* native)
{
    auto found = Registry().find(native);
    return found == Registry().end() ? nullptr : found->second;
}

void WWindow::AttachNative(WNativeWindow* handle)
{
    wxWindow* const native = ToolkitWindow(handle);
    _native = handle;
    Registry()[native] = this;
    BindNative(*this, native, wxEVT_DESTROY, [native](WWindow& window, wxWindowDestroyEvent& event) {
        // Destroy events travel up from child windows, so the parent's handler sees theirs too.
        // Without this test the loss of one child would detach the parent.
        if (event.GetEventObject() == native)
            window.DetachNative();
        event.Skip();
    });
}

void WWindow::DetachNative()
{
    if (!_native)
        return;
    Registry().erase(GetNative());
    _native = nullptr;
    // The context menu handler was bound to the window just let go; the next native window needs
    // its own.
    _popupBound = false;
    *_self = nullptr;
    // Holders of the old cell keep seeing null, while handlers bound to a later native window
    // share the new one. Reusing the old cell would wake the stale handlers.
    _self = std::make_shared<WWindow*>(this);
}

WBool WWindow::Destroy()
{
    return DestroyWindow();
}

WBool WWindow::DestroyWindow()
{
    if (!_native)
        return false;
    ProcessEvent(DestroyEvent);
    // A DestroyEvent handler may have destroyed the window itself; the work is then done, and
    // GetNative would return null below.
    if (!_native)
        return true;
    DestroyInnerWindows();
    wxWindow* const native = GetNative();
    DetachNative();
    native->Destroy();
    return true;
}

void WWindow::DestroyInnerWindows()
{
    // Each destruction changes the registry and may run handlers that change it further, so no
    // iterator is kept: the scan starts again until it finds no inner window. The window itself is
    // excluded because IsDescendant counts a window as its own descendant.
    for (;;) {
        WWindow* inner = nullptr;
        for (const auto& [native, window] : Registry())
            if (window != this && GetNative()->IsDescendant(const_cast<wxWindow*>(native))) {
                inner = window;
                break;
            }
        if (!inner)
            return;
        inner->DestroyWindow();
    }
}

WBool WWindow::Show(WBool show)
{
    return _native && GetNative()->Show(show);
}

WBool WWindow::GetVisible() const
{
    return _native && GetNative()->IsShown();
}

WBool WWindow::Close()
{
    if (!_native)
        return false;
    // The event is queued, not handled here, so true means the request was posted, not that the
    // window closed; a handler may still veto it. The queue takes ownership of the event.
    auto* request = new wxCloseEvent(wxEVT_CLOSE_WINDOW, GetNative()->GetId());
    request->SetEventObject(GetNative());
    request->SetCanVeto(true);
    wxQueueEvent(GetNative(), request);
    return true;
}

WBool WWindow::SetFont(const WFont& font, WBool keepRectangle)
{
    if (!_native)
        return false;
    GetNative()->SetFont(font.ToNative());
    if (!keepRectangle)
        GetNative()->SetSize(GetNative()->GetBestSize());
    TextFit::Apply(GetNative());
    return true;
}

WBool WWindow::SetFocus()
{
    if (!_native)
        return false;
    GetNative()->SetFocus();
    return true;
}

WBool WWindow::SetForeColor(const WColor& color)
{
    if (!_native)
        return false;
    GetNative()->SetForegroundColour(wxColour(color.GetRed(), color.GetGreen(), color.GetBlue()));
    GetNative()->Refresh();
    return true;
}

WBool WWindow::SetEnabled(WBool enabled)
{
    if (!_native)
        return false;
    GetNative()->Enable(enabled);
    return true;
}

WBool WWindow::Move(WInt x, WInt y, WBool repaint)
{
    if (!_native)
        return false;
    GetNative()->Move(x, y);
    if (repaint)
        GetNative()->Refresh();
    return true;
}

WString WWindow::GetText() const
{
    return _native ? WString(GetNative()->GetLabel().utf8_string()) : WString();
}

WBool WWindow::SetText(const WString& text)
{
    if (!_native)
        return false;
    GetNative()->SetLabel(wxString::FromUTF8(text.GetText()));
    return true;
}

void WWindow::SetTabOrder(WInt count, WWindow* const* windows)
{
    // Chains neighbours: for A, B, C it puts B after A, then C after B. If B has no native window
    // both pairs are skipped, and C keeps the place it had.
    for (WInt i = 1; i < count; ++i)
        if (windows[i]->HasWindow() && windows[i - 1]->HasWindow())
            windows[i]->GetNative()->MoveAfterInTabOrder(windows[i - 1]->GetNative());
}

WBool WWindow::SetHeight(WInt height, WBool repaint)
{
    if (!_native || height < 0)
        return false;
    GetNative()->SetSize(wxDefaultCoord, wxDefaultCoord, GetNative()->GetSize().x, height, wxSIZE_USE_EXISTING);
    if (repaint)
        GetNative()->Refresh();
    return true;
}

WBool WWindow::SetDragFormat(const WString& format)
{
    _dragFormat = format;
    return true;
}

WBool WWindow::SetDropFormat(const WString& format)
{
    if (!_native)
        return false;
    _dropFormat = format;
    // The toolkit deletes the target it held before. The container's target stays even when the
    // format is cleared, since it checks the children's formats at each drop.
    GetNative()->SetDropTarget(format.IsEmpty() ? nullptr : DropTargetOf(*this, format));
    wxWindow* const container = GetNative()->GetParent();
    if (!format.IsEmpty() && container && !container->GetDropTarget())
        container->SetDropTarget(ChildrenDropTargetOf(container, format));
    return true;
}

void WWindow::Dropped(const WString& format, const WString& text)
{
    WDragDropEventData data;
    data.format = format;
    data.text = text;
    // The handler may delete this object or its window. A local copy of the link outlives both,
    // and it must be tested before any member is read.
    const std::shared_ptr<WWindow*> link = _self;
    if (ProcessEvent(DragDropEvent, &data) || !*link || !_native || !GetNative()->IsEnabled())
        return;
    SetText(text);
    GetNative()->Refresh();
}

WBool WWindow::SetPopupMenu(WPopupMenu* menu)
{
    if (!_native)
        return false;
    _popupMenu = menu ? menu->Link() : nullptr;
    // One handler serves each native window; later calls only swap the menu it looks up.
    if (!_popupBound) {
        BindNative(*this, GetNative(), wxEVT_CONTEXT_MENU,
                   [](WWindow& window, wxContextMenuEvent&) { window.ShowPopupMenu(); });
        _popupBound = true;
    }
    if (WForm* form = menu ? FormOf(GetNative()) : nullptr)
        menu->AttachKeysTo(*form);
    return true;
}

void WWindow::ShowPopupMenu()
{
    WPopupMenu* const menu = _popupMenu ? *_popupMenu : nullptr;
    if (menu && GetNative()->IsEnabled())
        menu->Popup(*this);
}
