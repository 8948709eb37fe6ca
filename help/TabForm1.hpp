#pragma once

#include "help/__TabForm1_Base.hpp"

// Help page 1; everything it shows comes from its template and its generated base.
class TabForm1 : public __TabForm1_Base {
public:
    TabForm1() = default;
    ~TabForm1() override = default;
};
