#pragma once

#include "help/__TabForm4_Base.hpp"

// Help page 4; everything it shows comes from its template and its generated base.
class TabForm4 : public __TabForm4_Base {
public:
    TabForm4() = default;
    ~TabForm4() override = default;
};
