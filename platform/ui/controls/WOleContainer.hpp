#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/WTypes.hpp"

// The part of a form that hosts embedded controls. Constructing the first container starts the
// embedding services and destroying the last one stops them; the services here are the
// platform's own, so starting them is bookkeeping.
class WOleContainer {
public:
    WOleContainer();
    virtual ~WOleContainer();
    WOleContainer(const WOleContainer&) = delete;
    WOleContainer& operator=(const WOleContainer&) = delete;

    WBool Initialize(const WString& name = WString());
    void SetDesignMode(WBool designMode);
    WBool GetDesignMode() const { return _designMode; }
    void Shutdown();
    WBool IsInitialized() const { return _initialized; }

    // How many containers exist, so whether the services run.
    static WInt ServiceUsers();

private:
    WBool _initialized = false;
    WBool _designMode = true;
};
