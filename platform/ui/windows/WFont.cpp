/*
 * Stores a font as face, size and two attributes, taken from text or given directly, and turns
 * them into a toolkit font on request. Text goes through one parser with a default behind it, and
 * each ToNative call builds its font anew from the stored fields.
 */
#include "platform/ui/windows/WFont.hpp"

#include "platform/core/fonts/FontDescription.hpp"

#include "platform/ui/toolkit/NativeFont.hpp"

namespace {

FontDescription DescriptionOf(const char* description)
{
    // Text that does not parse becomes plain 8-point MS Sans Serif, so callers get no sign of the
    // failure.
    return FontDescription::Parse(description).value_or(FontDescription{8, "MS Sans Serif", false, false});
}

} // namespace

WFont::WFont(const char* description) : WFont(WString(description)) {}

WFont::WFont(const WString& description) : _points(0), _bold(false), _italic(false)
{
    FontDescription parsed = DescriptionOf(description.GetText());
    _face = std::move(parsed.face);
    _points = parsed.points;
    _bold = parsed.bold;
    _italic = parsed.italic;
}

WFont::WFont(std::string face, WInt points, WBool bold, WBool italic)
    : _face(std::move(face)), _points(points), _bold(bold), _italic(italic)
{
}

WNativeFont WFont::ToNative() const
{
    // Only the native font gets the 8-point substitute; GetPointSize still returns the stored zero
    // or negative size.
    wxFontInfo info(_points > 0 ? _points : 8);
    // The family is the fallback should the face not be installed.
    switch (FamilyOfFace(_face)) {
    case FontFamily::Sans:
    case FontFamily::SmallSans:
        info.Family(wxFONTFAMILY_SWISS);
        break;
    case FontFamily::Serif:
        info.Family(wxFONTFAMILY_ROMAN);
        break;
    case FontFamily::Named:
        break;
    }
    info.FaceName(wxString::FromUTF8(InstalledFaceOf(_face)));
    return WNativeFont(wxFont(info.Bold(_bold).Italic(_italic)));
}
