#include "help/__TabForm1_Base.hpp"

namespace {

const __TabForm1_Base::Frame::Rows controlRows = {{
    {"label_1", "14.MS Sans Serif"},
    {"label_2", "12.MS Sans Serif"},
    {"pictb_2", nullptr, HelpPageControl::noColor, 103},
    {"label_3"},
    {"label_4"},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 114},
}};

} // namespace

__TabForm1_Base::__TabForm1_Base()
{
    AddEventTable(Frame::FormTable<__TabForm1_Base>(), this);
}

__TabForm1_Base::~__TabForm1_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm1_Base>(), this);
}

WBool __TabForm1_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm1"));
}

WBool __TabForm1_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm1", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm1_Base::BindEvents(WBool) {}

WBool __TabForm1_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm1_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm1_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
