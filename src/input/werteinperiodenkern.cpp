// The rows of the values-per-period window and the edit of one period's
// field.

#include "input/werteinperiodenkern.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "input/stammfeld.h"
#include "input/stammkatalog.h"
#include "input/stammwerte.h"
#include "input/untwerte.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untperioden.h"

namespace {

// The fields that refer to another element and whether they take a drop.
struct SFeldArt {
    char art;
    int feld;
    char bezug;
    bool ablage;
};

constexpr std::array<SFeldArt, 25> kFeldArten{{
    {'K', 3, 'R', true},  {'K', 5, '=', false},  {'K', 11, 'S', false}, {'K', 12, 'M', false},
    {'K', 36, 'L', true}, {'L', 3, 'R', true},   {'L', 5, '=', false},  {'L', 15, 'M', false},
    {'R', 3, 'R', true},  {'R', 5, '=', false},  {'R', 10, 'M', false}, {'R', 14, 'H', false},
    {'R', 15, 'H', false}, {'F', 3, 'R', true},  {'F', 5, '=', false},  {'T', 5, 'K', true},
    {'T', 15, 'K', false}, {'T', 10, '=', false}, {'U', 4, 'L', true},  {'U', 5, 'F', true},
    {'U', 6, 'K', true},  {'U', 7, 'R', true},   {'U', 8, 'R', true},   {'U', 21, '=', false},
    {'U', 29, 'G', true},
}};

constexpr std::uint32_t kGrau = 1;

std::string KopfText(std::int32_t kopf)
{
    if (kopf >= 0) return {};
    const int schluessel = -kopf;
    return LinguaText(schluessel / 100, schluessel % 100);
}

// The cell text of an entry: check marks "x" or empty.
std::string ZellText(const CSpaltenInfo& info)
{
    if (info.m_nZelle != kZelleHaken) return info.m_strText;
    return info.m_strText == "X" || info.m_strText == "x" ? "x" : std::string();
}

// The field entries of an element with headings, flags and kinds.
CSpaltenInfoArray StammEintraege(CElement& element)
{
    CSpaltenInfoArray infos;
    GetStammWerte(&element, &infos);
    StammSpaltenInfos(element, infos, CStammBedingungen::Aktuell());
    return infos;
}

// The rows of a kind with their headings and cell kinds; period cells empty
// and grey.
std::vector<SWertePeriodenZeile> LeereZeilen(const CSpaltenInfoArray& vorlage, int n, CElement* element)
{
    const int perioden = CWerteInPerioden::PeriodenSpalten();
    std::vector<SWertePeriodenZeile> zeilen;
    for (int feld = 1; feld < n; ++feld) {
        SWertePeriodenZeile zeile;
        zeile.nFeld = feld;
        zeile.pElement = element;
        // The shown flag comes from the periods' entries (PeriodeEintragen),
        // not from the element itself: the filter then hides at least what
        // the display without it hides.
        if (feld < vorlage.GetSize()) {
            zeile.nKopf = vorlage[feld].m_nKopf;
            zeile.nZelle = vorlage[feld].m_nZelle;
        }
        zeile.strTitel = KopfText(zeile.nKopf);
        zeile.aPerioden.assign(static_cast<std::size_t>(perioden), std::string());
        zeile.aGrau.assign(static_cast<std::size_t>(perioden), true);
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

// One period's entries into column p of the rows; a field that a period
// does not show hides its row and is not shown by the filter either.
void PeriodeEintragen(std::vector<SWertePeriodenZeile>& zeilen, std::size_t anfang, const CSpaltenInfoArray& infos,
                      std::size_t p)
{
    for (std::size_t i = 0; anfang + i < zeilen.size(); ++i) {
        const int feld = static_cast<int>(i) + 1;
        if (feld >= infos.GetSize()) break;
        SWertePeriodenZeile& zeile = zeilen[anfang + i];
        zeile.aPerioden[p] = ZellText(infos[feld]);
        zeile.aGrau[p] = infos[feld].m_bGrau != 0;
        if (infos[feld].m_bVerfuegbar == 0) {
            zeile.bGezeigt = false;
            zeile.bSichtbar = false;
        }
    }
}

}  // namespace

int CWerteInPerioden::ZeilenZahl(char art)
{
    if (art == 'U') return kUntWerteZeilen;
    return StammSpaltenAnzahl(art);
}

int CWerteInPerioden::PeriodenSpalten() { return std::max(1, GetPeriodenZahl()); }

std::string CWerteInPerioden::PeriodenTitel(int periode)
{
    if (GetPeriodenZahl() < 1) return LinguaText(6058, 1);
    const CPeriode* p = ThePeriodenVerw().GetPeriode(periode);
    if (p == nullptr) return GetPeriodenZahl() < 2 ? LinguaText(6058, 1) : std::string();
    return p->IsGeloescht() ? std::string() : p->m_strName;
}

char CWerteInPerioden::FeldArt(char art, int feld)
{
    for (const SFeldArt& f : kFeldArten) {
        if (f.art == art && f.feld == feld) return f.bezug;
    }
    return ' ';
}

bool CWerteInPerioden::NimmtAblage(char art, int feld, char gezogen)
{
    return std::any_of(kFeldArten.begin(), kFeldArten.end(), [&](const SFeldArt& f) {
        return f.art == art && f.feld == feld && f.ablage && f.bezug == gezogen;
    });
}

int CWerteInPerioden::AblageFeld(char art, char gezogen)
{
    for (const SFeldArt& f : kFeldArten) {
        if (f.art == art && f.ablage && f.bezug == gezogen) return f.feld;
    }
    return -1;
}

CElement* CWerteInPerioden::PeriodenElement(CElement* element, int periode)
{
    if (element == nullptr) return nullptr;
    CElement* kopie = GetPeriodenZahl() < 2 ? element : element->GetPeriodEl(periode, 0);
    return kopie != nullptr && !kopie->IsGeloescht() ? kopie : nullptr;
}

CUnt* CWerteInPerioden::PeriodenUnt(const CUnt* unt, int periode)
{
    if (unt == nullptr) return nullptr;
    CUnt* kopie = GetUntPer(unt->m_nNummer, periode);
    if (GetPeriodenZahl() < 2 && kopie == nullptr) kopie = const_cast<CUnt*>(unt);
    return kopie != nullptr && !kopie->IsGeloescht() ? kopie : nullptr;
}

void CWerteInPerioden::ElementZeilen(CElement* element)
{
    const int n = ZeilenZahl(m_cArt);
    CSpaltenInfoArray vorlage;
    if (element != nullptr) {
        vorlage = StammEintraege(*element);
    } else {
        // Without an element the headings of the kind with empty cells.
        const std::unique_ptr<CElement> leer = CElListe::NewElement(m_cArt);
        if (leer != nullptr) vorlage = StammEintraege(*leer);
    }
    std::vector<SWertePeriodenZeile> zeilen = LeereZeilen(vorlage, n, element);
    for (int p = 0; element != nullptr && p < PeriodenSpalten(); ++p) {
        CElement* kopie = PeriodenElement(element, p);
        if (kopie == nullptr) continue;
        CSpaltenInfoArray infos = StammEintraege(*kopie);
        if (infos.GetSize() > 1) infos[1].m_bGrau = kGrau;
        if (m_cArt == 'L') {
            for (const int feld : {22, 23}) {
                if (feld < infos.GetSize()) infos[feld].m_bVerfuegbar = 0;
            }
        }
        PeriodeEintragen(zeilen, 0, infos, static_cast<std::size_t>(p));
    }
    m_aZeilen.insert(m_aZeilen.end(), std::make_move_iterator(zeilen.begin()), std::make_move_iterator(zeilen.end()));
}

void CWerteInPerioden::UntZeilen()
{
    const auto eintraege = [this](CUnt* unt) {
        CSpaltenInfoArray infos;
        if (unt != nullptr) GetUntWerte(*unt, infos, m_nKopplungszeile);
        infos.SetSize(std::max(infos.GetSize(), kUntWerteZeilen));
        UntWerteKatalog(infos);
        return infos;
    };
    m_aZeilen = LeereZeilen(eintraege(m_pUnt), kUntWerteZeilen, nullptr);
    for (int p = 0; m_pUnt != nullptr && p < PeriodenSpalten(); ++p) {
        CUnt* kopie = PeriodenUnt(m_pUnt, p);
        if (kopie == nullptr) continue;
        CSpaltenInfoArray infos = eintraege(kopie);
        infos[18].m_bGrau = kGrau;
        infos[35].m_bVerfuegbar = 0;
        PeriodeEintragen(m_aZeilen, 0, infos, static_cast<std::size_t>(p));
    }
}

void CWerteInPerioden::Abschliessen()
{
    for (SWertePeriodenZeile& zeile : m_aZeilen) zeile.strSumme = WertePeriodenSumme(zeile);
    if (m_bNurUnterschiede) ApplyNurUnterschiede(m_aZeilen);
}

void CWerteInPerioden::Fuellen()
{
    m_aZeilen.clear();
    if (m_cArt == 'U') {
        UntZeilen();
    } else {
        ElementZeilen(m_pElement);
    }
    Abschliessen();
}

void CWerteInPerioden::FuellenAlle(const std::vector<CElement*>& elemente)
{
    m_aZeilen.clear();
    for (CElement* element : elemente) ElementZeilen(element);
    Abschliessen();
}

bool CWerteInPerioden::DarfAendern(int periode) const
{
    if (m_cArt == 'U') {
        const CUnt* unt = PeriodenUnt(m_pUnt, periode);
        return unt != nullptr && CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, 2) != 0;
    }
    const CElement* element = PeriodenElement(m_pElement, periode);
    return element != nullptr && CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) != 0;
}

bool CWerteInPerioden::FeldSetzen(int feld, int periode, const std::string& text)
{
    if (!DarfAendern(periode)) return false;
    if (m_cArt == 'U') {
        CUnt* unt = PeriodenUnt(m_pUnt, periode);
        SetUntWert(*unt, text, feld, m_nKopplungszeile);
        MarkDokumentGeaendert();
        return true;
    }
    if (m_cArt != 'K' && m_cArt != 'L' && m_cArt != 'R') return false;
    CElement* kopie = PeriodenElement(m_pElement, periode);
    // The field goes on a copy that becomes the period's data, so that a
    // period sharing its object with others gets an object of its own.
    const std::unique_ptr<CElement> neu = CElListe::NewElement(m_cArt);
    int gemacht = 0;
    if (auto* stpEl = dynamic_cast<CStpEl*>(neu.get())) {
        neu->CopyFrom(*kopie, 0);
        SetStammFeld(neu.get(), text, feld);
        gemacht = stpEl->MakePeriodEl(periode);
    }
    if (gemacht == 0) SetStammFeld(kopie, text, feld);
    CElement* gespeichert = PeriodenElement(m_pElement, periode);
    if (gespeichert == nullptr) gespeichert = kopie;
    gespeichert->m_nFlags1 |= CElement::kGeaendert;
    MarkDokumentGeaendert();
    return true;
}
