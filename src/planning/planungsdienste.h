#pragma once
// The planning's share of loading a data file: the messages collection
// collects while the file is read and stops afterwards, and the
// optimisation prepares its structures once the file is loaded. Installing
// the services also registers the optimiser's placement checker.

#include "document/nachladendienste.h"

class CPlanungNachLaden : public INachLadenDienste {
public:
    void MeldungenStarten() override;
    void OptimierungVorbereiten() override;
    // The stored plans of the last run, the planning history and the list of
    // unplaced lessons go: they belong to the file before.
    void OptErgebnisseLeeren() override;
    // True when reading reported errors (the list is then shown).
    bool MeldungenBeenden() override;
    // Shows the messages of the load.
    void MeldungsFensterZeigen() override;
};

// Installs the planning's load services, the placement checker, the minute
// timetable object (the model's minute services), the diagnosis's date
// ranges and the automatic diagnosis before an optimisation; undone by
// PlanungDiensteAbmelden.
void PlanungDiensteAnmelden();
void PlanungDiensteAbmelden();
