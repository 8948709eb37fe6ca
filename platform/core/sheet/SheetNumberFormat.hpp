#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How a sheet cell shows its number: general, or fixed or scientific with a count of decimals.
// A format only changes the text shown; the cell keeps its full value.
class SheetNumberFormat {
public:
    enum class Kind : std::uint8_t { General, Fixed, Scientific };
    static constexpr int MaxDecimals = 15;
    // The general format shows up to ten significant digits, fewer where the text would be
    // longer than this, as a spreadsheet fits a number to its cell.
    static constexpr int GeneralMaxChars = 13;

    SheetNumberFormat() = default;
    static SheetNumberFormat General();
    static SheetNumberFormat Fixed(int decimals);
    static SheetNumberFormat Scientific(int decimals);

    // Reads a format text: "General", "0", "0.00", "0.0000", "0.00E+00"; nullopt for any other.
    static std::optional<SheetNumberFormat> FromText(std::string_view text);

    std::string Display(double value) const;

    bool operator==(const SheetNumberFormat&) const = default;

private:
    SheetNumberFormat(Kind kind, int decimals);

    Kind kind = Kind::General;
    std::uint8_t decimals = 0;
};
