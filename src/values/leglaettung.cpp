#include "values/leglaettung.h"

#include <algorithm>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/land.h"
#include "base/meldung.h"
#include "model/le.h"
#include "model/schule.h"

namespace {

// The value records of the current school.
struct CLeGlaettungen {
    std::vector<std::unique_ptr<CLeGlaettung>> liste;
};

// Field 2 of a "0G" line: the part of the record it holds.
constexpr char kTeilWerte1 = 'A';
constexpr char kTeilWerte2 = 'B';
constexpr char kTeilGlaettung = 'G';
constexpr char kTeilWertKorr = 'K';

// Fields of "0G" after the tag.
enum GlFeld : int { kGlLehrer = 1, kGlTeil, kGlErstes };
enum GlEintragFeld : int { kGlVon = kGlErstes, kGlBis, kGlWert };
enum GlKorrFeld : int { kGkTyp = kGlErstes, kGkDatum, kGkWert, kGkFlags, kGkText };

// The line of one part, with the teacher and the part letter written.
int NeueZeile(CAsciZeilen& zeilen, const std::string& le, char teil, int& spalte)
{
    const int index = zeilen.AddLine("0G", 0);
    spalte = zeilen.PutFeld(index, 2, kPutLeer);
    spalte = zeilen.PutFeld(index, spalte, kPutText, le);
    spalte = zeilen.PutFeld(index, spalte, kPutText, std::string_view(&teil, 1));
    return index;
}

void WriteWerte(CAsciZeilen& zeilen, const std::string& le, char teil, const std::vector<std::int32_t>& werte)
{
    if (werte.empty()) return;
    std::string text;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0) text += '~';
        text += std::to_string(werte[i]);
    }
    int spalte = 0;
    const int index = NeueZeile(zeilen, le, teil, spalte);
    zeilen.PutFeld(index, spalte, kPutText, text);
}

std::vector<std::int32_t> ReadWerte(std::string_view text)
{
    std::vector<std::int32_t> werte;
    if (text.empty()) return werte;
    const auto anzahl = std::count(text.begin(), text.end(), '~') + 1;
    for (int teil = 1; teil <= anzahl; ++teil) werte.push_back(SplitPartInt(text, teil));
    return werte;
}

}  // namespace

void CWertKorr::WriteFlagLetters(std::string& buchstaben) const
{
    if (m_bS) buchstaben += 'S';
}

bool CLeGlaettung::IsLeer() const
{
    return m_aWerte1.empty() && m_aWerte2.empty() && m_aGlaettung.empty() && m_aWertKorr.empty();
}

void CLeGlaettung::WriteRecord(CAsciZeilen& zeilen) const
{
    if (m_strLe.empty()) return;
    WriteWerte(zeilen, m_strLe, kTeilWerte1, m_aWerte1);
    WriteWerte(zeilen, m_strLe, kTeilWerte2, m_aWerte2);
    for (const CGlaettung& eintrag : m_aGlaettung) {
        int spalte = 0;
        const int index = NeueZeile(zeilen, m_strLe, kTeilGlaettung, spalte);
        spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, eintrag.m_nVonWoche);
        spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, eintrag.m_nBisWoche);
        zeilen.PutFeld(index, spalte, kPutZahl, {}, eintrag.m_nWert);
    }
    for (const CWertKorr& korr : m_aWertKorr) {
        int spalte = 0;
        const int index = NeueZeile(zeilen, m_strLe, kTeilWertKorr, spalte);
        const std::string_view typ = korr.m_cTyp != 0 ? std::string_view(&korr.m_cTyp, 1) : std::string_view();
        spalte = zeilen.PutFeld(index, spalte, kPutText, typ);
        spalte = zeilen.PutFeld(index, spalte, kPutDatum, {}, korr.m_nDatum);
        spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, korr.m_nWert);
        std::string flags;
        korr.WriteFlagLetters(flags);
        spalte = zeilen.PutFeld(index, spalte, kPutText, flags);
        zeilen.PutFeld(index, spalte, kPutText, korr.m_strText);
    }
}

std::vector<std::unique_ptr<CLeGlaettung>>& TheLeGlaettungen() { return TheSchule().Teil<CLeGlaettungen>().liste; }

CLeGlaettung* FindLeGlaettung(std::string_view le, int option)
{
    auto& liste = TheLeGlaettungen();
    const auto it = std::find_if(liste.begin(), liste.end(), [le](const auto& g) { return g->m_strLe == le; });
    if (it != liste.end()) return it->get();
    if ((option & kGlaettungNurSuchen) != 0) return nullptr;
    liste.push_back(std::make_unique<CLeGlaettung>());
    liste.back()->m_strLe = std::string(le);
    return liste.back().get();
}

void ReadLeGlaettung(std::string_view line)
{
    const CFeldZeile felder(line);
    const std::string le = felder.Feld(kGlLehrer);
    const std::string teil = felder.Feld(kGlTeil);
    if (le.empty() || teil.size() != 1) return;
    const char art = teil.front();
    if (art != kTeilWerte1 && art != kTeilWerte2 && art != kTeilGlaettung && art != kTeilWertKorr) return;
    CLeGlaettung& satz = *FindLeGlaettung(le, 0);
    switch (art) {
    case kTeilWerte1: satz.m_aWerte1 = ReadWerte(felder.Text(kGlErstes)); break;
    case kTeilWerte2: satz.m_aWerte2 = ReadWerte(felder.Text(kGlErstes)); break;
    case kTeilGlaettung:
        satz.m_aGlaettung.push_back({static_cast<std::uint8_t>(felder.IntFeld(kGlVon)),
                                     static_cast<std::uint8_t>(felder.IntFeld(kGlBis)), felder.IntFeld(kGlWert)});
        break;
    default: {
        CWertKorr korr;
        const std::string typ = felder.Feld(kGkTyp);
        korr.m_cTyp = typ.empty() ? '\0' : typ.front();
        CDatum datum;
        if (!felder.Text(kGkDatum).empty()) {
            felder.DatumFeld(kGkDatum, datum);
            korr.m_nDatum = datum.GetTag();
        }
        korr.m_nWert = felder.IntFeld(kGkWert);
        korr.m_bS = felder.Feld(kGkFlags).find('S') != std::string::npos;
        korr.m_strText = felder.Feld(kGkText);
        satz.m_aWertKorr.push_back(std::move(korr));
        break;
    }
    }
}

void PrepareGlaettung()
{
    auto& liste = TheLeGlaettungen();
    std::erase_if(liste, [](const auto& satz) { return satz == nullptr || satz->IsLeer(); });
}

bool AddLeWert(int modus, std::string_view le, char typ, int datum, int vonWoche, int bisWoche, std::int32_t wert,
               std::string_view text, std::string_view flags)
{
    CLeGlaettung& satz = *FindLeGlaettung(le, 0);
    if (modus == kLeWertGlaettung) {
        const CGlaettung eintrag{static_cast<std::uint8_t>(vonWoche), static_cast<std::uint8_t>(bisWoche), wert * 100};
        if (std::find(satz.m_aGlaettung.begin(), satz.m_aGlaettung.end(), eintrag) != satz.m_aGlaettung.end()) {
            return false;
        }
        satz.m_aGlaettung.push_back(eintrag);
        return true;
    }
    CWertKorr korr;
    korr.m_cTyp = typ;
    korr.m_nDatum = datum;
    korr.m_nWert = wert;
    korr.m_strText = std::string(text);
    korr.m_bS = flags.find('S') != std::string_view::npos;
    if (std::find(satz.m_aWertKorr.begin(), satz.m_aWertKorr.end(), korr) != satz.m_aWertKorr.end()) return false;
    satz.m_aWertKorr.push_back(std::move(korr));
    return true;
}

const std::vector<CGlaettung>* GetGlaettung(const CLe& lehrer)
{
    if (GetLandKz() != "AT") return nullptr;
    const CLeGlaettung* satz = FindLeGlaettung(lehrer.m_strName, kGlaettungNurSuchen);
    if (satz == nullptr || satz->m_aGlaettung.empty()) return nullptr;
    return &satz->m_aGlaettung;
}

bool IstGlaettungBerechnet()
{
    const auto& liste = TheLeGlaettungen();
    return std::any_of(liste.begin(), liste.end(), [](const auto& satz) { return !satz->m_aGlaettung.empty(); });
}

bool PruefeGlaettung()
{
    if (IstGlaettungBerechnet()) return true;
    ShowMeldung(22004);
    return false;
}

bool PruefeMdlGlaettung()
{
    ShowMeldung(22004);
    return false;
}

std::int32_t GetGlaettungWoche(const CLe& lehrer, int schulwoche)
{
    const CLeGlaettung* satz = FindLeGlaettung(lehrer.m_strName, kGlaettungNurSuchen);
    if (satz == nullptr) return 0;
    std::int32_t summe = 0;
    for (const CGlaettung& eintrag : satz->m_aGlaettung) {
        if (schulwoche >= eintrag.m_nVonWoche && schulwoche <= eintrag.m_nBisWoche) summe += eintrag.m_nWert;
    }
    return summe;
}

int GetWertKorrZaehler(const CLe& lehrer, int option, int von, int bis, std::string_view marken)
{
    const CLeGlaettung* satz = FindLeGlaettung(lehrer.m_strName, kGlaettungNurSuchen);
    if (satz == nullptr) return 0;
    const bool ohneS = marken.find('S') != std::string_view::npos;
    int summe = 0;
    for (const CWertKorr& korr : satz->m_aWertKorr) {
        if (korr.m_nDatum < von || korr.m_nDatum > bis || (ohneS && korr.m_bS)) continue;
        summe += korr.m_nWert;
    }
    return (option & kWertKorrRoh) != 0 ? summe : summe / 1000;
}
