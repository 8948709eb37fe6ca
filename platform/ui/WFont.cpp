/*
 * Parses a font specification into face, size and style, and builds the toolkit font from them on
 * request. A specification that does not parse gives 8 point MS Sans Serif, regular.
 */
#include "platform/ui/WFont.hpp"

#include "platform/core/FontSpec.hpp"

#include <wx/font.h>

namespace {

FontSpec SpecOf(const char* specification)
{
    return FontSpec::Parse(specification).value_or(FontSpec{8, "MS Sans Serif", false, false});
}

} // namespace

WFont::WFont(const char* specification) : WFont(WString(specification)) {}

WFont::WFont(const WString& specification) : _points(0), _bold(false), _italic(false)
{
    FontSpec spec = SpecOf(specification.GetText());
    _face = std::move(spec.face);
    _points = spec.points;
    _bold = spec.bold;
    _italic = spec.italic;
}

WFont::WFont(std::string face, WInt points, WBool bold, WBool italic)
    : _face(std::move(face)), _points(points), _bold(bold), _italic(italic)
{
}

wxFont WFont::ToNative() const
{
    // The constructors store the size unchecked, so zero or a negative size becomes 8 here.
    wxFontInfo info(_points > 0 ? _points : 8);
    switch (FamilyOfFace(_face)) {
    // Known faces map to a toolkit family, leaving the actual face to the system; other faces are
    // asked for by name.
    case FontFamily::Sans:
    case FontFamily::SmallSans:
        info.Family(wxFONTFAMILY_SWISS);
        break;
    case FontFamily::Serif:
        info.Family(wxFONTFAMILY_ROMAN);
        break;
    case FontFamily::Named:
        info.FaceName(wxString::FromUTF8(_face.c_str()));
        break;
    }
    return wxFont(info.Bold(_bold).Italic(_italic));
}
