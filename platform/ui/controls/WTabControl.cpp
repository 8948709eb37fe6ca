#include "platform/ui/controls/WTabControl.hpp"

#include "platform/core/layout/DialogBaseUnits.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <wx/notebook.h>
#include <wx/panel.h>

namespace {

wxNotebook* NotebookOf(const WTabControl& tabs)
{
    return dynamic_cast<wxNotebook*>(tabs.GetNative());
}

} // namespace

WTabControl::~WTabControl()
{
    for (Tab& tab : _tabs)
        if (tab.owns)
            delete tab.window;
}

void WTabControl::Attached()
{
    if (wxNotebook* const notebook = NotebookOf(*this))
        BindNative(*this, notebook, wxEVT_NOTEBOOK_PAGE_CHANGED, [](WTabControl& tabs, wxBookCtrlEvent& event) {
            tabs.ShowCurrentWindow();
            event.Skip();
        });
}

WBool WTabControl::SetItemSize(WInt, WInt)
{
    // The toolkit sizes its tabs to their captions; the tab control is never on screen in this
    // program, so the requested size is accepted and not applied.
    return NotebookOf(*this) != nullptr;
}

WBool WTabControl::InsertTab(WInt index, const WString& text)
{
    wxNotebook* const notebook = NotebookOf(*this);
    if (!notebook || index < 0 || index > GetTabCount())
        return false;
    notebook->InsertPage(static_cast<size_t>(index), new wxPanel(notebook), wxString::FromUTF8(text.GetText()));
    _tabs.insert(_tabs.begin() + index, Tab{});
    return true;
}

WWindow* WTabControl::GetTabWindow(WInt tab) const
{
    return IsTab(tab) ? _tabs[static_cast<size_t>(tab)].window : nullptr;
}

WBool WTabControl::SetTabWindow(WInt tab, WWindow* window, WBool autoPosition, WBool autoSize, WBool owns)
{
    if (!IsTab(tab))
        return false;
    _tabs[static_cast<size_t>(tab)] = Tab{window, window && owns};
    PlaceWindow(tab, autoPosition, autoSize);
    ShowCurrentWindow();
    return true;
}

void WTabControl::PlaceWindow(WInt tab, WBool autoPosition, WBool autoSize)
{
    wxNotebook* const notebook = NotebookOf(*this);
    WWindow* const window = _tabs[static_cast<size_t>(tab)].window;
    wxWindow* const native = window ? window->GetNative() : nullptr;
    if (!notebook || !native || native->GetParent() != notebook->GetParent())
        return;
    // The page area as the program's templates are drawn for it: the control less a tab row of
    // 14 dialog units and a border of 3, so that a page drawn for the tab control fills it
    // whatever height the toolkit gives its own tab row.
    int alphabetWidth = 0;
    int charHeight = 0;
    notebook->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &alphabetWidth, &charHeight);
    const DialogBaseUnits units = DialogBaseUnits::FromFontMetrics(alphabetWidth, charHeight);
    const wxPoint inset(units.XToPixels(3), units.YToPixels(14));
    if (autoPosition)
        native->Move(notebook->GetPosition() + inset);
    if (autoSize)
        native->SetSize(notebook->GetSize() - wxSize(2 * inset.x, inset.y + units.YToPixels(3)));
}

void WTabControl::ShowCurrentWindow()
{
    wxNotebook* const notebook = NotebookOf(*this);
    if (!notebook)
        return;
    const int current = notebook->GetSelection();
    for (size_t tab = 0; tab < _tabs.size(); ++tab)
        if (_tabs[tab].window)
            _tabs[tab].window->Show(static_cast<int>(tab) == current);
}
