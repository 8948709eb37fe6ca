#pragma once

#include "help/HelpPageControl.hpp"
#include "platform/core/DataFolder.hpp"
#include "platform/core/WEventTableEntry.hpp"
#include "platform/ui/WBitmap.hpp"
#include "platform/core/WColor.hpp"
#include "platform/ui/WIcon.hpp"
#include "platform/ui/WLabel.hpp"
#include "platform/ui/WModelessDialog.hpp"
#include "platform/ui/WPictureBox.hpp"

#include <array>
#include <new>
#include <tuple>
#include <type_traits>

// The parts every help page's generated base shares. A page holds its labels and picture boxes
// as members in the order of the template's controls (ids from 101); the base hands them over
// as a tuple of references, with one row of settings per member.
template <class... Controls>
class HelpPageFrame {
public:
    using Members = std::tuple<Controls*&...>;
    using Rows = std::array<HelpPageControl, sizeof...(Controls)>;

    static constexpr WInt firstControlId = 101;

    // The form-level table of a page class: create, close and destroy.
    template <class Page>
    static const WEventTableEntry* FormTable()
    {
        static const WEventTableEntry table[] = {
            {CreateEvent, WHandler(&Page::FormCreate), nullptr, 0},
            {CloseEvent, WHandler(&Page::FormClose), nullptr, 0},
            {DestroyEvent, WHandler(&Page::FormDestroy), nullptr, 0},
            {NullEvent, nullptr, nullptr, 0},
        };
        return table;
    }

    // The create handler's steps up to the control settings: centre, create, page font and
    // name, bind, then each control's font, colour, picture and name in member order.
    static void Build(WModelessDialog& page, const char* pageName, Members members, const Rows& rows)
    {
        page.Center();
        // A control that cannot be allocated stays null and is skipped from then on.
        std::apply(
            [](auto&... control) { ((control = new (std::nothrow) std::remove_reference_t<decltype(*control)>()), ...); },
            members);
        page.SetFont(WFont("8.MS Sans Serif"));
        page.SetName(pageName);
        ForEach(members, [&page](auto* control, std::size_t k) {
            if (control)
                control->LoadWindow(&page, firstControlId + static_cast<WInt>(k));
        });
        ForEach(members, [&rows](auto* control, std::size_t k) {
            if (control)
                Apply(*control, rows[k]);
        });
    }

    // The close handler: destroys the window. A help page is never the main window, so closing
    // one never ends the program.
    static WBool Close(WModelessDialog& page)
    {
        page.Destroy();
        return true;
    }

    static void DeleteControls(Members members)
    {
        std::apply([](auto&... control) { ((delete control, control = nullptr), ...); }, members);
    }

    static void SetTabOrder(Members members)
    {
        std::array<WWindow*, sizeof...(Controls)> windows{};
        std::size_t count = 0;
        ForEach(members, [&](auto* control, std::size_t) {
            if (control)
                windows[count++] = control;
        });
        WWindow::SetTabOrder(static_cast<WInt>(count), windows.data());
    }

private:
    template <class Visit>
    static void ForEach(Members members, Visit visit)
    {
        std::size_t k = 0;
        std::apply([&](auto*&... control) { (visit(control, k++), ...); }, members);
    }

    static void Apply(WWindow& control, const HelpPageControl& row)
    {
        if (row.font)
            control.SetFont(WFont(row.font));
        if (row.color != HelpPageControl::noColor)
            control.SetForeColor(WColor(row.color));
        if (auto* picture = dynamic_cast<WPictureBox*>(&control))
            ShowPicture(*picture, row);
        control.SetName(row.name);
    }

    static void ShowPicture(WPictureBox& picture, const HelpPageControl& row)
    {
        if (row.icon)
            picture.SetIcon(WIcon(WResourceID(row.icon)));
        if (row.bitmap)
            picture.SetBitmap(WBitmap(WResourceID(row.bitmap)));
        if (row.dataFile)
            picture.SetBitmap(WBitmap(DataFolder::FilePath(row.dataFile).c_str(), 0));
    }
};
