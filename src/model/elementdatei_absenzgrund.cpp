// An absence reason's data-file records: its main record (the reason stays
// the element being read) and, unless it is deleted, the element's records.

#include <memory>

#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/lesezustand.h"

namespace {

// Another reason of the list, not deleted, holds the short name.
bool AndererGrundMitNamen(const CElListe& liste, const CAbsenzGrund& grund)
{
    for (const auto& element : liste.Elemente()) {
        if (element.get() != &grund && !element->IsGeloescht() && element->m_strName == grund.m_strName) return true;
    }
    return false;
}

}  // namespace

void ReadAbsenzGrundRecord(CAbsenzGrund& grund, std::string_view line)
{
    TheLeseZustand().m_pElement = &grund;
    ReadElRecord(grund, line);
}

void WriteAbsenzGrundRecords(const CAbsenzGrund& grund, CAsciZeilen& zeilen)
{
    if (grund.IsGeloescht()) return;
    WriteElRecords(grund, zeilen);
}

std::unique_ptr<CAbsenzGrund> AbsenzGrundFromRecord(std::string_view line, bool laden)
{
    auto grund = std::make_unique<CAbsenzGrund>();
    CElListe* liste = TheDaten().GetListe('W');
    TheLeseZustand().m_pListe = liste;
    ReadAbsenzGrundRecord(*grund, line);
    const int schulart = TheDaten().GetSchulart();
    if ((schulart == 1 || schulart == 3) && !laden && liste != nullptr && AndererGrundMitNamen(*liste, *grund)) {
        grund->SetGeloescht(true);
    }
    return grund;
}
