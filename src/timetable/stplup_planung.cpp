// The magnifier under a planning window: it shows the planning grid's
// current cell and hands a chosen row back to the grid.

#include "model/unt.h"
#include "planning/pdlg.h"
#include "timetable/stplup.h"

void CStpLup::OhneZellWerte()
{
    m_bAlias = false;
    m_bKlassenZusammen = false;
    m_pVtrZustand = nullptr;
    m_Datum = {};
    m_nPeriode = 0;
    m_nPauseVor = m_nPauseNach = 0;
    m_astrZusatz.clear();
}

void CStpLup::UpdateFromPDlg()
{
    if (m_pPDlg == nullptr) return;
    OhneZellWerte();
    CStpEl* element = nullptr;
    int stunde = 0;
    if (!m_pPDlg->GetLupenZelle(element, stunde, m_apUnt, m_apStd)) {
        // No element or no period: the rows of the last cell go.
        m_pElement = nullptr;
        m_nStunde = 0;
        if (StpLupHatSpalten()) Leeren();
        return;
    }
    m_pElement = element;
    m_nStunde = stunde;
    Fill();
}

void CStpLup::ZeigeZiel(CStpEl* element, int stunde, const std::vector<CUnt*>& unterrichte)
{
    OhneZellWerte();
    m_pElement = element;
    m_nStunde = stunde;
    m_apUnt.clear();
    m_apStd.clear();
    for (CUnt* unt : unterrichte) {
        if (unt == nullptr) continue;
        m_apUnt.push_back(unt);
        m_apStd.push_back(unt->GetStd(stunde));
    }
    Fill();
}

void CStpLup::StpLupPDlgWahl(const CStpLupZeilen& zeile, int spalte)
{
    CUnt* unt = zeile.pUnt;
    const auto index = static_cast<std::size_t>(zeile.nUntIndex);
    if (zeile.nUntIndex >= 0 && index < m_apUnt.size() && m_apUnt[index] == unt) {
        // The lesson goes to the front of the slot's list.
        m_apUnt.erase(m_apUnt.begin() + zeile.nUntIndex);
        m_apUnt.insert(m_apUnt.begin(), unt);
        if (index < m_apStd.size()) {
            CUntStd* std = m_apStd[index];
            m_apStd.erase(m_apStd.begin() + zeile.nUntIndex);
            m_apStd.insert(m_apStd.begin(), std);
        }
        if (spalte == m_nSpalteBand && zeile.pBand != nullptr) {
            m_pPDlg->SetAktBand(zeile.pBand);
            m_pPDlg->ShowUnt(unt, 3);
            return;
        }
    }
    if (m_apUnt.empty()) return;
    // The grid shows the lesson and redraws, which refills the magnifier.
    m_pPDlg->ShowUnt(m_apUnt.front(), 1);
}
