#pragma once

#include "platform/core/WObject.hpp"
#include "platform/core/WString.hpp"

#include <map>

// The objects a form has registered by name, so that code holding only the form can reach them.
class WNamedObjects {
public:
    // Registers object under name, in place of an object registered under it before.
    void Add(const WString& name, WObject* object);
    // False when nothing is registered under name.
    bool Remove(const WString& name);
    // Null when nothing is registered under name.
    WObject* Find(const WString& name) const;

private:
    std::map<WString, WObject*> objects;
};
