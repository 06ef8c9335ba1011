// The cell, row and history commands of the planning grid.

#include <cctype>
#include <string>

#include "base/meldung.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/detail/untsatzspalten.h"
#include "planning/minutstp.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"

namespace {

bool PlanZelleDokumentAendern()
{
    CHDoc* doc = CHDoc::GetAktuell();
    return doc == nullptr || doc->CanModify(CHDoc::kMitMeldung | CHDoc::kVerarbeitung);
}

bool PlanZelleLetzteDesTages(int schulStunde)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* zr = raster.GetStunde(schulStunde);
    const CZrStunde* naechste = raster.GetStunde(schulStunde + 1);
    return zr == nullptr || naechste == nullptr || naechste->m_nTag != zr->m_nTag;
}

CUntFolg* PlanZelleBandAn(CUnt& unt, int schulStunde)
{
    return unt.FindFolgeAnStd(schulStunde, '2');
}

}  // namespace

void CPDlgBefehle::EntplanBand(CUntFolg& band, int stunde)
{
    const int schulStunde = m_Raster.SlotIndex(stunde);
    for (CUnt* unt : band.m_apUnterrichte) {
        if (unt != nullptr && unt->GetStd(schulStunde) != nullptr) EntplanUnt(*unt, schulStunde, 0, 0x01);
    }
    for (auto it = band.m_aStunden.begin(); it != band.m_aStunden.end(); ++it) {
        if (*it == schulStunde) {
            band.m_aStunden.erase(it);
            break;
        }
    }
    if (band.m_nKomplett > 0) --band.m_nKomplett;
}

void CPDlgBefehle::DeleteAtCell(int flags)
{
    if (!PlanZelleDokumentAendern()) return;
    if (m_Raster.HatMehrfachAuswahl()) {
        m_Raster.DeleteSelection();
        return;
    }
    const int stunde = m_Raster.GetAktStunde();
    const int schulStunde = m_Raster.SlotIndex(stunde);
    CPDlgZellInfo zelle;
    const bool hatZelle = m_Raster.GetAktZelle(zelle);
    CUnt* unt = hatZelle ? zelle.GetErsteUnt() : nullptr;
    if (unt == nullptr) {
        m_Raster.DeleteSelection();
    } else {
        CUntFolg* band = PlanZelleBandAn(*unt, schulStunde);
        const bool bandModus = (m_Raster.GetFensterBits() & IPDlgRaster::kFensterBand) != 0;
        if (band != nullptr && (bandModus || band == m_Raster.GetAktBand())) {
            EntplanBand(*band, stunde);
            if ((flags & kLoeschenAktuell) != 0) m_Raster.SetAktBand(band);
            m_Raster.Refresh();
        } else {
            if ((flags & kLoeschenAktuell) != 0) m_Raster.SetAktBand(nullptr);
            EntplanUnt(*unt, stunde, zelle.nBeginn, 0);
            if ((flags & kLoeschenAktuell) != 0 && unt != m_Raster.GetFirstUnt()) {
                m_Raster.ShowUnt(unt, 1);
            } else {
                m_Raster.Refresh();
            }
        }
    }
    if ((flags & kLoeschenWeiter) != 0 && !PlanZelleLetzteDesTages(schulStunde)) m_Raster.SetAktStunde(stunde + 1);
}

void CPDlgBefehle::DeleteRowStd()
{
    if (!PlanZelleDokumentAendern()) return;
    if (ShowMeldung(-1612503, {}, 0, {}, 0, MB_YESNO) != IDYES) return;
    CElement* element = m_Raster.GetZeilenElement();
    if (element == nullptr) return;
    for (int stunde = 1; stunde <= m_Raster.GetStundenAnzahl(); ++stunde) {
        CPDlgZellInfo zelle;
        if (!m_Raster.GetZelle(*element, stunde, zelle)) continue;
        const std::vector<CUnt*> unterrichte = zelle.apUnt;
        for (CUnt* unt : unterrichte) {
            if (unt != nullptr) EntplanUnt(*unt, stunde, zelle.nBeginn, 0);
        }
    }
    m_Raster.Refresh();
}

int CPDlgBefehle::CheckXFixiert(const CUnt& unt, bool zeigen)
{
    int nr = 0;
    if ((unt.m_nFlags & CUnt::kFixiert) != 0) {
        nr = 10014;
    } else {
        auto fixiert = [](const auto& liste) {
            for (const CElement* element : liste) {
                if (element != nullptr && (element->m_nFlags1 & CElement::kFixiert) != 0) return true;
            }
            return false;
        };
        if (fixiert(unt.m_apKla) || fixiert(unt.m_apLe)) nr = 10015;
    }
    if (nr == 0) return 0;
    if (zeigen) ShowMeldung(nr, MeldungText(-602401) + ": " + std::to_string(unt.m_nNummer));
    return 1;
}

void CPDlgBefehle::ToggleFix()
{
    if (CMinutStp::IstMinutenModus()) return;
    CPDlgZellInfo zelle;
    const bool hatZelle = m_Raster.GetAktZelle(zelle);
    CUnt* unt = hatZelle ? zelle.GetErsteUnt() : nullptr;
    const bool bandZelle = unt != nullptr && m_Raster.GetAktBand() != nullptr &&
                           PlanZelleBandAn(*unt, m_Raster.SlotIndex(m_Raster.GetAktStunde())) == m_Raster.GetAktBand();
    if (m_Raster.HatMehrfachAuswahl() || bandZelle) {
        m_Raster.FixSelection();
        return;
    }
    if (unt == nullptr || zelle.GetErsteStd() == nullptr) return;
    if (CheckXFixiert(*unt, true) != 0) return;
    CUntStd* std = unt->GetStd(m_Raster.SlotIndex(m_Raster.GetAktStunde()));
    if (std == nullptr) return;
    unt->SetFix(*std, (std->m_nFlags & CUntStd::kFixiert) == 0);
    m_Raster.Refresh();
}

// ---- history ------------------------------------------------------------

void CPDlgBefehle::UndoHistEntry(const CPlanHistEintrag& eintrag)
{
    if (eintrag.m_pUnt == nullptr || eintrag.m_pStunde == nullptr) return;
    CUnt& unt = *eintrag.m_pUnt;
    const int schulStunde = eintrag.m_pStunde->m_nStunde;
    auto& hist = ThePlanListen().m_apHist;
    const std::size_t vorher = hist.size();
    if ((eintrag.m_nFlags & CPlanHistEintrag::kVerplant) != 0) {
        EntplanUnt(unt, schulStunde, eintrag.m_nBeginn, 0x01);
    } else if (CMinutStp::IstMinutenModus()) {
        // A removed minute placement comes back at its day, start and length.
        CMinutStp& minut = TheMinutStp();
        minut.m_pUnt = &unt;
        minut.NewMinutStd(eintrag.m_pStunde->m_nTag, untsatz::SchritteZuMinuten(eintrag.m_nBeginn),
                          eintrag.m_nLaenge * untsatz::kMinutenProSchritt, 0);
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    } else {
        int flags = kSchulStunde;
        if ((eintrag.m_nFlags & CPlanHistEintrag::kHaelfte40) != 0) flags |= kHalb40;
        if ((eintrag.m_nFlags & CPlanHistEintrag::kHaelfte20) != 0) flags |= kHalb20;
        PlanUnt(unt, schulStunde, flags);
    }
    // the undo leaves no entry of its own
    if (hist.size() > vorher) hist.erase(hist.begin());
}

bool CPDlgBefehle::UndoPlanHist()
{
    auto& hist = ThePlanListen().m_apHist;
    if (hist.empty()) return false;
    const CPlanHistEintrag neuester = *hist.front();
    hist.erase(hist.begin());
    UndoHistEntry(neuester);
    if ((neuester.m_nFlags & CPlanHistEintrag::kPaar) != 0 && !hist.empty()) {
        const CPlanHistEintrag zweiter = *hist.front();
        hist.erase(hist.begin());
        UndoHistEntry(zweiter);
    }
    RefreshAfterHist();
    if (neuester.m_pUnt != nullptr && neuester.m_pStunde != nullptr) {
        m_Raster.ShowUntAndSlot(neuester.m_pUnt, neuester.m_pStunde->m_nStunde);
    }
    return true;
}

void CPDlgBefehle::RefreshAfterHist()
{
    TheDaten().RecalcStpLists(0);
    BuildNvpListe();
    m_Raster.UpdateViews(kHintPlanung);
}

// ---- rows and lessons at the current cell --------------------------------

void CPDlgBefehle::ToggleCutRows()
{
    if (m_Raster.HatStundenAuswahl()) return;
    m_Raster.SetFensterBits(m_Raster.GetFensterBits() ^ IPDlgRaster::kFensterZeilenKappen);
    // Switched on, the grid's layout cuts the rows below the lesson block.
    m_Raster.Refresh();
}

void CPDlgBefehle::MakeCurrentUnt()
{
    CPDlgZellInfo zelle;
    if (!m_Raster.GetAktZelle(zelle) || zelle.GetErsteUnt() == nullptr) return;
    CUnt* unt = zelle.GetErsteUnt();
    m_Raster.ShowUnt(unt, 1);
    if ((m_Raster.GetFensterBits() & IPDlgRaster::kFensterBand) != 0) {
        m_Raster.SetAktBand(PlanZelleBandAn(*unt, m_Raster.SlotIndex(m_Raster.GetAktStunde())));
    }
}

void CPDlgBefehle::ShowSecondUnt()
{
    CPDlgZellInfo zelle;
    if (!m_Raster.GetAktZelle(zelle) || zelle.GetErsteUnt() == nullptr) return;
    std::vector<CUnt*> liste = m_Raster.GetUntListe();
    if (liste.size() <= 1) {
        liste.push_back(zelle.GetErsteUnt());
    } else {
        liste[1] = zelle.GetErsteUnt();
    }
    m_Raster.SetUntListe(std::move(liste));
    m_Raster.Refresh();
}

void CPDlgBefehle::EndCellEntry(const std::string& alt, const std::string& neu)
{
    if (neu == alt) return;
    if (neu == "x" || neu == "X") {
        PlanSelectedUnt(0);
        return;
    }
    if (neu == "&") {
        PlanSelectedUnt(kModusKollision);
        return;
    }
    if (neu == "&&") {
        PlanSelectedUnt(kModusKollision | kModusLeKollision | kModusRaeume);
        return;
    }
    int nummer = 0;
    for (const char c : neu) {
        if (c == ' ') continue;
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            nummer = 0;
            break;
        }
        nummer = nummer * 10 + (c - '0');
    }
    if ((m_Raster.GetFensterBits() & IPDlgRaster::kFensterDialog) != 0) {
        // the typed short name replaces the row's element
        CElement* element = nullptr;
        if (const CElement* zeile = m_Raster.GetZeilenElement()) {
            if (CElListe* liste = TheDaten().GetListe(zeile->m_cArt)) element = liste->FindByName(neu, CElListe::kNameStill);
        } else if (nummer < 1 || TheUntListe().FindByNr(nummer, 3) == nullptr) {
            element = TheDaten().FindElement(neu, "KLRF", 0);
        }
        if (element != nullptr) {
            m_Raster.SetZeilenElement(element);
            return;
        }
        if (m_Raster.GetZeilenElement() != nullptr) return;
    }
    if (nummer > 0) {
        if (CUnt* unt = TheUntListe().FindByNr(nummer, 3)) m_Raster.ShowUnt(unt, 1);
    }
}
