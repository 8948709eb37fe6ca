/*
 * Builds a form's native window from a dialog template and passes native events on to the form's
 * event tables. CreateFromTemplate makes the window and its controls, attaches it, connects the
 * native events and only then raises CreateEvent, so handlers find the controls in place. The
 * recorded client size is shared by the layout code: a resize is measured against it, the status
 * bar is placed by it, and a menu bar change restores it. A native close becomes QueryCloseEvent
 * and then CloseEvent, whose platform handler destroys the window.
 */
#include "platform/ui/forms/WForm.hpp"

#include "platform/core/forms/WDataTransfer.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/core/resources/WindowStyle.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/controls/WButton.hpp"
#include "platform/ui/controls/WControl.hpp"
#include "platform/ui/controls/WStatusBar.hpp"
#include "platform/ui/forms/FormNative.hpp"
#include "platform/ui/forms/WMessageBox.hpp"
#include "platform/ui/menus/MenuNative.hpp"
#include "platform/ui/menus/WMenu.hpp"
#include "platform/ui/toolkit/NativeFont.hpp"
#include "platform/ui/toolkit/WImages.hpp"
#include "platform/ui/toolkit/WTemplateControls.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

long FrameStyleOf(std::uint32_t style, bool hasParent)
{
    long frameStyle = 0;
    // The whole value is compared, so a style that has just some of Caption's bits gets no title
    // bar.
    if ((style & WindowStyle::Caption) == WindowStyle::Caption)
        frameStyle |= wxCAPTION;
    if (style & WindowStyle::SystemMenu)
        frameStyle |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (style & WindowStyle::SizingBorder)
        frameStyle |= wxRESIZE_BORDER;
    if (style & WindowStyle::MinimizeBox)
        frameStyle |= wxMINIMIZE_BOX;
    if (style & WindowStyle::MaximizeBox)
        frameStyle |= wxMAXIMIZE_BOX;
    if (hasParent)
        frameStyle |= wxFRAME_FLOAT_ON_PARENT;
    return frameStyle;
}

wxRect WorkAreaOf(const wxWindow* window)
{
    // A window that lies on no display is treated as being on display 0.
    const int index = wxDisplay::GetFromWindow(window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

// Moves a window of the given size at position into the area, keeping x and y not below 0.
wxPoint KeptInside(wxPoint position, const wxSize& size, const wxRect& area)
{
    // The lower bound is applied last and wins. In an area from 0 to 799, a window 300 wide at x
    // 600 moves to 799 + 1 - 300 = 500, while one 1000 wide gets -200 from the inner step and ends
    // at 0, with its left edge in view.
    position.x = std::max({std::min(position.x, area.GetRight() + 1 - size.x), area.x, 0});
    position.y = std::max({std::min(position.y, area.GetBottom() + 1 - size.y), area.y, 0});
    return position;
}

// A focused button takes Enter itself, and so does a multi-line edit box.
bool FocusTakesEnter()
{
    const wxWindow* focus = wxWindow::FindFocus();
    const auto* edit = dynamic_cast<const wxTextCtrl*>(focus);
    return dynamic_cast<const wxButton*>(focus) || (edit && edit->IsMultiLine());
}

// While a menu (of the menu bar or popped up), a drop-down list or another pop-up is open over
// the window, it holds the toolkit's grab and the keys are its own: Esc closes it and Enter
// chooses in it. The window's own grab, as a modal toolkit window holds it, is no pop-up.
bool PopupIsOpenOver(const wxWindow* window)
{
    GtkWidget* const topLevel = gtk_widget_get_toplevel(window->GetHandle());
    // For a null window GTK returns the default window group, so the lookup also works when the
    // topmost widget is not a GtkWindow.
    GtkWindowGroup* const group = gtk_window_get_group(GTK_IS_WINDOW(topLevel) ? GTK_WINDOW(topLevel) : nullptr);
    GtkWidget* const grab = gtk_window_group_get_current_grab(group);
    return grab && grab != topLevel;
}

// The button a plain Esc or Enter presses in the form, or null.
WWindow* ButtonForKey(const WForm& form, const wxKeyEvent& event)
{
    if (event.GetModifiers() != wxMOD_NONE || PopupIsOpenOver(form.GetNative()))
        return nullptr;
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE)
        return form.GetCancelButton();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    // Enter depends on the focus, Esc does not: with the focus on another button, Enter presses
    // that one instead of the default button.
    return enter && !FocusTakesEnter() ? form.GetDefaultButton() : nullptr;
}

void PressButtonForKey(const WForm& form, wxKeyEvent& event)
{
    auto* button = dynamic_cast<WButton*>(ButtonForKey(form, event));
    // A key that presses a button is used up. With no button, or a disabled one, Skip lets the key
    // go on to the focused control.
    if (button && button->GetNative()->IsEnabled())
        button->Press();
    else
        event.Skip();
}

} // namespace

// Fallback handling of close and destroy; a form's own handler that returns true keeps it from
// running.
const WEventTableEntry WForm::_platformTable[] = {
    {CloseEvent, WHandler(&WForm::PlatformCloseHandler), nullptr, 0},
    {DestroyEvent, WHandler(&WForm::PlatformDestroyHandler), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

WForm::WForm()
{
    AddEventTable(_platformTable);
}

WForm::~WForm()
{
    // The application must not keep a pointer to a form that is going away.
    if (IsMainWindow())
        WApplication::GetApplication()->SetMainWindow(nullptr);
    RemoveEventTable(_platformTable);
    delete _statusBar;
}

WBool WForm::IsMainWindow() const
{
    const WApplication* application = WApplication::GetApplication();
    return application && application->GetMainWindow() == this;
}

WNativeWindow* WForm::GetClientHandle() const
{
    // The client area goes with the window, so the stored handle is given out only while there is
    // a window.
    return HasWindow() ? _client : nullptr;
}

WBool WForm::CreateFromTemplate(WWindow* parent, const WResourceID& id, WModuleHandle module)
{
    // A form has one native window at a time; a second call changes nothing and returns false.
    if (GetNative())
        return false;
    const WModuleHandle resources = WApplication::Resolve(module);
    const DialogTemplate* dialog = resources ? resources->FindDialog(id.Name()) : nullptr;
    if (!dialog) {
        WMessageBox::Message(parent, "The dialog template \"" + WString(id.Name()) + "\" is missing.", "Zelkora",
                             WMessageBox::IconStop);
        return false;
    }
    _parent = parent;
    AttachNative(CreateWindowAndControls(*dialog, resources));
    ConnectNativeEvents();
    // A CreateEvent handler may close the window again, so GetNative is asked afresh before
    // showing it and for the result.
    ProcessEvent(CreateEvent);
    if (GetNative() && (dialog->style & WindowStyle::Visible))
        Show(true);
    return GetNative() != nullptr;
}

WNativeWindow* WForm::CreateWindowAndControls(const DialogTemplate& dialog, WModuleHandle resources)
{
    const WForm* parentForm = dynamic_cast<const WForm*>(_parent);
    wxWindow* const parentClient = parentForm ? parentForm->GetClientNative() : nullptr;
    wxWindow* native = nullptr;
    wxPanel* client = nullptr;
    // The child style takes effect only inside a parent form that has a client area; otherwise the
    // form gets a frame of its own.
    if ((dialog.style & WindowStyle::Child) && parentClient) {
        client = new wxPanel(parentClient, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        // An embedded form's window is its own client area. SetParent recognises such a form by
        // this equality.
        native = client;
    } else {
        wxWindow* const parentNative = _parent ? _parent->GetNative() : nullptr;
        native = new wxFrame(parentNative, wxID_ANY, wxString::FromUTF8(dialog.caption.c_str()), wxDefaultPosition,
                             wxDefaultSize, FrameStyleOf(dialog.style, parentNative != nullptr));
        client = new wxPanel(native, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    }
    _client = NativeHandle(client);
    // Weights from 600 up count as bold: 400 gives the normal face, 700 the bold one.
    const WFont font(dialog.fontFace, dialog.fontPoints, dialog.fontWeight >= 600, dialog.fontItalic);
    client->SetFont(font.ToNative());
    const WTemplateControls controls(client, font.ToNative(), resources);
    _units = controls.Units();
    const wxRect area = controls.ToPixels(dialog.rect);
    // An embedded form takes position and size from the template. A frame takes the size alone, as
    // that of its client area, so its borders and title bar come on top.
    if (native == client)
        client->SetSize(area);
    else
        static_cast<wxFrame*>(native)->SetClientSize(area.GetSize());
    // Recorded before the size event is connected, so the first resize is measured against the
    // template's size, for which the controls are laid out.
    _clientWidth = area.width;
    _clientHeight = area.height;
    for (const DialogControl& control : dialog.controls)
        controls.Create(control);
    return NativeHandle(native);
}

void WForm::ConnectNativeEvents()
{
    BindNative(*this, GetNative(), wxEVT_CLOSE_WINDOW, [](WForm& form, wxCloseEvent& event) {
        // A close that cannot be refused comes when another program has destroyed the window.
        // The main window then ends the program as Quit does, also while a modal window is up:
        // the quit message ends the modal loops first, and the main window goes at the end.
        if (!event.CanVeto() && form.IsMainWindow()) {
            WApplication::GetApplication()->Quit(0);
            return;
        }
        // The native event is not skipped, so the toolkit's own close handling does not destroy
        // the window; that is left to the handlers of CloseEvent.
        form.ProcessEvent(QueryCloseEvent);
        form.ProcessEvent(CloseEvent);
    });
    // The char hook comes before the focused control gets the key, so Esc and Enter reach the form
    // from whichever control has the focus.
    BindNative(*this, GetNative(), wxEVT_CHAR_HOOK,
               [](WForm& form, wxKeyEvent& event) { PressButtonForKey(form, event); });
    BindNative(*this, GetClientNative(), wxEVT_SIZE, [](WForm& form, wxSizeEvent& event) {
        form.ClientResized(event.GetSize().x, event.GetSize().y);
        event.Skip();
    });
}

void WForm::ClientResized(int width, int height)
{
    // Controls are moved by the change, not by the new size: from 400 by 300 to 420 by 290 they
    // get dx 20 and dy -10. The new size is stored at once, as the next change counts from it and
    // DockStatusBar reads it.
    const int dx = width - _clientWidth;
    const int dy = height - _clientHeight;
    _clientWidth = width;
    _clientHeight = height;
    if (dx == 0 && dy == 0)
        return;
    DockStatusBar();
    wxWindow* const client = GetClientNative();
    // Freezing holds back repainting until all the controls have been moved.
    client->Freeze();
    for (wxWindow* child : client->GetChildren())
        if (auto* control = dynamic_cast<WControl*>(WindowOf(child)))
            control->FormResized(dx, dy);
    client->Thaw();
}

void WForm::TransferDataToControls()
{
    for (WDataTransfer* control : DataControls())
        control->DataToControl();
}

void WForm::TransferControlsToData()
{
    for (WDataTransfer* control : DataControls())
        control->ControlToData();
}

// Looks only at direct children of the client area and picks those whose window object is also a
// WDataTransfer. The list is complete before a transfer starts, so the transfers do not walk the
// live child list. Without a client area it is empty and both transfers do nothing.
std::vector<WDataTransfer*> WForm::DataControls() const
{
    std::vector<WDataTransfer*> controls;
    if (wxWindow* client = GetClientNative())
        for (wxWindow* child : client->GetChildren())
            if (auto* control = dynamic_cast<WDataTransfer*>(WindowOf(child)))
                controls.push_back(control);
    return controls;
}

WBool WForm::SetParent(WWindow* parent)
{
    wxWindow* const native = GetNative();
    const WForm* const parentForm = dynamic_cast<const WForm*>(parent);
    wxWindow* const host = parentForm ? parentForm->GetClientNative() : parent ? parent->GetNative() : nullptr;
    // Only an embedded form can move to another parent, and only to one that has a native window.
    // _parent changes after the toolkit has accepted the move, so a failed call leaves the form as
    // it was.
    if (!native || native != ToolkitWindow(_client) || !host || !native->Reparent(host))
        return false;
    _parent = parent;
    return true;
}

void WForm::Center()
{
    wxFrame* const frame = GetFrameNative();
    // Embedded forms have no frame, and a minimized or maximized frame keeps its place.
    if (!frame || frame->IsIconized() || frame->IsMaximized())
        return;
    const wxRect area = WorkAreaOf(frame);
    const wxWindow* const over = _parent && _parent->GetNative() ? _parent->GetNative() : nullptr;
    const wxRect around = over ? over->GetScreenRect() : area;
    const wxSize size = frame->GetSize();
    // Over a parent at x 100 that is 800 wide, a frame 300 wide goes to 100 + 500 / 2 = 350. A
    // frame wider than its parent starts to the left of it, and KeptInside then brings it back
    // into the work area.
    const wxPoint centred(around.x + (around.width - size.x) / 2, around.y + (around.height - size.y) / 2);
    frame->Move(KeptInside(centred, size, area));
}

// The first argument has no effect here. Icons are found by number only, so a named resource gives
// false, and the frame keeps its icons when none are found.
WBool WForm::SetIcon(WBool, const WResourceID& icon, WModuleHandle module)
{
    wxFrame* const frame = GetFrameNative();
    if (!frame || !icon.IsNumber())
        return false;
    const wxIconBundle icons = WImages::Icons(WApplication::Resolve(module), icon.Number());
    if (icons.IsEmpty())
        return false;
    frame->SetIcons(icons);
    return true;
}

void WForm::SetStatusBar(WStatusBar* statusBar)
{
    // The form owns its status bar, so a replaced one is deleted. Passing the current bar again
    // must not delete it and just docks it anew.
    if (_statusBar != statusBar)
        delete _statusBar;
    _statusBar = statusBar;
    DockStatusBar();
}

void WForm::DockStatusBar()
{
    wxWindow* const bar = _statusBar ? _statusBar->GetNative() : nullptr;
    if (!bar || !GetNative())
        return;
    const int height = bar->GetBestSize().y;
    // The bar spans the client area's bottom edge: with a height of 300 and a bar 22 high it
    // starts at y 278.
    bar->SetSize(0, _clientHeight - height, _clientWidth, height);
}

void WForm::SetMenu(WMenu* menu)
{
    // Null is ignored here; DetachMenu is the way to take the menu bar off.
    if (!menu)
        return;
    if (wxMenuBar* bar = WMenuNative::AttachTo(*menu, GetFrameNative()))
        WFormNative::SetMenuBar(*this, bar);
}

void WForm::DetachMenu()
{
    WFormNative::SetMenuBar(*this, nullptr);
}

void WFormNative::SetMenuBar(WForm& form, wxMenuBar* menuBar)
{
    wxFrame* const frame = form.GetFrameNative();
    if (!frame || frame->GetMenuBar() == menuBar)
        return;
    frame->SetMenuBar(menuBar);
    // A menu bar takes its room from the frame, so the recorded client size is set again and the
    // frame's outer size changes instead.
    frame->SetClientSize(form._clientWidth, form._clientHeight);
}

void WForm::SetDefaultButton(WWindow* button)
{
    _defaultButton = button ? button->NativeLink() : nullptr;
}

void WForm::SetCancelButton(WWindow* button)
{
    _cancelButton = button ? button->NativeLink() : nullptr;
}

void WForm::AddNamedObject(const WString& name, WObject* object)
{
    _namedObjects.Add(name, object);
}

WBool WForm::RemoveNamedObject(const WString& name, WBool searchParents)
{
    // The search starts at this form and, if asked to, goes up while the parent is itself a form;
    // a parent of another kind ends it. The first form that has the name loses its entry, and
    // forms further up keep theirs.
    for (WForm* form = this; form; form = searchParents ? dynamic_cast<WForm*>(form->_parent) : nullptr)
        if (form->_namedObjects.Remove(name))
            return true;
    return false;
}

WObject* WForm::FindNamedObject(const WString& name, WBool searchParents) const
{
    // Same walk as in RemoveNamedObject, so a name in this form hides the same name in a parent
    // form.
    for (const WForm* form = this; form; form = searchParents ? dynamic_cast<const WForm*>(form->_parent) : nullptr)
        if (WObject* object = form->_namedObjects.Find(name))
            return object;
    return nullptr;
}

WForm* FormOf(const wxWindow* native)
{
    // The walk starts at the parent, so for a form's own outer window the result is the form
    // around it, or null, not the form itself.
    for (const wxWindow* window = native ? native->GetParent() : nullptr; window; window = window->GetParent())
        if (auto* form = dynamic_cast<WForm*>(WindowOf(window)))
            return form;
    return nullptr;
}

WBool WForm::PlatformCloseHandler(WObject*, WEventData*)
{
    // Destroy is virtual: for a WDialog this ends the modal run with result 0, and LoadWindow then
    // destroys the window.
    Destroy();
    return false;
}

WBool WForm::PlatformDestroyHandler(WObject*, WEventData*)
{
    delete _statusBar;
    // The destructor deletes the status bar too, so the pointer has to be null by then.
    _statusBar = nullptr;
    return false;
}
