#include "help/__TabForm4_Base.hpp"

namespace {

const __TabForm4_Base::Frame::Rows controlRows = {{
    {"label_1", "12.MS Sans Serif"},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 109},
    {"label_2"},
    {"pictb_2", nullptr, HelpPageControl::noColor, 0, 102},
    {"label_3"},
    {"pictb_3", nullptr, HelpPageControl::noColor, 0, 108},
    {"label_4"},
    {"label_5"},
    {"pictb_4", nullptr, HelpPageControl::noColor, 0, 117},
}};

} // namespace

__TabForm4_Base::__TabForm4_Base()
{
    AddEventTable(Frame::FormTable<__TabForm4_Base>(), this);
}

__TabForm4_Base::~__TabForm4_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm4_Base>(), this);
}

WBool __TabForm4_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm4"));
}

WBool __TabForm4_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm4", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm4_Base::BindEvents(WBool) {}

WBool __TabForm4_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm4_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm4_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
