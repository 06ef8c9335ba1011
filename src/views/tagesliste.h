#pragma once
// Day lists: the substitution masks marked as day lists (option letter D)
// printed for the calendar's current day, one after the other, without a
// dialog of the mask. The interface registers the report view the lists
// print through; CMask0::TagesListe prints one mask through the day-list
// print context (views/tagesdruck.h).

#include <functional>
#include <memory>

class CBericht;

// The report view a day list prints through (never shown as a window).
class ITagesListenAnsicht {
public:
    virtual ~ITagesListenAnsicht() = default;
    // Closes its parent frame when a preview of it ends.
    virtual void SetTemporaer() = 0;
    // The view owns the report from now on.
    virtual void SetBericht(std::unique_ptr<CBericht> bericht) = 0;
    [[nodiscard]] virtual CBericht* GetBericht() const = 0;
    // The framework's print command (the report's print-directly switch
    // skips the printer dialog).
    virtual void FilePrint() = 0;
};
// Makes the view; null when it cannot be made.
using TagesListenAnsichtFabrik = std::function<std::unique_ptr<ITagesListenAnsicht>()>;
void SetTagesListenAnsichtFabrik(TagesListenAnsichtFabrik fabrik);

// Command befehl::kTagesListen: every substitution mask marked as day list, in the views
// manager's order, until one is cancelled; message 20024 when none is
// marked. The number of masks printed.
int TagesListen();
