#pragma once

#include "help/__TabForm3_Base.hpp"

// Help page 3; everything it shows comes from its template and its generated base.
class TabForm3 : public __TabForm3_Base {
public:
    TabForm3() = default;
    ~TabForm3() override = default;
};
