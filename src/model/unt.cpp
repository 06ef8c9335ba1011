#include "model/unt.h"

#include <numeric>

#include "model/minutenstundenplan.h"
#include "model/zeitraster.h"

CUnt::CUnt() { Reset(); }

CUnt::~CUnt() { CUnt::ClearData(); }

void CUnt::Reset()
{
    // The scalar part from the flag word to the period copies; the owned
    // objects are expected freed (ClearData).
    m_nFlags = 0;
    m_nFlags2 = 0;
    m_nZustand1 = m_nZustand2 = m_nZustand3 = m_nZustand5 = m_nZustand6 = 0;
    m_aZustandPlanung = {};
    m_nVormittag = 0;
    m_cFolgeKla = m_cFolgeLe = m_cKollision = m_cCode4 = 0;
    m_nZustandWeiter = 0;
    m_nDoppelMin = m_nDoppelMax = m_nRaumStunden = 0;
    m_aZaehlerPlanung = {};
    m_nOffen = m_nInPlatzierung = m_nPeriode = m_nFeld15Nr = 0;
    m_nFeld15Wert = m_nNummernFeld = 0;
    m_nVordergrund = m_nHintergrund = 0;
    m_nNummer = m_nDbNummer = m_nDbZaehler = m_nJahresStunden = 0;
    m_pBeschreibung = nullptr;
    m_pGru = nullptr;
    m_pZeitbereich = nullptr;
    m_pGruBereiche.reset();
    m_pFolge = nullptr;
    m_pPerioden = nullptr;
    m_pMinStd.reset();
    m_pSchueler.reset();
    m_pUpis.reset();

    m_Zeitwunsch.Empty();
    m_szWert = kWertCodeLeer;
    m_nReserve = 0;
    m_nWertFaktor = kFaktorEins;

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

    m_nZustand4 = kZ4Zeitbereich;
    m_nLeer = 0xFF;
    m_nStunden = 1;
    m_nPrioritaet = kPrioritaetStandard;

    if (IsMinutenStundenplan() && m_pMinStd == nullptr) m_pMinStd = std::make_unique<CUntStdListe>();
}

void CUnt::ClearData()
{
    m_pMinStd.reset();
    m_pSchueler.reset();
    m_pUpis.reset();
    m_pGenerierung.reset();
    m_OptDaten.Clear();
    m_pGruBereiche.reset();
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
