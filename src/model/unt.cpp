#include "model/unt.h"

#include <numeric>

#include "model/minutenstundenplan.h"
#include "model/schuljahr.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

CUnt::CUnt()
{
    Reset();
    if (CUntListe* liste = GetUntListe()) liste->SetAenderung(CUntListe::kUntNeu);
}

CUnt::~CUnt() { CUnt::ClearData(); }

void CUnt::Reset()
{
    // The scalar part takes the values of a new lesson: all 0 but the blank
    // flags (0xFF), state byte 4 (computes its range), the value code
    // (blanks), the value factor (1.0), one weekly period and priority 5.
    // Callers free the owned objects first (ClearData); a student list
    // left over still lets its students go.
    SetSchuelerListe(0);
    static_cast<CUntSkalar&>(*this) = CUntSkalar();
    m_pMinStd.reset();
    m_pUpis.reset();
    m_Zeitwunsch.Empty();

    m_apFa.clear();
    m_apKla.clear();
    m_apLe.clear();
    m_aKoppZeilen.clear();
    m_aKlaZeichen.clear();
    m_aRaumZeilen.clear();
    m_strCodes.clear();
    m_aBloecke.clear();
    m_aHilfs.clear();
    m_aStd.clear();

    m_VonDatum.Reset();
    m_BisDatum.Reset();
    if (CUntListe* liste = GetUntListe()) {
        liste->ClearAenderung(CUntListe::kStdVorbereitet);
        m_VonDatum = TheSchuljahr().GetBeginn();
        m_BisDatum = TheSchuljahr().GetEnde();
    }

    if (IsMinutenStundenplan() && m_pMinStd == nullptr) m_pMinStd = std::make_unique<CUntStdListe>();
}

void CUnt::ClearData()
{
    m_pMinStd.reset();
    SetSchuelerListe(0);
    m_pUpis.reset();
    m_pGenerierung.reset();
    m_OptDaten.Clear();
    m_GruBereiche.reset();
    m_Zeitwunsch.Empty();
    DeleteKoppZeilen();
    m_aStd.clear();
    m_aRaumZeilen.clear();
    m_aKlaZeichen.clear();
    m_strCodes.clear();
    m_aBloecke.clear();
    m_pBeschreibung = nullptr;
}

bool CUnt::SumZeitwuensche() const
{
    const auto& werte = m_Zeitwunsch.m_aWerte;
    return !werte.empty() && std::accumulate(werte.begin(), werte.end(), 0) != 0;
}

int CUnt::GetTagStunde(int n, int& tag, int& periode) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_aStd.size()) return -1;
    const CZrStunde* stunde = TheZeitraster().GetStunde(m_aStd[static_cast<std::size_t>(n)].m_nStunde);
    if (stunde == nullptr) return 1;
    tag = stunde->m_nTag;
    periode = stunde->m_nPeriode;
    return 0;
}

void CUnt::SetSchuelerListe(int flag)
{
    if (flag == 1) {
        if (m_pSchueler == nullptr) m_pSchueler = std::make_unique<CUntSchueler>();
    } else if (flag == 0 && m_pSchueler != nullptr) {
        m_pSchueler->Detach(*this);
        m_pSchueler.reset();
    }
}
