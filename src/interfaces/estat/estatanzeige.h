#pragma once
// IEStatLadeAnzeige: what a load of the E-Stat value tables shows on the
// interface thread (the wait window while the background load runs, the
// hourglass, the progress window of the readers) and the Ctrl key it asks
// for. The interface layer registers one; without it (batch runs, tests)
// nothing is shown and Ctrl counts as released.

#include <string_view>

class IEStatLadeAnzeige {
public:
    virtual ~IEStatLadeAnzeige() = default;

    // The wait window with its text, shown until WartenEnde.
    virtual void WartenZeigen(std::string_view /*text*/) {}
    virtual void WartenEnde() {}
    // The hourglass pointer for the rest of a load.
    virtual void SanduhrZeigen() {}
    virtual void SanduhrEnde() {}
    // The progress window without Cancel: opened once per load, its range
    // and text set by each reader, advanced once per row.
    virtual void FortschrittOeffnen() {}
    virtual void FortschrittBereich(int /*zeilen*/, std::string_view /*text*/) {}
    virtual void FortschrittSchritt() {}
    virtual void FortschrittSchliessen() {}
    // The Ctrl key is held down now.
    [[nodiscard]] virtual bool IsStrgGehalten() const { return false; }
};

// The registered display; null when none.
IEStatLadeAnzeige* GetEStatLadeAnzeige();
// Registers it (null: none); returns the one before.
IEStatLadeAnzeige* SetEStatLadeAnzeige(IEStatLadeAnzeige* anzeige);
