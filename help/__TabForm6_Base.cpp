#include "help/__TabForm6_Base.hpp"

namespace {

// Read from the data folder each time the page is built; a missing file leaves the box empty.
constexpr const char* pictureFile = "help_img/Prop1.BMP";

const __TabForm6_Base::Frame::Rows controlRows = {{
    {"label_1", "12.MS Sans Serif"},
    {"pictb_1", nullptr, HelpPageControl::noColor, 0, 0, pictureFile},
    {"label_4"},
    {"pictb_2", nullptr, HelpPageControl::noColor, 0, 112},
    {"pictb_3", nullptr, HelpPageControl::noColor, 0, 111},
    {"label_3"},
}};

} // namespace

__TabForm6_Base::__TabForm6_Base()
{
    AddEventTable(Frame::FormTable<__TabForm6_Base>(), this);
}

__TabForm6_Base::~__TabForm6_Base()
{
    WModelessDialog::Destroy();
    RemoveEventTable(Frame::FormTable<__TabForm6_Base>(), this);
}

WBool __TabForm6_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_TabForm6"));
}

WBool __TabForm6_Base::FormCreate(WObject*, WEventData*)
{
    Frame::Build(*this, "TabForm6", Controls(), controlRows);
    BindEvents(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __TabForm6_Base::BindEvents(WBool) {}

WBool __TabForm6_Base::FormClose(WObject*, WEventData*)
{
    return Frame::Close(*this);
}

WBool __TabForm6_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Frame::DeleteControls(Controls());
    return false;
}

void __TabForm6_Base::SetTabOrder()
{
    Frame::SetTabOrder(Controls());
}
