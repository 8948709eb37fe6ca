/*
 * Makes members of FormMain reachable from tests and gathers its controls, picture buttons and
 * popup entries into containers that a test can loop over. The struct adds no data of its own: the
 * methods read FormMain's pointers at the moment of the call, so their results describe the form
 * as it stands then. Names without a using line, such as label_9 or newMenu, can still be read
 * here because the struct derives from FormMain, and tests get at them through the containers.
 */
#pragma once

#include "app/FormMain.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The main window with its members in reach.
struct MainWindowProbe : FormMain {
    using FormMain::cb_1;
    using FormMain::cb_clear_A;
    using FormMain::cb_eval;
    using FormMain::cb_show_A;
    using FormMain::cb_show_B;
    using FormMain::checkbox_1;
    using FormMain::combo_ops;
    using FormMain::firstSlot;
    using FormMain::groupb_1;
    using FormMain::groupb_2;
    using FormMain::groupb_3;
    using FormMain::groupb_4;
    using FormMain::itemLargeIcons;
    using FormMain::itemList;
    using FormMain::itemReport;
    using FormMain::itemSmallIcons;
    using FormMain::label_10;
    using FormMain::label_11;
    using FormMain::label_12;
    using FormMain::label_6;
    using FormMain::label_7;
    using FormMain::label_8;
    using FormMain::lv_1;
    using FormMain::pictbttn_del;
    using FormMain::pictbttn_help;
    using FormMain::pictbttn_new;
    using FormMain::pictbttn_quit;
    using FormMain::pictbttn_ren;
    using FormMain::pictbttn_shw;
    using FormMain::pictbttn_swap;
    using FormMain::popup_1;
    using FormMain::secondSlot;
    using FormMain::statusBar;
    using FormMain::textb_A;
    using FormMain::textb_B;

    // Pairs each member's name with its pointer, so a failing check can say which control it
    // concerns. The map sorts by name, not in the order written here: label_10 comes before
    // label_2. A key entered twice would silently keep its first pointer.
    std::map<std::string, WControl*> Controls()
    {
        return {{"cb_eval", cb_eval},
                {"textb_A", textb_A},
                {"textb_B", textb_B},
                {"pictbttn_quit", pictbttn_quit},
                {"lv_1", lv_1},
                {"pictbttn_new", pictbttn_new},
                {"combo_ops", combo_ops},
                {"cb_show_A", cb_show_A},
                {"cb_show_B", cb_show_B},
                {"pictbttn_help", pictbttn_help},
                {"label_8", label_8},
                {"label_9", label_9},
                {"pictbttn_del", pictbttn_del},
                {"label_1", label_1},
                {"groupb_1", groupb_1},
                {"groupb_2", groupb_2},
                {"label_2", label_2},
                {"groupb_3", groupb_3},
                {"label_3", label_3},
                {"groupb_4", groupb_4},
                {"pictbttn_swap", pictbttn_swap},
                {"label_4", label_4},
                {"label_5", label_5},
                {"checkbox_1", checkbox_1},
                {"label_6", label_6},
                {"label_7", label_7},
                {"pictbttn_ren", pictbttn_ren},
                {"label_10", label_10},
                {"label_11", label_11},
                {"label_12", label_12},
                {"groupb_5", groupb_5},
                {"cb_clear_A", cb_clear_A},
                {"cb_1", cb_1},
                {"pictbttn_shw", pictbttn_shw},
                {"label_13", label_13}};
    }
    // The same seven pointers are also in Controls(), but here they keep the type WPictureButton,
    // so no cast is needed.
    std::vector<WPictureButton*> PictureButtons()
    {
        return {pictbttn_quit, pictbttn_new, pictbttn_help, pictbttn_del, pictbttn_swap, pictbttn_ren, pictbttn_shw};
    }
    // The popup's members in member order, with their command ids (0 for a sub-menu).
    std::vector<std::pair<WEventGenerator*, WInt>> PopupMembers()
    {
        // The ids are written out because they have gaps: itemRandomMatrix has 10003 and
        // itemSmallIcons, after viewMenu, has 10006. An id therefore can't be worked out from a
        // position in the list.
        return {{newMenu, 0},
                {itemZeroMatrix, 10001},
                {itemIdentityMatrix, 10002},
                {itemRandomMatrix, 10003},
                {viewMenu, 0},
                {itemSmallIcons, 10006},
                {itemLargeIcons, 10007},
                {itemList, 10008},
                {itemReport, 10009},
                {selectMenu, 0},
                {itemSelectAll, 10012},
                {itemSelectNone, 10013},
                {itemSelectInvert, 10014},
                {operatorsMenu, 0},
                {itemAddition, 10017},
                {itemSubtract, 10018},
                {itemMultiply, 10019},
                {itemDivide, 10020},
                {itemTranspose, 10021},
                {itemInvert, 10022},
                {itemClear, 10024},
                {itemRename, 10025},
                {itemDelete, 10026},
                {itemProperties, 10028}};
    }
    // Takes the ids that PopupMembers() lists. popup_1 is dereferenced without a check, so it must
    // be set before the call.
    WMenuItem* Item(WInt commandId) { return popup_1->FindItem(WResourceID(commandId), true); }
};
