#include "help/__TabForm7_Base.hpp"

namespace {

const __TabForm7_Base::Frame::Rows controlRows = {{
    {"label_1", "12.MS Sans Serif"},
    {"label_7"},
    {"pictb_3", nullptr, HelpPageControl::noColor, 0, 110},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 116},
    {"label_2"},
    {"label_3"},
    {"label_4", "8.MS Sans Serif.Italic"},
    {"label_5", "8.MS Sans Serif.Bold", WColor::Blue},
    {"label_6"},
    {"label_8"},
    {"label_9"},
    {"label_10"},
}};

} // namespace

__TabForm7_Base::__TabForm7_Base()
{
    AddEventTable(Frame::FormTable<__TabForm7_Base>(), this);
}

__TabForm7_Base::~__TabForm7_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm7_Base>(), this);
}

WBool __TabForm7_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm7"));
}

WBool __TabForm7_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm7", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm7_Base::BindEvents(WBool) {}

WBool __TabForm7_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm7_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm7_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
