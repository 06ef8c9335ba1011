#pragma once
// Day lists: the substitution masks marked as day lists (option letter D)
// printed for the calendar's current day, one after the other, without a
// dialog of the mask. The interface registers the report view the lists
// print through; CMask0::TagesListe prints one mask.

#include <functional>
#include <memory>

class CBericht;
class CMask0;
class CMaskListe;
class CMaskeVtr;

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

// The day-list print context: the mask report list being printed, null
// outside a day list.
struct CTagesListenKontext {
    CMaskListe* pListe = nullptr;
};
CTagesListenKontext& TheTagesListenKontext();

// The preparation of one day list: a print-only substitution mask of the
// definition (its kind letter, the calendar's current day as its span),
// the views manager's element selection emptied and set to that kind, and
// a new mask report list (copies of the definition's layout and font),
// which becomes the context's list.
struct CTagesListenDruck {
    std::unique_ptr<CMaskeVtr> maske;
    std::unique_ptr<CMaskListe> liste;
};
[[nodiscard]] CTagesListenDruck TagesListeVorbereiten(CMask0& maske0);

// Command 30170: every substitution mask marked as day list, in the views
// manager's order, until one is cancelled; message 20024 when none is
// marked. The number of masks printed.
int TagesListen();
