#pragma once

// The events an object can raise. NullEvent ends a handler table.
enum WEventID : int {
    NullEvent = 0,
    StartEvent,
    RunEvent,
    EndEvent,
    CreateEvent,
    QueryCloseEvent,
    CloseEvent,
    DestroyEvent,
    ClickEvent,
    ChangeEvent,
    DragDropEvent,
    AfterProcessingEvent,
    BackEvent,
    NextEvent,
    FinishEvent,
    HelpEvent,
    CancelEvent,
    PageSelectEvent,
    PageUnselectEvent,
    EndLabelEditEvent,
};
