/*
 * Turns a stored-state resource into a control on a form: the state is parsed, its program id
 * picks a factory, and the factory builds the control in the form's client window. Each check that
 * can fail comes before the factory call, so a refusal leaves the object unchanged. Later calls
 * reach the control only while the object's window is still the one recorded here.
 */
#include "platform/ui/controls/WOleObject.hpp"

#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/controls/WOleContainer.hpp"
#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/forms/WMessageBox.hpp"
#include "platform/ui/toolkit/WOleControl.hpp"
#include "platform/ui/toolkit/WOleControlRegistry.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/window.h>

namespace {

std::optional<OleStoredState> ReadStoredState(WModuleHandle module, const WResourceID& resource)
{
    // Without a module the span is empty, so Parse is given zero bytes.
    std::span<const unsigned char> bytes = module ? module->RcData(resource.Name()) : std::span<const unsigned char>();
    return OleStoredState::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

WBool WOleObject::CreateFromResource(WOleContainer* container, const WResourceID& resource, WModuleHandle module)
{
    auto* form = dynamic_cast<WForm*>(container);
    wxWindow* client = form ? form->GetClientNative() : nullptr;
    // An object that already has a window is refused without a message.
    if (!client || GetNative())
        return false;
    std::optional<OleStoredState> state = ReadStoredState(WApplication::Resolve(module), resource);
    if (!state) {
        WMessageBox::Message(form, "The stored state \"" + WString(resource.Name()) + "\" of a control cannot be read.",
                             "Zelkora", WMessageBox::IconStop);
        return false;
    }
    WOleControlRegistry::Factory factory = WOleControlRegistry::Find(state->GetProgId());
    if (!factory) {
        WMessageBox::Message(form, "The control \"" + WString(state->GetProgId()) + "\" is not installed.", "Zelkora",
                             WMessageBox::IconStop);
        return false;
    }
    const PixelRect area = form->DialogToPixels(state->GetRect());
    _control = factory(client, wxRect(area.x, area.y, area.width, area.height), *state);
    // Recorded before Attached() runs, because ControlExists() compares this handle with the
    // object's own.
    _controlWindow = NativeHandle(_control->Window());
    _automation = &_control->Automation();
    AttachNative(_controlWindow);
    Attached();
    return true;
}

WOleControl* WOleObject::Control() const
{
    // _control keeps its old address after the window is gone, so the handle comparison must come
    // first.
    return ControlExists() ? _control : nullptr;
}

void WOleObject::SetTabStop(WBool tabStop)
{
    if (WOleControl* control = Control())
        control->SetTabStop(tabStop);
}
