#pragma once

#include "platform/core/layout/DialogBaseUnits.hpp"
#include "platform/core/resources/WModuleHandle.hpp"

struct DialogControl;
struct DialogRect;
class wxFont;
class wxWindow;
class wxRect;

// Makes the native control of each CONTROL line of a dialog template, by window class and
// style bits, inside a form's client area; dialog units are converted with the base units of
// the form's font. The native control's id is the template control's id.
// Internal to platform/ui.
class WTemplateControls {
public:
    WTemplateControls(wxWindow* client, const wxFont& font, WModuleHandle module);

    wxRect ToPixels(const DialogRect& rect) const;
    const DialogBaseUnits& Units() const { return _units; }
    wxWindow* Create(const DialogControl& control) const;

private:
    wxWindow* CreateButton(const DialogControl& control, const wxRect& area) const;
    wxWindow* CreateEdit(const DialogControl& control, const wxRect& area) const;
    wxWindow* CreateStatic(const DialogControl& control, const wxRect& area) const;
    wxWindow* CreateComboBox(const DialogControl& control, const wxRect& area) const;
    wxWindow* CreateListView(const DialogControl& control, const wxRect& area) const;
    wxWindow* CreateUpDown(const DialogControl& control, const wxRect& area) const;
    wxWindow* CreateTabControl(const DialogControl& control, const wxRect& area) const;

    wxWindow* _client;
    WModuleHandle _module;
    DialogBaseUnits _units;
};
