#include "platform/ui/controls/WStatusBar.hpp"

#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/statusbr.h>

#include <array>

namespace {

constexpr WInt mostParts = 255;

// A bar whose changed texts are painted with the rest of the window. The toolkit's own bar paints
// a changed text at once, and with it whatever else of the window waits to be painted: a list
// whose every change rewrites the bar would be repainted on each of them.
class PaintedWithTheWindow : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;

protected:
    void DoUpdateStatusText(int number) override
    {
        wxRect field;
        if (GetFieldRect(number, field))
            Refresh(true, &field);
    }
};

wxStatusBar* BarOf(const WWindow& window)
{
    return dynamic_cast<wxStatusBar*>(window.GetNative());
}

int FieldStyleOf(WUInt style)
{
    if (style & WStatusBar::NoBorders)
        return wxSB_FLAT;
    if (style & WStatusBar::PopOut)
        return wxSB_RAISED;
    return wxSB_SUNKEN;
}

} // namespace

WBool WStatusBar::Create(WWindow* parent, const PixelRect&, const WString& text, WULong, WULong, WInt id)
{
    const auto* form = dynamic_cast<const WForm*>(parent);
    wxWindow* const client = form ? form->GetClientNative() : nullptr;
    if (!client || GetNative())
        return false;
    auto* bar = new PaintedWithTheWindow(client, id == 0 ? wxID_ANY : id, wxSTB_DEFAULT_STYLE);
    AttachNative(NativeHandle(bar));
    _parts.assign(1, Part{-1, text, 0});
    ShowParts();
    return true;
}

WBool WStatusBar::SetSimple(WBool simple)
{
    if (!BarOf(*this))
        return false;
    _simple = simple;
    ShowParts();
    return true;
}

WBool WStatusBar::SetParts(WInt count, const WInt* rightEdges)
{
    if (!BarOf(*this) || count < 1 || count > mostParts || !rightEdges)
        return false;
    _parts.resize(static_cast<size_t>(count));
    for (WInt part = 0; part < count; ++part)
        _parts[part].rightEdge = rightEdges[part];
    ShowParts();
    return true;
}

WBool WStatusBar::SetText(WInt part, const WString& text, WUInt style)
{
    if (!BarOf(*this) || part < 0 || part >= GetPartCount())
        return false;
    const bool restyled = _parts[part].style != style;
    if (!restyled && _parts[part].text == text)
        return true;
    _parts[part].text = text;
    _parts[part].style = style;
    if (restyled || _simple)
        ShowParts();
    else
        BarOf(*this)->SetStatusText(wxString::FromUTF8(text.GetText()), part);
    return true;
}

WString WStatusBar::GetText(WInt part) const
{
    return part >= 0 && part < GetPartCount() ? _parts[part].text : WString();
}

// A part reaches from the previous part's right edge to its own; -1 takes the rest of the bar.
void WStatusBar::ShowParts()
{
    wxStatusBar* const bar = BarOf(*this);
    if (!bar)
        return;
    if (_simple) {
        bar->SetFieldsCount(1);
        bar->SetStatusStyles(1, std::array{wxSB_SUNKEN}.data());
        bar->SetStatusText(wxString(), 0);
        return;
    }
    const int count = GetPartCount();
    std::vector<int> widths;
    std::vector<int> styles;
    int left = 0;
    for (const Part& part : _parts) {
        widths.push_back(part.rightEdge < 0 ? -1 : std::max(part.rightEdge - left, 0));
        left = std::max(left, part.rightEdge);
        styles.push_back(FieldStyleOf(part.style));
    }
    bar->SetFieldsCount(count, widths.data());
    bar->SetStatusStyles(count, styles.data());
    for (int part = 0; part < count; ++part)
        bar->SetStatusText(wxString::FromUTF8(_parts[part].text.GetText()), part);
}
