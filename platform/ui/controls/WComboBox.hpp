#pragma once

#include "platform/ui/controls/WControl.hpp"

// A drop-down list. Its text is the chosen item's; setting a text chooses the item with exactly
// that text, and an empty text leaves no item chosen.
class WComboBox : public WControl {
public:
    // Adds the item at index (at the end for -1) and returns its index, or -1. The user data word
    // and append are accepted for the program's calls; the program reads no item data.
    WInt AddString(const WString& text, WInt index = -1, WULong userData = 0, WBool append = true);
    WString GetString(WInt index) const;
    WInt GetCount() const;

    WString GetText() const override;
    // False, with the choice unchanged, when no item has the text.
    WBool SetText(const WString& text) override;
    // The height of the box with its open list: the box keeps its own height and the list opens
    // with the room the toolkit gives it.
    WBool SetHeight(WInt height, WBool repaint = true) override;
};
