#pragma once

// A control bound to a field of a record: its form moves the field's value into the control
// and the control's value back into the field.
class WDataTransfer {
public:
    virtual void DataToControl() = 0;
    virtual void ControlToData() = 0;

protected:
    ~WDataTransfer() = default;
};
