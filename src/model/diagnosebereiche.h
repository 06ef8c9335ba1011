#pragma once
// What the school-year code asks of the planning diagnosis: its diagnosis
// week and its working range follow a new school year and a recount of the
// calendar. The planning registers its diagnosis here; while none is
// registered nothing happens.

class IDiagnoseBereiche {
public:
    virtual ~IDiagnoseBereiche() = default;
    // The ranges take the default dates of the new school year.
    virtual void SchuljahrGewechselt() = 0;
    // The ranges are recounted over the new calendar.
    virtual void KalenderNeuGezaehlt() = 0;
};

// Registers the diagnosis (null removes it); returns the one before.
IDiagnoseBereiche* SetDiagnoseBereiche(IDiagnoseBereiche* bereiche);
[[nodiscard]] IDiagnoseBereiche* GetDiagnoseBereiche();
