#pragma once

// Shows the busy pointer over the program's windows while it lives.
class WBusyCursor {
public:
    WBusyCursor();
    ~WBusyCursor();
    WBusyCursor(const WBusyCursor&) = delete;
    WBusyCursor& operator=(const WBusyCursor&) = delete;
};
