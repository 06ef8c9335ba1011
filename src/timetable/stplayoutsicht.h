#pragma once
// What a timetable layout asks of the window it stands in while its popup
// commands and element or date moves run. A layout without a window (a
// printout, a test) has none; every operation's default does nothing.

class CUnt;

class IStpLayoutSicht {
public:
    virtual ~IStpLayoutSicht() = default;

    // The view is drawn again (erasing the background or not).
    virtual void Invalidate(bool loeschen) { (void)loeschen; }
    // The frame form shows the layout's element and date again.
    virtual void RahmenFormAktualisieren() {}
    // The view fits the layout to its client area again.
    virtual void Einpassen() {}
    // The view selects its selected cell again.
    virtual void AuswahlErneuern() {}
    // The magnifier shows the selected cell's contents again.
    virtual void LupeAktualisieren() {}
    // The format takes the window's place, size and selection.
    virtual void FensterZustandUebernehmen() {}
    // The format-settings window opens for the layout's format.
    virtual void EinstellungenOeffnen() {}
    // The lesson's elements at the slot become the program's current
    // elements (the view's selection does the same); true when one changed.
    virtual bool AktAusUnterricht(CUnt* unt, int stunde, int option)
    {
        (void)unt, (void)stunde, (void)option;
        return false;
    }
    // Whether the window is maximised.
    [[nodiscard]] virtual bool IstMaximiert() const { return false; }
};
