#include "values/anrechnungen.h"

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"

namespace {

// Fields of "Ca" after the tag.
enum CaFeld : int { kCaNummer = 1, kCaUntNr, kCaWert, kCaGrund, kCaLehrer, kCaVon, kCaBis };

}  // namespace

std::vector<CAnrechnung*> CollectAnrechnungen(const CLe* lehrer, const CAnrechnungsGrund* grund)
{
    std::vector<CAnrechnung*> ergebnis;
    const CElListe* liste = TheDaten().GetListe('C');
    if (liste == nullptr) return ergebnis;
    for (const auto& element : liste->Elemente()) {
        auto* anrechnung = dynamic_cast<CAnrechnung*>(element.get());
        if (anrechnung == nullptr || anrechnung->IsGeloescht() || anrechnung->m_strName == ".") continue;
        if (lehrer != nullptr && anrechnung->m_pLe != lehrer) continue;
        if (grund != nullptr && anrechnung->m_pGrund != grund) continue;
        ergebnis.push_back(anrechnung);
    }
    return ergebnis;
}

CAnrechnung* FindAnrechnung(int nummer)
{
    if (nummer <= 0) return nullptr;
    const CElListe* liste = TheDaten().GetListe('C');
    if (liste == nullptr) return nullptr;
    for (const auto& element : liste->Elemente()) {
        auto* anrechnung = dynamic_cast<CAnrechnung*>(element.get());
        if (anrechnung != nullptr && !anrechnung->IsGeloescht() && anrechnung->m_nNummer == nummer) return anrechnung;
    }
    return nullptr;
}

void WriteAnrechnungSatz(const CAnrechnung& anrechnung, CAsciZeilen& zeilen)
{
    const int ca = zeilen.AddLine("Ca", 0);
    int spalte = zeilen.PutFeld(ca, 2, kPutLeer);
    spalte = zeilen.PutFeld(ca, spalte, kPutZahl, {}, anrechnung.m_nNummer);
    spalte = zeilen.PutFeld(ca, spalte, kPutZahl, {}, anrechnung.m_nUntNr);
    spalte = zeilen.PutFeld(ca, spalte, kPutZahl, {}, anrechnung.m_nWert);
    spalte = zeilen.PutFeld(ca, spalte, kPutText, ElementName(anrechnung.m_pGrund));
    spalte = zeilen.PutFeld(ca, spalte, kPutText, ElementName(anrechnung.m_pLe));
    spalte = zeilen.PutFeld(ca, spalte, kPutDatum, {}, anrechnung.m_Von.GetTag());
    zeilen.PutFeld(ca, spalte, kPutDatum, {}, anrechnung.m_Bis.GetTag());
}

void ReadAnrechnungSatz(CAnrechnung& anrechnung, std::string_view line)
{
    const CFeldZeile felder(line);
    anrechnung.m_nNummer = felder.IntFeld(kCaNummer);
    anrechnung.m_nUntNr = felder.IntFeld(kCaUntNr);
    anrechnung.m_nWert = felder.IntFeld(kCaWert);
    CDaten& daten = TheDaten();
    anrechnung.m_pGrund =
        dynamic_cast<CAnrechnungsGrund*>(daten.FindElement(felder.Feld(kCaGrund), "E", CDaten::kFindExakt));
    anrechnung.m_pLe = dynamic_cast<CLe*>(daten.FindElement(felder.Feld(kCaLehrer), "L", CDaten::kFindExakt));
    felder.DatumFeld(kCaVon, anrechnung.m_Von);
    felder.DatumFeld(kCaBis, anrechnung.m_Bis);
}
