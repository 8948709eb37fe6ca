/*
 * Ties a program window object to a toolkit window and forwards calls to it. AttachNative enters
 * the pair in a registry and DetachNative removes it, whichever side goes first. The object also
 * has a shared link holding its own address, which is nulled on detaching so that holders can tell
 * the window has gone. Most calls return false while nothing is attached.
 */
#include "platform/ui/WWindow.hpp"

#include "platform/core/WDragDropEventData.hpp"
#include "platform/ui/FormatDropTarget.hpp"
#include "platform/ui/TextFit.hpp"
#include "platform/ui/WForm.hpp"
#include "platform/ui/WNativeBinding.hpp"
#include "platform/ui/WPopupMenu.hpp"

#include <unordered_map>

namespace {

std::unordered_map<const wxWindow*, WWindow*>& Registry()
{
    static std::unordered_map<const wxWindow*, WWindow*> registry;
    return registry;
}

} // namespace

WWindow::WWindow() : _self(std::make_shared<WWindow*>(this)) {}

WWindow::~WWindow()
{
    // Unlike DestroyWindow, this raises no DestroyEvent. Detaching first keeps FromNative from
    // returning an object that is being destroyed.
    if (!_native)
        return;
    wxWindow* const native = _native;
    DetachNative();
    native->Destroy();
}

WWindow* WWindow::FromNative(const wxWindow* native)
{
    auto found = Registry().find(native);
    return found == Registry().end() ? nullptr : found->second;
}

void WWindow::AttachNative(wxWindow* native)
{
    _native = native;
    Registry()[native] = this;
    BindNative(*this, native, wxEVT_DESTROY, [native](WWindow& window, wxWindowDestroyEvent& event) {
        // Destroy events travel up from child windows, so only the event of this very window
        // detaches it.
        if (event.GetEventObject() == native)
            window.DetachNative();
        event.Skip();
    });
}

void WWindow::DetachNative()
{
    if (!_native)
        return;
    Registry().erase(_native);
    _native = nullptr;
    // The context menu binding belonged to the old toolkit window, so the next one needs its own.
    _popupBound = false;
    *_self = nullptr;
    // Old holders keep the nulled link, while a window attached later starts with a fresh one.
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
    // The handler may have destroyed the window itself, which counts as success.
    if (!_native)
        return true;
    DestroyInnerWindows();
    wxWindow* const native = _native;
    DetachNative();
    native->Destroy();
    return true;
}

void WWindow::DestroyInnerWindows()
{
    // The search starts again after each window because destroying one changes the registry and
    // would invalidate the iteration.
    for (;;) {
        WWindow* inner = nullptr;
        for (const auto& [native, window] : Registry())
            if (window != this && _native->IsDescendant(const_cast<wxWindow*>(native))) {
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
    // The toolkit returns false when the window was already in the wanted state, so false does not
    // always mean failure.
    return _native && _native->Show(show);
}

WBool WWindow::GetVisible() const
{
    return _native && _native->IsShown();
}

WBool WWindow::Close()
{
    if (!_native)
        return false;
    // The request is queued, not handled here, so true means only that it was posted; a handler
    // may still veto it. The queue takes ownership of the event.
    auto* request = new wxCloseEvent(wxEVT_CLOSE_WINDOW, _native->GetId());
    request->SetEventObject(_native);
    request->SetCanVeto(true);
    wxQueueEvent(_native, request);
    return true;
}

WBool WWindow::SetFont(const WFont& font, WBool keepRectangle)
{
    if (!_native)
        return false;
    _native->SetFont(font.ToNative());
    if (!keepRectangle)
        _native->SetSize(_native->GetBestSize());
    TextFit::Apply(_native);
    return true;
}

WBool WWindow::SetFocus()
{
    if (!_native)
        return false;
    _native->SetFocus();
    return true;
}

WBool WWindow::SetForeColor(const WColor& color)
{
    if (!_native)
        return false;
    _native->SetForegroundColour(wxColour(color.GetRed(), color.GetGreen(), color.GetBlue()));
    _native->Refresh();
    return true;
}

WBool WWindow::SetEnabled(WBool enabled)
{
    if (!_native)
        return false;
    _native->Enable(enabled);
    return true;
}

WBool WWindow::Move(WInt x, WInt y, WBool repaint)
{
    if (!_native)
        return false;
    _native->Move(x, y);
    if (repaint)
        _native->Refresh();
    return true;
}

WString WWindow::GetText() const
{
    return _native ? WString(_native->GetLabel().utf8_string()) : WString();
}

WBool WWindow::SetText(const WString& text)
{
    if (!_native)
        return false;
    _native->SetLabel(wxString::FromUTF8(text.GetText()));
    return true;
}

void WWindow::SetTabOrder(WInt count, WWindow* const* windows)
{
    // Each window goes right after its predecessor, so A, B, C takes two moves: B after A, then C
    // after B. A pair with an unattached window is skipped.
    for (WInt i = 1; i < count; ++i)
        if (windows[i]->_native && windows[i - 1]->_native)
            windows[i]->_native->MoveAfterInTabOrder(windows[i - 1]->_native);
}

WBool WWindow::SetHeight(WInt height, WBool repaint)
{
    // Negative heights are refused, as -1 would mean "default" to the toolkit; the default
    // coordinates below keep the position.
    if (!_native || height < 0)
        return false;
    _native->SetSize(wxDefaultCoord, wxDefaultCoord, _native->GetSize().x, height, wxSIZE_USE_EXISTING);
    if (repaint)
        _native->Refresh();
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
    // The toolkit window owns its drop target and deletes the previous one; an empty format leaves
    // it with none.
    _native->SetDropTarget(format.IsEmpty() ? nullptr : new FormatDropTarget(*this, format));
    wxWindow* const container = _native->GetParent();
    // The container gets a target only when it has none, so a later format does not replace the
    // first.
    if (!format.IsEmpty() && container && !container->GetDropTarget())
        container->SetDropTarget(FormatDropTarget::ForChildrenOf(container, format));
    return true;
}

void WWindow::Dropped(const WString& format, const WString& text)
{
    WDragDropEventData data;
    data.format = format;
    data.text = text;
    // The handler may destroy this object. The local copy keeps the link alive, and it is tested
    // before any member is read.
    const std::shared_ptr<WWindow*> link = _self;
    if (ProcessEvent(DragDropEvent, &data) || !*link || !_native || !_native->IsEnabled())
        return;
    SetText(text);
    _native->Refresh();
}

WBool WWindow::SetPopupMenu(WPopupMenu* menu)
{
    if (!_native)
        return false;
    _popupMenu = menu ? menu->Link() : nullptr;
    // Bound once for each toolkit window; the handler reads _popupMenu when it runs, so changing
    // the menu needs no new binding.
    if (!_popupBound) {
        BindNative(*this, _native, wxEVT_CONTEXT_MENU, [](WWindow& window, wxContextMenuEvent&) {
            window.ShowPopupMenu();
        });
        _popupBound = true;
    }
    if (WForm* form = menu ? WForm::FormOf(_native) : nullptr)
        menu->AttachKeysTo(*form);
    return true;
}

void WWindow::ShowPopupMenu()
{
    WPopupMenu* const menu = _popupMenu ? *_popupMenu : nullptr;
    if (menu && _native->IsEnabled())
        menu->Popup(*this);
}
