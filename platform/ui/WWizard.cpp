/*
 * Runs a wizard as a modal dialog that shows one page at a time above a row of Back, Next, Finish,
 * Cancel and Help buttons. Create builds the window, shows the start page and blocks until Finish
 * or Cancel ends the run, then destroys the window. The buttons raise events carrying the current
 * page index; Back and Next then move on through ShowPage, unless a handler keeps the page.
 * _dialog, _run and _current hold the state of the run and are reset once it is over.
 */
#include "platform/ui/WWizard.hpp"

#include "platform/core/EmbeddedResources.hpp"
#include "platform/core/WPropertySheetEventData.hpp"
#include "platform/ui/WApplication.hpp"
#include "platform/ui/WForm.hpp"
#include "platform/ui/WModalRun.hpp"
#include "platform/ui/WNativeBinding.hpp"
#include "platform/ui/WPropertySheetItem.hpp"
#include "platform/ui/WTemplateControls.hpp"
#include "platform/ui/native/NativeWindow.hpp"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

namespace {

// The buttons' size and the gaps of the sheet, in dialog units of the sheet's font.
constexpr DialogRect buttonSize{0, 0, 50, 14};
constexpr DialogRect gap{0, 0, 7, 7};

wxWindow* NativeOf(WWindow* window)
{
    return window ? window->GetNative() : nullptr;
}

} // namespace

// The page records are copied, so the caller's array may go away, but the page and template
// pointers in them must stay valid. A null array or a count of zero or less leaves no pages, and
// Create then returns false.
WWizard::WWizard(WBool hasHelp, const WIcon* icon, const WString& caption, WBool, WInt startPage,
                 const WPropertySheetInfo* pages, WInt count, WBool automaticButtons)
    : _hasHelp(hasHelp), _icon(icon ? *icon : WIcon()), _caption(caption), _startPage(startPage),
      _automaticButtons(automaticButtons)
{
    if (pages && count > 0)
        _pages.assign(pages, pages + count);
}

WWizard::~WWizard()
{
    // The pages are created inside the dialog's page area, so the window goes first, while the
    // page objects still exist.
    DestroyWindow();
    for (WPropertySheetInfo& page : _pages) {
        if (page.sheetOwnsPage)
            delete page.page;
        if (page.sheetOwnsTemplate)
            delete page.pageTemplate;
    }
}

WBool WWizard::Create(WWindow* parent)
{
    if (_pages.empty() || GetNative())
        return false;
    BuildWindow(parent);
    WModalRun run(_dialog);
    // End reaches the run through this pointer, so it is set before ShowPage, whose
    // PageSelectEvent handler may already end the run; Run is then skipped.
    _run = &run;
    // A start page out of range becomes the nearest page: with 4 pages, 9 becomes 3 and -1 becomes
    // 0.
    ShowPage(std::clamp<WInt>(_startPage, 0, GetPageCount() - 1));
    if (!run.Ended())
        run.Run();
    _run = nullptr;
    _current = -1;
    DestroyWindow();
    _dialog = nullptr;
    return true;
}

void WWizard::BuildWindow(WWindow* parent)
{
    _dialog = new wxDialog(NativeOf(parent), wxID_ANY, wxString::FromUTF8(_caption.GetText()), wxDefaultPosition,
                           wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // Switches off the dialog's own Esc handling, since the key hook in ConnectNativeEvents sends
    // Esc to Cancel.
    _dialog->SetEscapeId(wxID_NONE);
    if (const wxBitmap* icon = _icon.GetNative()) {
        wxIcon sheetIcon;
        sheetIcon.CopyFromBitmap(*icon);
        _dialog->SetIcon(sheetIcon);
    }
    auto* const client = new wxPanel(_dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    client->SetFont(WFont("8.MS Sans Serif").ToNative());
    auto* const column = new wxBoxSizer(wxVERTICAL);
    _pageArea = new wxPanel(client, wxID_ANY, wxDefaultPosition, PageAreaSize(client), wxTAB_TRAVERSAL);
    _pageArea->SetMinSize(_pageArea->GetSize());
    column->Add(_pageArea, 0);
    column->Add(new wxStaticLine(client), 0, wxEXPAND);
    AddButtons(client, column);
    client->SetSizer(column);
    column->SetSizeHints(_dialog);
    _dialog->SetClientSize(client->GetBestSize());
    _dialog->CentreOnParent();
    AttachNative(NativeHandle(_dialog));
    ConnectNativeEvents();
}

// Takes the largest width and the largest height over the page templates, each measured in its own
// font: pages of 300x200 and 250x220 pixels give 300x220. A page whose template cannot be found
// adds nothing.
wxSize WWizard::PageAreaSize(wxWindow* host) const
{
    wxSize area(0, 0);
    for (const WPropertySheetInfo& page : _pages) {
        const WModuleHandle resources = WApplication::Resolve(page.module);
        const DialogTemplate* dialog =
            resources && page.pageTemplate ? resources->FindDialog(page.pageTemplate->Name()) : nullptr;
        if (!dialog)
            continue;
        const WFont font(dialog->fontFace, dialog->fontPoints, dialog->fontWeight >= 600, dialog->fontItalic);
        area.IncTo(WTemplateControls(host, font, resources).ToPixels(dialog->rect).GetSize());
    }
    return area;
}

void WWizard::AddButtons(wxPanel* client, wxSizer* column)
{
    const WTemplateControls units(client, WFont("8.MS Sans Serif"), WApplication::Resolve(nullptr));
    const wxSize size = units.ToPixels(buttonSize).GetSize();
    const int space = units.ToPixels(gap).GetWidth();
    auto button = [&](const char* label) { return new wxButton(client, wxID_ANY, label, wxDefaultPosition, size); };
    _back = button("< Back");
    _next = button("Next >");
    _finish = button("Finish");
    _cancel = button("Cancel");
    _help = button("Help");
    auto* const row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(_back);
    row->Add(_next);
    row->Add(_finish);
    row->AddSpacer(space);
    row->Add(_cancel);
    row->AddSpacer(space);
    row->Add(_help);
    column->Add(row, 0, wxEXPAND | wxALL, space);
    // The button is made even without help, because UpdateButtons sets its enabled state on each
    // page change.
    _help->Show(_hasHelp);
}

void WWizard::ConnectNativeEvents()
{
    auto onClick = [this](wxButton* button, void (WWizard::*action)()) {
        BindNative(*this, button, wxEVT_BUTTON, [action](WWizard& sheet, wxCommandEvent&) { (sheet.*action)(); });
    };
    BindNative(*this, _back, wxEVT_BUTTON, [](WWizard& sheet, wxCommandEvent&) { sheet.Step(BackEvent, -1); });
    BindNative(*this, _next, wxEVT_BUTTON, [](WWizard& sheet, wxCommandEvent&) { sheet.Step(NextEvent, +1); });
    onClick(_finish, &WWizard::Finish);
    onClick(_cancel, &WWizard::Cancel);
    onClick(_help, &WWizard::Help);
    BindNative(*this, _dialog, wxEVT_CHAR_HOOK, [](WWizard& sheet, wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            sheet.Cancel();
        else
            event.Skip();
    });
    BindNative(*this, _dialog, wxEVT_CLOSE_WINDOW, [](WWizard& sheet, wxCloseEvent& event) {
        // The close is vetoed because Create destroys the dialog itself after the run; Cancel only
        // ends the run.
        if (event.CanVeto())
            event.Veto();
        sheet.Cancel();
    });
}

void WWizard::ShowPage(WInt index)
{
    WPropertySheetInfo& page = _pages[static_cast<size_t>(index)];
    if (_current >= 0 && _pages[static_cast<size_t>(_current)].page)
        _pages[static_cast<size_t>(_current)].page->Show(false);
    _current = index;
    if (page.page) {
        // The window is made when its page is first shown and is only hidden afterwards, so its
        // contents are still there when the user comes back.
        if (!page.page->GetNative())
            page.page->CreatePageWindow(this, index, _pageArea, page.pageTemplate, page.module);
        page.page->Show(true);
    }
    _dialog->SetTitle(wxString::FromUTF8((page.title.IsEmpty() ? _caption : page.title).GetText()));
    UpdateButtons();
    // The focus was on the page just hidden, or nowhere yet; without it keys would reach no one.
    (_finish->IsShown() && !_next->IsShown() ? _finish : _next)->SetFocus();
    Raise(PageSelectEvent, index);
}

void WWizard::Step(WEventID buttonEvent, WInt direction)
{
    const WInt from = _current;
    Raise(buttonEvent, from);
    const WInt to = from + direction;
    // The handler may have changed the page, so the state is checked again after the event.
    // RaiseKeeping stands last so that PageUnselectEvent is raised only when there is a page to go
    // to: with pages 0 to 2, Next on page 2 gives 3 and stops before it.
    if (!_dialog || _current != from || to < 0 || to >= GetPageCount() || RaiseKeeping(from))
        return;
    ShowPage(to);
}

// Raises no PageUnselectEvent and, like Cancel, ends the run whatever the handler returns. Create
// returns true for both, so a caller tells them apart by the event.
void WWizard::Finish()
{
    Raise(FinishEvent, _current);
    End();
}

void WWizard::Cancel()
{
    Raise(CancelEvent, _current);
    End();
}

void WWizard::Help()
{
    Raise(HelpEvent, _current);
}

WBool WWizard::Raise(WEventID event, WInt page)
{
    WPropertySheetEventData data;
    data.pageIndex = page;
    return ProcessEvent(event, &data);
}

WBool WWizard::RaiseKeeping(WInt page)
{
    WPropertySheetEventData data;
    data.pageIndex = page;
    return ProcessEvent(PageUnselectEvent, &data) && data.result == 1;
}

void WWizard::UpdateButtons()
{
    const WBool last = _current == GetPageCount() - 1;
    if (_automaticButtons) {
        // With a single page, page 0 is also the last: Back is disabled and Finish takes the place
        // of Next.
        _back->Enable(_current > 0);
        _next->Show(!last);
        _finish->Show(last);
    } else {
        _finish->Show(true);
    }
    _help->Enable(_pages[static_cast<size_t>(_current)].hasHelp);
    // Showing or hiding a button does not move its neighbours, so the sizer has to place the row
    // again.
    _pageArea->GetParent()->Layout();
}

void WWizard::End()
{
    if (_run)
        _run->End();
}
