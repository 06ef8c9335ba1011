#pragma once
// What the minute timetable's set-up asks of the interface: the dialog of
// the switch "Minuten-Stundenplan" with its two buttons to the time grid
// and to the conversion. The interface registers itself; without it the
// command changes nothing (the dialog counts as cancelled).

class IMinutStpDialoge {
public:
    virtual ~IMinutStpDialoge() = default;
    // Shows the switch dialog with its check box at `minutenModus`; true on
    // OK, and `minutenModus` then holds the check box.
    virtual bool MinutenStundenplan(bool& minutenModus) = 0;
};

// Registers the dialogs (null: none); returns the ones registered before.
IMinutStpDialoge* SetMinutStpDialoge(IMinutStpDialoge* dialoge);
[[nodiscard]] IMinutStpDialoge* GetMinutStpDialoge();
