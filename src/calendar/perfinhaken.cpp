#include "calendar/perfinhaken.h"

#include <utility>

#include "base/programm.h"
#include "planning/diagitem.h"

namespace {

struct CPerFinDiagHaken {
    using Typ = PerFinDiagOeffner;
};
struct CPerFinEinstellungenHaken {
    using Typ = PerFinEinstellungenDlg;
};
struct CPerFinAnsichtHaken {
    using Typ = PerFinAnsichtFn;
};

}  // namespace

void SetPerFinDiagOeffner(PerFinDiagOeffner oeffner) { TheDienste().Wert<CPerFinDiagHaken>() = std::move(oeffner); }

void PerFinDiagOeffnen(std::unique_ptr<CDiagItemList>& liste)
{
    if (const PerFinDiagOeffner& oeffner = TheDienste().Wert<CPerFinDiagHaken>()) oeffner(liste);
}

void SetPerFinEinstellungenDlg(PerFinEinstellungenDlg dialog)
{
    TheDienste().Wert<CPerFinEinstellungenHaken>() = std::move(dialog);
}

bool PerFinEinstellungenZeigen(CFensterPerFin& fenster)
{
    const PerFinEinstellungenDlg& dialog = TheDienste().Wert<CPerFinEinstellungenHaken>();
    return !dialog || dialog(fenster);
}

void SetPerFinAnsicht(PerFinAnsichtFn ansicht) { TheDienste().Wert<CPerFinAnsichtHaken>() = std::move(ansicht); }

void PerFinAnsichtAktualisieren(CFensterPerFin& fenster)
{
    if (const PerFinAnsichtFn& ansicht = TheDienste().Wert<CPerFinAnsichtHaken>()) ansicht(fenster);
}

namespace {

struct CPerFinRahmenHaken {
    using Typ = CPerFinRahmenDienste;
};

}  // namespace

void SetPerFinRahmenDienste(CPerFinRahmenDienste dienste) { TheDienste().Wert<CPerFinRahmenHaken>() = std::move(dienste); }

const CPerFinRahmenDienste& PerFinRahmen() { return TheDienste().Wert<CPerFinRahmenHaken>(); }
