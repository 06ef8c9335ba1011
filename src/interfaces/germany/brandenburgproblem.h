#pragma once
// CBrandenburgProblem: one fault that the Brandenburg statistics export
// found in the master data or the lessons. The export writes what it can
// and lists the faults in the Brandenburg diagnosis window.

#include <string>

#include "planning/diagitem.h"

class CBrandenburgProblem : public CDiagItem {
public:
    // Categories.
    static constexpr int kStammdaten = 1;
    static constexpr int kUnterricht = 2;
    // Messages.
    static constexpr int kMehrereKlassenOhneArtBez = 1;
    static constexpr int kOhneJahrgang = 2;
    static constexpr int kOhneZeitform = 3;
    static constexpr int kOhneBildungsgang = 4;
    static constexpr int kOhneAlias = 5;
    static constexpr int kUngueltigeSprache = 6;
    static constexpr int kUngueltigeArtBez = 7;
    static constexpr int kBezeichnungZuLang = 8;
    static constexpr int kBezeichnungBeiGruppe = 9;
    static constexpr int kBezeichnungFehlt = 10;

    // Category, message, the lesson (lesson faults) or the class or subject
    // (master-data faults). Equal entries agree in all four.
    CBrandenburgProblem(int kategorie, int meldung, CUnt* unt, CElement* element);

    // "Stammdaten", "Unterricht"; empty for another category.
    [[nodiscard]] std::string GetKindText() const override;
    // The message's text; empty for another number.
    [[nodiscard]] std::string GetValueText() const override;
};
