#include "help/__TabForm2_Base.hpp"

namespace {

const __TabForm2_Base::Frame::Rows controlRows = {{
    {"label_1", "12.MS Sans Serif"},
    {"label_2"},
    {"label_3"},
    {"label_4"},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 107},
    {"pictb_2", nullptr, HelpPageControl::noColor, 0, 105},
    {"pictb_3", nullptr, HelpPageControl::noColor, 0, 100},
    {"label_5"},
}};

} // namespace

__TabForm2_Base::__TabForm2_Base()
{
    AddEventTable(Frame::FormTable<__TabForm2_Base>(), this);
}

__TabForm2_Base::~__TabForm2_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm2_Base>(), this);
}

WBool __TabForm2_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm2"));
}

WBool __TabForm2_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm2", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm2_Base::BindEvents(WBool) {}

WBool __TabForm2_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm2_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm2_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
