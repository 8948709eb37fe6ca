/*
 * Maps names to bare pointers that it does not own: Remove drops the entry and leaves the object
 * alone.
 */
#include "platform/core/forms/WNamedObjects.hpp"

void WNamedObjects::Add(const WString& name, WObject* object)
{
    objects[name] = object;
}

bool WNamedObjects::Remove(const WString& name)
{
    return objects.erase(name) > 0;
}

WObject* WNamedObjects::Find(const WString& name) const
{
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}
