/*
 * Makes the window of one sheet page: a hidden panel, filled with the template's controls when a
 * template is found, then attached and announced through CreateEvent. The sheet decides when the
 * page is made and shown.
 */
#include "platform/ui/wizard/WPropertySheetItem.hpp"

#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/toolkit/NativeFont.hpp"
#include "platform/ui/toolkit/WTemplateControls.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/panel.h>

WPropertySheetItem::WPropertySheetItem(WWindow* sheet, WInt pageIndex) : _sheet(sheet), _pageIndex(pageIndex) {}

WBool WPropertySheetItem::CreatePageWindow(WWindow* sheet, WInt pageIndex, WNativeWindow* areaHandle,
                                           const WResourceID* pageTemplate, WModuleHandle module)
{
    if (GetNative())
        return false;
    _sheet = sheet;
    _pageIndex = pageIndex;
    const WModuleHandle resources = WApplication::Resolve(module);
    // An unresolved module, a null template or an unknown name all leave this null, and the page
    // stays empty at the area's size.
    const DialogTemplate* dialog = resources && pageTemplate ? resources->FindDialog(pageTemplate->Name()) : nullptr;
    // Hidden until the sheet shows it, so that windows put into it during CreateEvent show with it.
    wxWindow* const area = ToolkitWindow(areaHandle);
    auto* const page = new wxPanel(area, wxID_ANY, wxPoint(0, 0), area->GetClientSize(), wxTAB_TRAVERSAL);
    page->Hide();
    if (dialog) {
        const WFont font(dialog->fontFace, dialog->fontPoints, dialog->fontWeight >= 600, dialog->fontItalic);
        page->SetFont(font.ToNative());
        const WTemplateControls controls(page, font.ToNative(), resources);
        // Only the template's size counts; its position is dropped, so the page sits at the area's
        // corner.
        page->SetSize(wxRect(wxPoint(0, 0), controls.ToPixels(dialog->rect).GetSize()));
        for (const DialogControl& control : dialog->controls)
            controls.Create(control);
    }
    // Attached once the controls exist, so CreateEvent handlers can reach them through the page's
    // window.
    AttachNative(NativeHandle(page));
    ProcessEvent(CreateEvent);
    return true;
}
