#pragma once
// The running log of the automatic optimisation: ListDialogAddLine adds a
// line to the log window of the optimisation that runs. The window lives in
// a higher layer and registers itself here while it exists; without one a
// line goes nowhere.

#include <string_view>

class IListDialog {
public:
    virtual ~IListDialog() = default;
    // Adds the line (flags as ListDialogAddLine).
    virtual void AddLine(std::string_view text, int flags) = 0;
};

// Registers the log window (null: none); returns the one registered before.
IListDialog* SetListDialog(IListDialog* dialog);
// Adds the line to the registered log window; nothing without one.
void ListDialogAddLine(std::string_view text, int flags = 0);
