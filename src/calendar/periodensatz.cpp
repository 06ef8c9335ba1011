#include "calendar/periodensatz.h"

#include <memory>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/aktuelleperiode.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace {

// The head of the record ends with the comma in column 14.
constexpr int kErstesKomma = 13;

enum Feld : int { kName = 1, kLangName, kVon, kBis, kMutter, kBuchstaben };

std::string Buchstaben(const CPeriode& periode, bool aktiv)
{
    std::string text;
    if (aktiv) text += 'A';
    if ((periode.m_nFlags & CPeriode::kFixiert) != 0) text += 'F';
    if ((periode.m_nFlags & CPeriode::kGeaendert) != 0) text += 'G';
    return text;
}

}  // namespace

void WritePeriodeRecord(const CPeriode& periode, bool aktiv, CAsciZeilen& zeilen)
{
    if (periode.IsGeloescht()) return;
    const int zeile = zeilen.AddLine("0P", kErstesKomma);
    int spalte = zeilen.PutFeld(zeile, kErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, periode.m_strName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, periode.m_strLangName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, periode.m_Von.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, periode.m_Bis.GetTag());
    const std::string mutter = periode.m_pMutter != nullptr ? periode.m_pMutter->m_strName : std::string();
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, mutter);
    zeilen.PutFeld(zeile, spalte, kPutText, Buchstaben(periode, aktiv));
}

CPeriode& ReadPeriodeRecord(std::string_view line)
{
    auto periode = std::make_unique<CPeriode>();
    periode->m_strName = GetFeld(line, kName);
    periode->m_strLangName = GetFeld(line, kLangName);
    GetDatumFeld(line, kVon, periode->m_Von, kDatumLeerBeginn);
    GetDatumFeld(line, kBis, periode->m_Bis, kDatumLeerEnde);
    periode->m_strMutterName = GetFeld(line, kMutter);
    const std::string buchstaben = GetFeld(line, kBuchstaben);
    if (buchstaben.find('F') != std::string::npos) periode->m_nFlags |= CPeriode::kFixiert;
    if (buchstaben.find('G') != std::string::npos) periode->m_nFlags |= CPeriode::kGeaendert;

    return PeriodeAufnehmen(std::move(periode), buchstaben.find('A') != std::string::npos);
}

CPeriode& PeriodeAufnehmen(std::unique_ptr<CPeriode> periode, bool aktiv)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    CPeriode& gelesen = *periode;
    verw.m_apPerioden.push_back(std::move(periode));
    const int index = static_cast<int>(verw.m_apPerioden.size()) - 1;
    gelesen.m_nIndex = static_cast<std::uint8_t>(index);
    if (aktiv || verw.m_pAktivePeriode == nullptr) {
        verw.m_pAktivePeriode = &gelesen;
        verw.m_nAktivIndex = index;
        SetAktuellePeriode(static_cast<std::uint8_t>(index));
    }
    LinkMutterPerioden();
    return gelesen;
}

void LinkMutterPerioden()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.ZahlAktualisieren();
    for (const auto& periode : verw.m_apPerioden) {
        if (periode.get() == verw.m_pAktivePeriode) verw.m_nAktivIndex = verw.IndexOf(periode.get());
        periode->m_pMutter = nullptr;
        for (const auto& andere : verw.m_apPerioden) {
            if (andere == periode) continue;
            if (periode->m_nDbNr != 0 && andere->m_nDbNr != 0) {
                if (periode->m_nDbNr == andere->m_nMutterDbNr) andere->m_strMutterName = periode->m_strName;
                if (periode->m_nMutterDbNr == andere->m_nDbNr) periode->m_strMutterName = andere->m_strName;
            }
            if (!periode->m_strMutterName.empty() && periode->m_strMutterName == andere->m_strName) {
                periode->m_pMutter = andere.get();
            }
        }
    }
}
