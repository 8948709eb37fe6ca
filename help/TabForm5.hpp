#pragma once

#include "help/__TabForm5_Base.hpp"

// Help page 5; everything it shows comes from its template and its generated base.
class TabForm5 : public __TabForm5_Base {
public:
    TabForm5() = default;
    ~TabForm5() override = default;
};
