#pragma once

#include "app/__FormVal_Base.hpp"
#include "engine/Korvane.hpp"
#include "platform/core/WString.hpp"

// The matrix viewer/editor: shows one matrix in the spreadsheet with its name and comment, lets
// the user change them and the number formats of the selected cells, and hands back the edited
// values after OK or what came in after Cancel, Esc or the close box.
class FormVal : public __FormVal_Base {
public:
    ~FormVal() override;

    // Runs the viewer/editor modally over parent on the three values and hands them back; true
    // when it ended with OK.
    WBool Edit(WWindow* parent, WString& name, Korvane& matrix, WString& comment);

    WBool FormSetUp(WObject* source, WEventData* event);
    WBool OKClick(WObject* source, WEventData* event);
    WBool CancelClick(WObject* source, WEventData* event);
    WBool MenuGeneralClick(WObject* source, WEventData* event);
    WBool MenuFixed2Click(WObject* source, WEventData* event);
    WBool MenuScientificClick(WObject* source, WEventData* event);
    WBool MenuFixed4Click(WObject* source, WEventData* event);

private:
    WBool SheetTakesMatrixSize();
    static WBool SameCount(WLong sheetCount, WUInt matrixCount);
    static WString SheetCannotHold(WUInt rows, WUInt cols);
    // The viewer's own message when it cannot hold the matrix.
    void Tell(const WString& text);
    WBool ReadMatrixFromSheet();
    void RebuildFromSheet(WLong rows, WLong cols);
    template <typename Visit>
    void ForEachElement(Visit visit);

    WString name;
    Korvane matrix;
    WString comment;
    // The caller's matrix while Edit runs.
    Korvane* handedIn = nullptr;
};
