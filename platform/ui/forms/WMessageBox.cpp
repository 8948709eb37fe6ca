/*
 * Builds a wx frame with a text, an optional icon and a row of buttons, runs it modally and
 * returns the chosen result. The style is first turned into a button list, whose order settles the
 * default button and the forced answer. The button, close and key handlers share one Answer, which
 * keeps the first valid result and ends the run; the frame is destroyed after the run has
 * returned.
 */
#include "platform/ui/forms/WMessageBox.hpp"

#include "platform/ui/toolkit/WModalRun.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WWindow.hpp"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cstdarg>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The low four bits of a style choose the buttons and the next four the icon: 0x43 splits into
// 0x3, Yes/No/Cancel, and 0x40, the information icon.
constexpr WUInt buttonsMask = 0xF;
constexpr WUInt iconMask = 0xF0;
// Longer lines of a message wrap at this width in pixels.
constexpr int textWidth = 400;

struct ButtonChoice {
    WInt result;
    const char* label;
};

// The list is never empty, as an unknown value falls back to OK; front() and back() rely on that.
// The first button becomes the default and the last the forced answer, so the order matters.
std::vector<ButtonChoice> ButtonsOf(WUInt style)
{
    switch (style & buttonsMask) {
    case WMessageBox::OKCancel:
        return {{WMessageBox::ResultOK, "OK"}, {WMessageBox::ResultCancel, "Cancel"}};
    case WMessageBox::YesNoCancel:
        return {
            {WMessageBox::ResultYes, "&Yes"}, {WMessageBox::ResultNo, "&No"}, {WMessageBox::ResultCancel, "Cancel"}};
    case WMessageBox::YesNo:
        return {{WMessageBox::ResultYes, "&Yes"}, {WMessageBox::ResultNo, "&No"}};
    default:
        return {{WMessageBox::ResultOK, "OK"}};
    }
}

// What Esc and the close box answer; 0 when they do nothing.
WInt EscapeResultOf(const std::vector<ButtonChoice>& buttons)
{
    for (const ButtonChoice& button : buttons)
        if (button.result == WMessageBox::ResultCancel)
            return button.result;
    // Yes/No has two buttons and no Cancel, so it yields 0; a lone OK yields 1.
    return buttons.size() == 1 ? buttons.front().result : 0;
}

wxArtID ArtOf(WUInt style)
{
    switch (style & iconMask) {
    case WMessageBox::IconStop:
        return wxART_ERROR;
    case WMessageBox::IconQuestion:
        return wxART_QUESTION;
    case WMessageBox::IconExclamation:
        return wxART_WARNING;
    case WMessageBox::IconInformation:
        return wxART_INFORMATION;
    default:
        return wxArtID();
    }
}

// Shared by the box's event handlers, which may outlive the call by a pending event.
struct Answer {
    WModalRun* run = nullptr;
    WInt result = 0;

    void Give(WInt given)
    {
        // Without a run, or with the 0 of an Esc that means nothing, no answer is recorded;
        // clearing the run below makes the first answer final.
        if (!run || given == 0)
            return;
        result = given;
        run->End();
        run = nullptr;
    }
};

wxFrame* BuildBox(wxWindow* owner, const WString& text, const WString& caption, WUInt style,
                  const std::vector<ButtonChoice>& buttons, const std::shared_ptr<Answer>& answer)
{
    long frameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (owner)
        frameStyle |= wxFRAME_FLOAT_ON_PARENT;
    auto* frame = new wxFrame(owner, wxID_ANY, wxString::FromUTF8(caption.GetText()), wxDefaultPosition, wxDefaultSize,
                              frameStyle);
    auto* panel = new wxPanel(frame);
    auto* message = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID art = ArtOf(style);
    if (!art.empty())
        message->Add(new wxStaticBitmap(panel, wxID_ANY, wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)), 0,
                     wxALL | wxALIGN_CENTER_VERTICAL, 10);
    auto* label = new wxStaticText(panel, wxID_ANY, wxString());
    // SetLabelText shows an ampersand in the message as it is, whereas the button labels use it to
    // mark their access key.
    label->SetLabelText(wxString::FromUTF8(text.GetText()));
    label->Wrap(textWidth);
    message->Add(label, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const ButtonChoice& choice : buttons) {
        auto* button = new wxButton(panel, choice.result, choice.label);
        button->Bind(wxEVT_BUTTON, [answer, result = choice.result](wxCommandEvent&) { answer->Give(result); });
        row->Add(button, 0, wxALL, 5);
    }
    static_cast<wxButton*>(panel->FindWindow(buttons.front().result))->SetDefault();
    panel->FindWindow(buttons.front().result)->SetFocus();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(message, 1, wxEXPAND);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 5);
    panel->SetSizer(column);
    column->SetSizeHints(frame);

    const WInt escape = EscapeResultOf(buttons);
    // A close that cannot be refused (the window is gone) takes the last button, the answer that
    // changes least: Cancel, No, or the only button.
    const WInt forced = buttons.back().result;
    // The event is not skipped, so wx's default handler does not destroy the frame here; Message
    // does that after the run.
    frame->Bind(wxEVT_CLOSE_WINDOW, [answer, escape, forced](wxCloseEvent& event) {
        if (!event.CanVeto())
            answer->Give(forced);
        else if (escape == 0)
            event.Veto();
        else
            answer->Give(escape);
    });
    // Esc is consumed even when it answers nothing; other keys are skipped so that they still
    // reach the buttons.
    frame->Bind(wxEVT_CHAR_HOOK, [answer, escape](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            answer->Give(escape);
        else
            event.Skip();
    });
    if (owner)
        frame->CentreOnParent();
    else
        frame->CentreOnScreen();
    return frame;
}

} // namespace

WInt WMessageBox::Info(WWindow* owner, const WString& caption, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    WString text;
    text.VSprintf(format, arguments);
    va_end(arguments);
    return Message(owner, text, caption, OK | IconInformation);
}

WInt WMessageBox::Message(WWindow* owner, const WString& text, const WString& caption, WUInt style)
{
    const std::vector<ButtonChoice> buttons = ButtonsOf(style);
    auto answer = std::make_shared<Answer>();
    wxWindow* const ownerNative = owner ? owner->GetNative() : nullptr;
    wxFrame* const frame =
        BuildBox(ownerNative ? wxGetTopLevelParent(ownerNative) : nullptr, text, caption, style, buttons, answer);
    WModalRun run(frame);
    // Give ignores everything until the run is set, so this must come before Run.
    answer->run = &run;
    run.Run();
    // The run is a local object, so a late event must find null here rather than a pointer to it.
    answer->run = nullptr;
    frame->Destroy();
    return answer->result;
}
