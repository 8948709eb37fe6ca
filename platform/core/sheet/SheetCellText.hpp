#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text a sheet cell is edited as, and the reading of what the user types into a cell.
// Both are independent of the locale, so "0.5" means one half everywhere.
class SheetCellText {
public:
    // The shortest text that reads back as exactly this value ("0.1", "-0", "5e-324").
    static std::string EditText(double value);

    // The number a typed text stands for: a decimal or exponent number, optionally signed,
    // with blanks around it, or "Inf", "-Inf", "NaN" in any case; nullopt for anything else,
    // the empty text included.
    static std::optional<double> ParseNumber(std::string_view text);

    // "NaN", "Inf" or "-Inf".
    static std::string NonFiniteText(double value);
};
