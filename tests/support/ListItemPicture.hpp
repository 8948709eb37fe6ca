#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <vector>

class wxListCtrl;

// What the screen shows of one item of a list control, read from the pixels of the item's
// rectangle: where the pixels of an icon lie, where the text of its label lies, and whether that
// text stands on the selection's colour. The list must be on top of the screen.
struct ListItemPicture {
    // The item's rectangle on the screen; the other rectangles lie in it and are empty when
    // nothing of their kind is drawn.
    wxRect bounds;
    // Where the pixels of the icon's own colours lie.
    wxRect icon;
    wxRect text;
    // The share of the text's rectangle that shows the selection's colour.
    double textHighlight = 0;

    bool operator==(const ListItemPicture&) const = default;

    static ListItemPicture Of(const wxListCtrl* list, long item, const wxImage& icon);
    // Every item, once the list has drawn them: once what the screen shows of them stays the same.
    static std::vector<ListItemPicture> OfEveryItemOnceDrawn(const wxListCtrl* list, const wxImage& icon);
    // The size of the part of the icon that Of finds on the screen: its pixels of its own
    // colours, which neither background, selection nor text shows.
    static wxSize InkOf(const wxListCtrl* list, const wxImage& icon);
};
