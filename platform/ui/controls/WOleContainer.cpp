/*
 * Keeps one count of live containers, moved only by construction and destruction; Initialize turns
 * design mode back on, so a SetDesignMode(false) must come after it.
 */
#include "platform/ui/controls/WOleContainer.hpp"

namespace {

WInt users = 0;

} // namespace

WOleContainer::WOleContainer()
{
    ++users;
}

WOleContainer::~WOleContainer()
{
    --users;
}

WInt WOleContainer::ServiceUsers()
{
    return users;
}

WBool WOleContainer::Initialize(const WString&)
{
    _initialized = true;
    _designMode = true;
    return true;
}

void WOleContainer::SetDesignMode(WBool designMode)
{
    _designMode = designMode;
}

void WOleContainer::Shutdown()
{
    _initialized = false;
}
