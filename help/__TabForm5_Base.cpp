#include "help/__TabForm5_Base.hpp"

namespace {

const __TabForm5_Base::Frame::Rows controlRows = {{
    {"label_1", "12.MS Sans Serif"},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 113},
    {"label_2"},
    {"label_4"},
    {"label_5"},
}};

} // namespace

__TabForm5_Base::__TabForm5_Base()
{
    AddEventTable(Frame::FormTable<__TabForm5_Base>(), this);
}

__TabForm5_Base::~__TabForm5_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm5_Base>(), this);
}

WBool __TabForm5_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm5"));
}

WBool __TabForm5_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm5", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm5_Base::BindEvents(WBool) {}

WBool __TabForm5_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm5_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm5_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
