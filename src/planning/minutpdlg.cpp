// The minute grid: construction, the minute axis, the records under the
// grid cells and the building of the lesson row and the element rows.

#include "planning/minutpdlg.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/texttabelle.h"
#include "model/ausweichiter.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "model/zrtagdef.h"
#include "planning/pdlgsicht.h"

namespace {

// A start that stands for "no candidate" when a day's records are filled.
constexpr int kMinutKeinKandidat = INT_MAX;

}  // namespace

CUntStd MinutStdProbe(int tag, int beginn, int laenge)
{
    CUntStd probe;
    probe.m_nTag = static_cast<std::uint8_t>(tag);
    probe.m_nBeginn = static_cast<std::uint16_t>(untsatz::MinutenZuSchritten(beginn));
    probe.m_nLaenge = static_cast<std::uint16_t>(laenge / untsatz::kMinutenProSchritt);
    return probe;
}

CPDlgMinut::CPDlgMinut(CPDlgFenster& fenster) : CPDlg(fenster)
{
    // The minute grid works on every slot of the week: its records are the
    // places of the days, not periods.
    m_bMinuten = true;
    BuildSlots();
    BuildModell();
}

void CPDlgMinut::BuildModell()
{
    const CPDlgFenster::Einstellungen& e = m_Fenster.m_Einstellungen;
    m_Modell.Berechne(m_Raster, e.nErsteMinute, e.nLetzteMinute);
}

void CPDlgMinut::Layout()
{
    // The window's minute range may have changed since the last layout.
    BuildModell();
    CPDlg::Layout();
}

void CPDlgMinut::GetGridSize(int& spalten, int& festeZeilen, int& ersteZeile) const
{
    spalten = m_Modell.GetSpalten();
    festeZeilen = kErsteDatenZeile;
    ersteZeile = kErsteDatenZeile;
}

// ---- records under grid cells ---------------------------------------------------

CPDlgMinut::Treffer CPDlgMinut::SucheFeld(int zeile, int spalte) const
{
    Treffer treffer;
    if (zeile < kErsteDatenZeile || zeile >= m_nZeilenBenutzt) return treffer;
    const int offset = spalte > 2 ? 5 * spalte - 10 : 0;
    int ersatz = 0;
    int gefunden = 0;
    for (int slot = 1; slot <= GetPeriodenSpalten() && gefunden == 0; ++slot) {
        const CZrStunde* stunde = GetSlotRecord(slot);
        if (stunde == nullptr) continue;
        const CPDlgMinutenModell::Tag& tag = m_Modell.GetTag(stunde->m_nTag);
        if (ersatz == 0 && (stunde->m_nMarken & kTagAnfang) == kTagAnfang && offset >= tag.nAchseVon &&
            offset < tag.nAchseBis) {
            ersatz = slot;
        }
        const CPDlgFeld& feld = Feld(zeile, slot);
        int von = feld.nAchse;
        int bis = feld.nAchse + feld.nMinLaenge;
        if (feld.apUnt.size() < 2) {
            von -= feld.nLueckeVor;
            bis += feld.nLueckeNach;
        }
        if (feld.nMinLaenge > 0 && offset >= von && offset < bis) gefunden = slot;
    }
    treffer.nSlot = gefunden != 0 ? gefunden : ersatz;
    if (treffer.nSlot != 0) {
        const CPDlgFeld& feld = Feld(zeile, treffer.nSlot);
        treffer.bLeer = feld.apUnt.empty() || offset < feld.nAchse || offset >= feld.nAchse + feld.nMinLaenge;
    }
    return treffer;
}

int CPDlgMinut::CellToSlot(int zeile, int spalte) const { return SucheFeld(zeile, spalte).nSlot; }

void CPDlgMinut::SlotToCell(int slot, int& spalte, int& zeile) const
{
    zeile = m_nAktZeile;
    spalte = m_nAktSpalte;
    if (zeile < kErsteDatenZeile || zeile >= m_nZeilenBenutzt || slot < 1 || slot > GetPeriodenSpalten()) return;
    const CPDlgFeld& feld = Feld(zeile, slot);
    if (feld.apUnt.empty()) return;
    spalte = MinutenSpalte(feld.nAchse + feld.nMinLaenge / 2) - 1;
}

CPDlgFeld* CPDlgMinut::AktFeld()
{
    if (m_nAktSlot < 1 || m_nAktSlot > GetPeriodenSpalten()) return nullptr;
    if (m_nAktZeile < kErsteDatenZeile || m_nAktZeile >= m_nZeilenBenutzt) return nullptr;
    return &Feld(m_nAktZeile, m_nAktSlot);
}

bool CPDlgMinut::IstLeereZelle() const
{
    if (m_nAktSlot < 1 || m_nAktZeile < kErsteDatenZeile || m_nAktZeile >= m_nZeilenBenutzt) return true;
    const CPDlgFeld& feld = Feld(m_nAktZeile, m_nAktSlot);
    const int offset = m_nAktSpalte > 2 ? 5 * m_nAktSpalte - 10 : 0;
    return feld.apUnt.empty() || offset < feld.nAchse || offset >= feld.nAchse + feld.nMinLaenge;
}

int CPDlgMinut::FindFeld(int& zeile, int& spalte)
{
    int index = 0;
    const CPDlgFeld* akt = AktFeld();
    if (akt != nullptr && zeile == m_nAktZeile) {
        const int links = akt->nAchse / 5 + 1;
        const int rechts = (akt->nAchse + akt->nMinLaenge) / 5 + 2;
        const int richtung = spalte == links ? -1 : (spalte == rechts ? 1 : 0);
        if (richtung != 0) {
            index = m_nAktSlot;
            for (int slot = m_nAktSlot + richtung; slot >= 1 && slot <= GetPeriodenSpalten(); slot += richtung) {
                const CPDlgFeld& feld = Feld(zeile, slot);
                if (!feld.apUnt.empty() || feld.aMarken[0] == '!' || feld.aMarken[0] == '+') {
                    index = slot;
                    break;
                }
            }
        }
    }
    if (index == 0) index = SucheFeld(zeile, spalte).nSlot;
    if (index != 0 && spalte != m_nAktSpalte && m_pSicht != nullptr) {
        const CPDlgFeld& feld = Feld(zeile, index);
        spalte = (feld.nMinLaenge / 2 + feld.nAchse) / 5 + 2;
        m_nAktSpalte = spalte;
    }
    return index;
}

bool CPDlgMinut::GotoCell(int zeile, int spalte, int /*flags*/)
{
    if (zeile < kErsteDatenZeile || spalte < kFesteSpalten) return false;
    const int vorher = spalte;
    const int slot = FindFeld(zeile, spalte);
    if (slot < 1) return false;
    const bool neu = zeile != m_nAktZeile || slot != m_nAktSlot;
    m_nAktZeile = zeile;
    m_nAktSpalte = spalte;
    m_nAktSlot = slot;
    if (spalte != vorher && m_pSicht != nullptr) m_pSicht->AktZelleAbgleichen();
    if (neu) UpdateLupe();
    return true;
}

// ---- building the rows -------------------------------------------------------------

void CPDlgMinut::FillRows()
{
    m_aStrafen.assign(static_cast<std::size_t>(TheZeitraster().GetStunden()) + 1, kUnmoeglich);
    m_aWeichen.assign(m_aStrafen.size(), 0);
    bool untZeile = false;
    for (int i = kErsteDatenZeile; i < m_nZeilenBenutzt; ++i) {
        CPDlgZeile& z = Zeile(i);
        for (CPDlgFeld& feld : z.aFelder) {
            feld.Reset();
            feld.nZustand |= CPDlgFeld::kArt;
        }
        if (z.pUnt != nullptr) {
            if (!untZeile) {
                FillUntZeile(z);
            } else {
                z.strLabel = LinguaText(6024, 2);
                z.strName = std::to_string(z.pUnt->m_nNummer);
            }
            untZeile = true;
        } else if (z.pElement != nullptr) {
            SetElementLabel(z);
            if (z.pElement->m_cArt != 'F') FillElementZeile(z);
        }
    }
    PaintRows();
}

void CPDlgMinut::CutBusyTimes(CStpEl& element)
{
    for (int slot = 1; slot <= m_Raster.GetStunden(); ++slot) {
        const CStpElSlot* eintrag = element.m_aSlots.GetSlot(slot);
        const CZrStunde* stunde = m_Raster.GetStunde(slot);
        if (eintrag == nullptr || stunde == nullptr || eintrag->m_pUnt == nullptr || eintrag->m_nLaenge <= 0) continue;
        const int tag = stunde->m_nTag;
        int von = eintrag->GetBeginn();
        int bis = von + eintrag->m_nLaenge;
        if (ClipToDay(von, bis, m_Modell.Beginn(tag), m_Modell.Ende(tag))) m_Frei.CutFreeSpan(tag, von, bis);
    }
    if (element.m_pZeitSpannen == nullptr) element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    for (const CZeitSpanne& spanne : element.m_pZeitSpannen->m_aSpannen) {
        int von = spanne.m_nBeginn;
        int bis = spanne.Ende();
        const int tag = spanne.m_nTag;
        if (ClipToDay(von, bis, m_Modell.Beginn(tag), m_Modell.Ende(tag))) {
            m_Frei.CutFreeSpan(tag, spanne.m_nBeginn, spanne.Ende());
        }
    }
}

void CPDlgMinut::ProbeRaeume(CPDlgFeld& feld, const CUnt& unt) const
{
    feld.nZustand = static_cast<std::uint8_t>(feld.nZustand & ~CPDlgFeld::kKeinRaum);
    const CUntStd probe = MinutStdProbe(feld.nMinTag, feld.nMinBeginn, feld.nMinLaenge);
    std::vector<const CRaum*> reserviert;
    for (const CKoppZeile& kopp : unt.m_aKoppZeilen) {
        CAusweichIter kette(ZeilenRaum(unt, kopp), 40);
        CRaum* frei = nullptr;
        for (CRaum* raum = kette.Next(0); raum != nullptr && frei == nullptr; raum = kette.Next(0)) {
            if (std::find(reserviert.begin(), reserviert.end(), raum) != reserviert.end()) continue;
            bool gesperrt = false;
            CUnt* anderer = nullptr;
            CUntStd* andererStd = nullptr;
            if (raum->CheckMinutenSlot(probe, gesperrt, anderer, andererStd)) frei = raum;
        }
        if (frei == nullptr) {
            feld.nZustand |= CPDlgFeld::kKeinRaum;
            return;
        }
        reserviert.push_back(frei);
    }
}

void CPDlgMinut::FillUntZeile(CPDlgZeile& zeile)
{
    CUnt& unt = *zeile.pUnt;
    zeile.strLabel = LinguaText(6024, 2);
    zeile.strName = std::to_string(unt.m_nNummer);
    m_Frei.Leeren();
    for (int tag = 1; tag <= m_Modell.GetTage(); ++tag) {
        const CPDlgMinutenModell::Tag& t = m_Modell.GetTag(tag);
        m_Frei.Anhaengen({tag, t.nAchseVon, t.nVon, t.nBis});
    }
    if (unt.HasSchueler() && !unt.m_pSchueler->m_apStudenten.empty()) {
        for (CStudent* student : unt.m_pSchueler->m_apStudenten) CutBusyTimes(*student);
    } else {
        for (CKla* kla : unt.m_apKla) CutBusyTimes(*kla);
    }
    for (CLe* le : unt.m_apLe) CutBusyTimes(*le);

    const CUnt* planen = GetRowUnt(zeile);
    auto& spannen = m_Frei.Spannen();
    for (int tag = 1; tag <= m_Modell.GetTage(); ++tag) {
        const CZrTagDef* def = m_Raster.GetTagDef(tag);
        if (def == nullptr || def->m_nErsteStunde == 0) continue;
        std::vector<std::size_t> frei;
        for (std::size_t i = 0; i < spannen.size(); ++i) {
            if (spannen[i].nTag == tag) frei.push_back(i);
        }
        std::vector<const CUntStd*> eigene;
        if (unt.m_pMinStd != nullptr) {
            for (const auto& std : unt.m_pMinStd->m_apStd) {
                if (std != nullptr && std->m_nTag == tag) eigene.push_back(std.get());
            }
        }
        std::size_t fi = 0;
        std::size_t pi = 0;
        for (int slot = def->m_nErsteStunde; slot <= def->m_nLetzteStunde; ++slot) {
            int pVon = kMinutKeinKandidat;
            int pLaenge = 0;
            if (pi < eigene.size()) {
                int von = MinutStdBeginn(*eigene[pi]);
                int bis = von + MinutStdLaenge(*eigene[pi]);
                pVon = 0;
                if (ClipToDay(von, bis, m_Modell.Beginn(tag), m_Modell.Ende(tag))) {
                    pVon = von;
                    pLaenge = bis - von;
                }
            }
            const int fVon = fi < frei.size() ? spannen[frei[fi]].nBeginn : kMinutKeinKandidat;
            if (fVon == kMinutKeinKandidat && pVon == kMinutKeinKandidat) break;
            CPDlgFeld& feld = Feld(kUntZeile, slot);
            feld.nMinTag = static_cast<std::uint8_t>(tag);
            if (fVon < pVon) {
                CFreieSpanne& s = spannen[frei[fi]];
                if (pVon != kMinutKeinKandidat && pVon < s.nEnde) s.nEnde = pVon;
                feld.aMarken = {'!', '!', ' '};
                feld.nMinBeginn = static_cast<std::uint16_t>(s.nBeginn);
                feld.nMinLaenge = static_cast<std::uint16_t>(s.nEnde - s.nBeginn);
                if (planen != nullptr) ProbeRaeume(feld, *planen);
                ++fi;
            } else {
                feld.aMarken = {'+', '+', ' '};
                feld.nMinBeginn = static_cast<std::uint16_t>(pVon);
                feld.nMinLaenge = static_cast<std::uint16_t>(pLaenge);
                ++pi;
            }
            feld.nAchse = m_Modell.Achse(tag, feld.nMinBeginn);
        }
    }
}

void CPDlgMinut::FillElementZeile(CPDlgZeile& zeile)
{
    auto* element = dynamic_cast<CStpEl*>(zeile.pElement);
    if (element == nullptr) return;
    zeile.nBelegt = 0;
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        const CZrStunde* stunde = GetSlotRecord(slot);
        if (stunde == nullptr) continue;
        const int tag = stunde->m_nTag;
        if (static_cast<std::size_t>(slot + 1) >= zeile.aFelder.size()) break;
        CPDlgFeld& feld = zeile.aFelder[static_cast<std::size_t>(slot + 1)];
        const CStpElSlot* eintrag = element->m_aSlots.GetSlot(slot);
        if (eintrag != nullptr && eintrag->m_pUnt != nullptr) {
            const int beginn = eintrag->GetBeginn();
            const auto hinzu = [&](CUnt* unt) {
                if (unt == nullptr || feld.Hat(unt)) return;
                CUntStd* std = unt->FindStdBySlot(tag, untsatz::MinutenZuSchritten(beginn));
                if (std == nullptr || std->m_nTag != tag || MinutStdBeginn(*std) != beginn) return;
                if (unt == GetFirstUnt()) {
                    feld.apUnt.insert(feld.apUnt.begin(), unt);
                    feld.apStd.insert(feld.apStd.begin(), std);
                } else {
                    feld.apUnt.push_back(unt);
                    feld.apStd.push_back(std);
                }
            };
            hinzu(eintrag->m_pUnt);
            for (CUnt* unt : element->m_apUnterrichte) {
                if (unt != nullptr && unt->m_pMinStd != nullptr && unt != eintrag->m_pUnt) hinzu(unt);
            }
            if ((eintrag->m_nZustand & CStpElSlot::kFixiert) != 0) feld.nZustand |= CPDlgFeld::kFixiert;
            feld.nAnzahl = static_cast<std::uint8_t>(feld.apUnt.size());
        }
        LayoutFeld(zeile, slot);
        if (!feld.apUnt.empty()) zeile.nBelegt += feld.nMinLaenge;
    }
}

void CPDlgMinut::LayoutFeld(CPDlgZeile& zeile, int slot)
{
    const CZrStunde* stunde = GetSlotRecord(slot);
    if (stunde == nullptr || static_cast<std::size_t>(slot + 1) >= zeile.aFelder.size()) return;
    const int tag = stunde->m_nTag;
    const int tagVon = m_Modell.Beginn(tag);
    const int tagBis = m_Modell.Ende(tag);
    if ((stunde->m_nMarken & kTagAnfang) == kTagAnfang) {
        m_nLaufEnde = tagVon;
        m_pVorFeld = nullptr;
    }
    CPDlgFeld& feld = zeile.aFelder[static_cast<std::size_t>(slot + 1)];
    feld.nMinTag = static_cast<std::uint8_t>(tag);
    while (!feld.apStd.empty()) {
        int von = INT_MAX;
        int bis = INT_MIN;
        for (const CUntStd* std : feld.apStd) {
            von = std::min(von, MinutStdBeginn(*std));
            bis = std::max(bis, MinutStdBeginn(*std) + MinutStdLaenge(*std));
        }
        if (ClipToDay(von, bis, tagVon, tagBis)) {
            const int vor = std::max(0, von - m_nLaufEnde);
            if (m_pVorFeld != nullptr) m_pVorFeld->nLueckeNach = static_cast<std::uint16_t>(vor);
            feld.nLueckeVor = static_cast<std::uint16_t>(vor);
            feld.nLueckeNach = static_cast<std::uint16_t>(std::max(0, tagBis - bis));
            m_pVorFeld = &feld;
            m_nLaufEnde = bis;
            for (std::size_t i = 1; i < feld.apStd.size(); ++i) {
                von = std::min(von, MinutStdBeginn(*feld.apStd[i]));
                bis = std::max(bis, MinutStdBeginn(*feld.apStd[i]) + MinutStdLaenge(*feld.apStd[i]));
            }
            feld.nMinBeginn = static_cast<std::uint16_t>(von);
            feld.nMinLaenge = static_cast<std::uint16_t>(bis - von);
            break;
        }
        feld.apUnt.erase(feld.apUnt.begin());
        feld.apStd.erase(feld.apStd.begin());
        feld.nAnzahl = static_cast<std::uint8_t>(feld.apUnt.size());
    }
    if (feld.apUnt.empty()) {
        feld.nMinBeginn = static_cast<std::uint16_t>(m_nLaufEnde);
        feld.nMinLaenge = static_cast<std::uint16_t>(std::max(0, tagBis - m_nLaufEnde));
        feld.nLueckeVor = 0;
        feld.nLueckeNach = 0;
    }
    feld.nAchse = m_Modell.Achse(tag, feld.nMinBeginn);
}
