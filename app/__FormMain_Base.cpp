#include "app/__FormMain_Base.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormInfo.hpp"
#include "app/FormVal.hpp"
#include "app/FormMain.hpp"
#include "platform/ui/WStatusBar.hpp"

#include <new>
#include <type_traits>

namespace {

constexpr WInt mainWindowIcon = 106;
// Child, visible, docked at the bottom with a sizing grip.
constexpr WULong statusBarStyle = 0x50000103;

template <class T>
void Allocate(T*& member)
{
    member = new (std::nothrow) T;
}

// The sub-forms among the owned objects have no template control of their own.
template <class T>
constexpr bool isControl = std::is_base_of_v<WControl, T>;

} // namespace

const WEventTableEntry __FormMain_Base::_FormMain_FormTable[] = {
    {CreateEvent, WHandler(&__FormMain_Base::FormCreate), nullptr, 0},
    {CloseEvent, WHandler(&__FormMain_Base::FormClose), nullptr, 0},
    {DestroyEvent, WHandler(&__FormMain_Base::FormDestroy), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// The form's own control-level table: the form handles no control event itself.
const WEventTableEntry __FormMain_Base::_FormMain_Table[] = {
    {NullEvent, nullptr, nullptr, 0},
};

template <class Visit>
void __FormMain_Base::ForEachObject(Visit visit)
{
    visit(cb_eval, Layout{102, "cb_eval", "14.MS Sans Serif.Bold", 50, 0, 0, 0});
    visit(textb_A, Layout{103, "textb_A", "12.MS Serif.Bold", 0, 0, 50, 0});
    visit(creatorForm, Layout{0, "creatorForm", nullptr, 0, 0, 0, 0});
    visit(textb_B, Layout{105, "textb_B", "12.MS Serif.Bold", 50, 0, 50, 0});
    visit(pictbttn_quit, Layout{106, "pictbttn_quit", nullptr, 100, 0, 0, 0});
    visit(viewerForm, Layout{0, "viewerForm", nullptr, 0, 0, 0, 0});
    visit(lv_1, Layout{108, "lv_1", nullptr, 0, 0, 100, 100});
    visit(pictbttn_new, Layout{109, "pictbttn_new", nullptr, 0, 0, 0, 0});
    visit(helpWizard, Layout{0, "helpWizard", nullptr, 0, 0, 0, 0});
    visit(combo_ops, Layout{111, "combo_ops", nullptr, 25, 0, 25, 0});
    visit(cb_show_A, Layout{112, "cb_show_A", "6.Small Fonts", 50, 0, 0, 0});
    visit(cb_show_B, Layout{113, "cb_show_B", "6.Small Fonts", 100, 0, 0, 0});
    visit(pictbttn_help, Layout{114, "pictbttn_help", nullptr, 100, 0, 0, 0});
    visit(label_8, Layout{115, "label_8", "10.MS Sans Serif.Bold", 50, 0, 0, 0});
    visit(label_9, Layout{116, "label_9", nullptr, 0, 0, 0, 0});
    visit(pictbttn_del, Layout{117, "pictbttn_del", nullptr, 0, 0, 0, 0});
    visit(label_1, Layout{118, "label_1", nullptr, 0, 0, 0, 0});
    visit(groupb_1, Layout{119, "groupb_1", "8.MS Sans Serif.Bold", 0, 0, 50, 0});
    visit(groupb_2, Layout{120, "groupb_2", "8.MS Sans Serif.Bold", 50, 0, 50, 0});
    visit(label_2, Layout{121, "label_2", nullptr, 50, 0, 0, 0});
    visit(groupb_3, Layout{122, "groupb_3", "8.MS Sans Serif.Bold", 0, 0, 50, 0});
    visit(label_3, Layout{123, "label_3", nullptr, 0, 0, 25, 0});
    visit(groupb_4, Layout{124, "groupb_4", "8.MS Sans Serif.Bold", 50, 0, 50, 0});
    visit(pictbttn_swap, Layout{125, "pictbttn_swap", nullptr, 0, 0, 0, 0});
    visit(label_4, Layout{126, "label_4", "7.Small Fonts", 50, 0, 0, 0});
    visit(label_5, Layout{127, "label_5", "7.Small Fonts", 100, 0, 0, 0});
    visit(checkbox_1, Layout{128, "checkbox_1", nullptr, 50, 0, 50, 0});
    visit(label_6, Layout{129, "label_6", nullptr, 0, 0, 0, 0});
    visit(label_7, Layout{130, "label_7", nullptr, 0, 0, 0, 0});
    visit(pictbttn_ren, Layout{131, "pictbttn_ren", nullptr, 0, 0, 0, 0});
    visit(label_10, Layout{132, "label_10", nullptr, 0, 0, 0, 0});
    visit(label_11, Layout{133, "label_11", nullptr, 100, 0, 0, 0});
    visit(label_12, Layout{134, "label_12", nullptr, 100, 0, 0, 0});
    visit(groupb_5, Layout{135, "groupb_5", nullptr, 0, 0, 100, 100});
    visit(cb_clear_A, Layout{136, "cb_clear_A", "6.Small Fonts", 50, 0, 0, 0});
    visit(cb_1, Layout{137, "cb_1", "6.Small Fonts", 100, 0, 0, 0});
    visit(pictbttn_shw, Layout{138, "pictbttn_shw", nullptr, 0, 0, 0, 0});
    visit(label_13, Layout{139, "label_13", nullptr, 0, 0, 0, 0});
}

__FormMain_Base::__FormMain_Base()
{
    ForEachObject([](auto*& member, const Layout&) { member = nullptr; });
    AddEventTable(_FormMain_FormTable, this);
}

__FormMain_Base::~__FormMain_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(_FormMain_FormTable, this);
}

WBool __FormMain_Base::Open(WWindow* parent)
{
    return WModelessDialog::LoadWindow(parent, WResourceID("ID_FormMain"));
}

WBool __FormMain_Base::CreateObjects()
{
    WBool all = true;
    ForEachObject([&all](auto*& member, const Layout&) {
        Allocate(member);
        all = all && member;
    });
    return all;
}

void __FormMain_Base::SetUpControls()
{
    ForEachObject([](auto*& member, const Layout& layout) {
        if constexpr (isControl<std::remove_reference_t<decltype(*member)>>) {
            if (layout.font)
                member->SetFont(WFont(layout.font), true);
            if (layout.xMove || layout.yMove || layout.widthGrow || layout.heightGrow)
                member->SetResizeFactors(layout.xMove, layout.yMove, layout.widthGrow, layout.heightGrow);
            member->SetName(layout.name);
        }
    });
}

void __FormMain_Base::DeleteObjects()
{
    ForEachObject([](auto*& member, const Layout&) {
        delete member;
        member = nullptr;
    });
}

WBool __FormMain_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    Initialize();
    // Without every object the window cannot work: it is not created.
    if (!CreateObjects()) {
        Destroy();
        return false;
    }
    auto* statusBar = new WStatusBar;
    statusBar->Create(this, PixelRect(), WString(), statusBarStyle, 0, 0);
    SetStatusBar(statusBar);
    SetDesignMode(false);
    SetIcon(mainForm == this, WResourceID(mainWindowIcon));
    SetFont(WFont("8.MS Sans Serif"), true);
    SetName("FormMain");
    ForEachObject([this](auto*& member, const Layout& layout) {
        if constexpr (isControl<std::remove_reference_t<decltype(*member)>>)
            member->LoadWindow(this, WResourceID(layout.id));
    });
    SetUpControls();
    BindEvents(true);
    const WBool result = static_cast<FormMain*>(this)->FormSetUp(this, event);
    Show(true);
    return result;
}

void __FormMain_Base::BindEvents(WBool connect)
{
    struct Connection {
        WEventGenerator* source;
        const WEventTableEntry* table;
    };
    const Connection connections[] = {
        {this, _FormMain_Table},
    };
    for (const Connection& connection : connections)
        if (connect)
            connection.source->AddEventTable(connection.table, this);
        else
            connection.source->RemoveEventTable(connection.table, this);
}

WBool __FormMain_Base::FormClose(WObject*, WEventData*)
{
    if (Destroy() && mainForm == this)
        WApplication::GetApplication()->Quit(0);
    return true;
}

WBool __FormMain_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Shutdown();
    DetachMenu();
    DeleteObjects();
    return false;
}
