#include "app/__FormMain_Base.hpp"

#include "app/FormInfo.hpp"
#include "app/FormVal.hpp"
#include "platform/ui/WStatusBar.hpp"

namespace {

constexpr WInt mainWindowIcon = 106;
// Child, visible, docked at the bottom with a sizing grip.
constexpr WULong statusBarStyle = 0x50000103;

} // namespace

// The form's own control-level table: the form handles no control event itself.
const WEventTableEntry __FormMain_Base::_FormMain_Table[] = {
    {NullEvent, nullptr, nullptr, 0},
};

__FormMain_Base::__FormMain_Base() : frame(*this, FormFrame::FormTable<__FormMain_Base>())
{
    frame.SetMembers({
        {cb_eval, {.id = 102, .name = "cb_eval", .font = "14.MS Sans Serif.Bold", .resize = {50, 0, 0, 0}}},
        {textb_A, {.id = 103, .name = "textb_A", .font = "12.MS Serif.Bold", .resize = {0, 0, 50, 0}}},
        {creatorForm},
        {textb_B, {.id = 105, .name = "textb_B", .font = "12.MS Serif.Bold", .resize = {50, 0, 50, 0}}},
        {pictbttn_quit, {.id = 106, .name = "pictbttn_quit", .resize = {100, 0, 0, 0}}},
        {viewerForm},
        {lv_1, {.id = 108, .name = "lv_1", .resize = {0, 0, 100, 100}}},
        {pictbttn_new, {.id = 109, .name = "pictbttn_new"}},
        {helpWizard},
        {combo_ops, {.id = 111, .name = "combo_ops", .resize = {25, 0, 25, 0}}},
        {cb_show_A, {.id = 112, .name = "cb_show_A", .font = "6.Small Fonts", .resize = {50, 0, 0, 0}}},
        {cb_show_B, {.id = 113, .name = "cb_show_B", .font = "6.Small Fonts", .resize = {100, 0, 0, 0}}},
        {pictbttn_help, {.id = 114, .name = "pictbttn_help", .resize = {100, 0, 0, 0}}},
        {label_8, {.id = 115, .name = "label_8", .font = "10.MS Sans Serif.Bold", .resize = {50, 0, 0, 0}}},
        {label_9, {.id = 116, .name = "label_9"}},
        {pictbttn_del, {.id = 117, .name = "pictbttn_del"}},
        {label_1, {.id = 118, .name = "label_1"}},
        {groupb_1, {.id = 119, .name = "groupb_1", .font = "8.MS Sans Serif.Bold", .resize = {0, 0, 50, 0}}},
        {groupb_2, {.id = 120, .name = "groupb_2", .font = "8.MS Sans Serif.Bold", .resize = {50, 0, 50, 0}}},
        {label_2, {.id = 121, .name = "label_2", .resize = {50, 0, 0, 0}}},
        {groupb_3, {.id = 122, .name = "groupb_3", .font = "8.MS Sans Serif.Bold", .resize = {0, 0, 50, 0}}},
        {label_3, {.id = 123, .name = "label_3", .resize = {0, 0, 25, 0}}},
        {groupb_4, {.id = 124, .name = "groupb_4", .font = "8.MS Sans Serif.Bold", .resize = {50, 0, 50, 0}}},
        {pictbttn_swap, {.id = 125, .name = "pictbttn_swap"}},
        {label_4, {.id = 126, .name = "label_4", .font = "7.Small Fonts", .resize = {50, 0, 0, 0}}},
        {label_5, {.id = 127, .name = "label_5", .font = "7.Small Fonts", .resize = {100, 0, 0, 0}}},
        {checkbox_1, {.id = 128, .name = "checkbox_1", .resize = {50, 0, 50, 0}}},
        {label_6, {.id = 129, .name = "label_6"}},
        {label_7, {.id = 130, .name = "label_7"}},
        {pictbttn_ren, {.id = 131, .name = "pictbttn_ren"}},
        {label_10, {.id = 132, .name = "label_10"}},
        {label_11, {.id = 133, .name = "label_11", .resize = {100, 0, 0, 0}}},
        {label_12, {.id = 134, .name = "label_12", .resize = {100, 0, 0, 0}}},
        {groupb_5, {.id = 135, .name = "groupb_5", .resize = {0, 0, 100, 100}}},
        {cb_clear_A, {.id = 136, .name = "cb_clear_A", .font = "6.Small Fonts", .resize = {50, 0, 0, 0}}},
        {cb_1, {.id = 137, .name = "cb_1", .font = "6.Small Fonts", .resize = {100, 0, 0, 0}}},
        {pictbttn_shw, {.id = 138, .name = "pictbttn_shw"}},
        {label_13, {.id = 139, .name = "label_13"}},
    });
    frame.SetBindings({
        {*this, _FormMain_Table},
    });
}

__FormMain_Base::~__FormMain_Base()
{
    WModelessDialog::Destroy();
}

WBool __FormMain_Base::Open(WWindow* parent)
{
    return WModelessDialog::LoadWindow(parent, WResourceID("ID_FormMain"));
}

WBool __FormMain_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    Initialize();
    frame.CreateMembers();
    CreateStatusBar();
    SetDesignMode(false);
    frame.SetIcon(mainWindowIcon);
    SetFont(WFont("8.MS Sans Serif"), true);
    SetName("FormMain");
    frame.BindControls();
    frame.ApplySettings();
    BindEvents(true);
    const WBool result = frame.SetUp(ownSetUp, event);
    Show(true);
    return result;
}

void __FormMain_Base::CreateStatusBar()
{
    auto* statusBar = new (std::nothrow) WStatusBar;
    if (!statusBar)
        return;
    statusBar->Create(this, PixelRect(), WString(), statusBarStyle, 0, 0);
    SetStatusBar(statusBar);
}

void __FormMain_Base::BindEvents(WBool connect)
{
    frame.BindEvents(connect);
}

WBool __FormMain_Base::FormClose(WObject*, WEventData*)
{
    return frame.Close();
}

WBool __FormMain_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Shutdown();
    DetachMenu();
    frame.DeleteMembers();
    return false;
}
