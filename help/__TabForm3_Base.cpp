#include "help/__TabForm3_Base.hpp"

namespace {

const __TabForm3_Base::Frame::Rows controlRows = {{
    {"label_1"},
    {"label_2", "12.MS Sans Serif"},
    {"label_3"},
    {"label_4"},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 104},
    {"pictb_2", nullptr, HelpPageControl::noColor, 0, 103},
    {"pictb_3", nullptr, HelpPageControl::noColor, 0, 106},
    {"label_5"},
    {"pictb_4", nullptr, HelpPageControl::noColor, 0, 101},
    {"pictb_5", nullptr, HelpPageControl::noColor, 0, 115},
    {"label_6"},
}};

} // namespace

__TabForm3_Base::__TabForm3_Base()
{
    AddEventTable(Frame::FormTable<__TabForm3_Base>(), this);
}

__TabForm3_Base::~__TabForm3_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm3_Base>(), this);
}

WBool __TabForm3_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm3"));
}

WBool __TabForm3_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm3", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm3_Base::BindEvents(WBool) {}

WBool __TabForm3_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm3_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm3_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
