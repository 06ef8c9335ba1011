#include "input/umatrixeinstwerte.h"

#include "input/umatrix.h"
#include "model/umatrixoptionen.h"

CUMatrixEinstWerte::CUMatrixEinstWerte()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    m_bFachgruppen = o.m_bFachgruppen;
    m_bWoche = o.m_bWoche;
    m_bKopplungen = o.m_bKopplungen;
    m_bWerte = o.m_bWerte;
    m_bUnr = o.m_bUnr;
    m_bNeuerUnt = o.m_bNeuerUnt;
    m_bZeilen = o.m_nZeilenSumme != 0 ? 1 : 0;
    m_bSpalten = o.m_nSpaltenSumme != 0 ? 1 : 0;
    m_bLeereAusblenden = o.m_bLeereAusblenden;
    m_nZeilenSumme = o.m_nZeilenSumme;
    m_nSpaltenSumme = o.m_nSpaltenSumme;
    m_nZellAnzeige = m_bUnr == 1 ? kZellUnr : (m_bWerte == 1 ? kZellWerte : kZellWst);
    m_bKlaStundentafel = o.m_bKlaStundentafel;
    m_bKlaAbteilung = o.m_bKlaAbteilung;
    m_nGruppierung = m_bKlaStundentafel == 1 ? kGruppeStundentafel : (m_bKlaAbteilung == 1 ? kGruppeAbteilung : kGruppeKeine);
}

void CUMatrixEinstWerte::Ok(CUMatrix& matrix, int zellAnzeige, int gruppierung)
{
    const bool anwenden = zellAnzeige != m_nZellAnzeige || gruppierung != m_nGruppierung || m_bGeaendert != 0;
    if (anwenden) {
        m_bWerte = zellAnzeige == kZellWerte ? 1 : 0;
        m_bUnr = zellAnzeige == kZellUnr ? 1 : 0;
        m_bKlaStundentafel = gruppierung == kGruppeStundentafel ? 1 : 0;
        m_bKlaAbteilung = gruppierung == kGruppeAbteilung ? 1 : 0;
        m_nZellAnzeige = zellAnzeige;
        m_nGruppierung = gruppierung;
    }
    auto modus = [this](int an) { return an == 0 ? 0 : (m_bWerte != 0 ? 3 : (m_bKopplungen != 0 ? 2 : 1)); };
    m_nZeilenSumme = modus(m_bZeilen);
    m_nSpaltenSumme = modus(m_bSpalten);
    if (anwenden) {
        CUMatrixOptionen neu = CUMatrix::Opt();
        neu.m_nZeilenSumme = m_nZeilenSumme;
        neu.m_nSpaltenSumme = m_nSpaltenSumme;
        neu.m_bFachgruppen = m_bFachgruppen;
        neu.m_bKlaStundentafel = m_bKlaStundentafel;
        neu.m_bWoche = m_bWoche;
        neu.m_bKlaAbteilung = m_bKlaAbteilung;
        neu.m_bWerte = m_bWerte;
        neu.m_bUnr = m_bUnr;
        neu.m_bKopplungen = m_bKopplungen;
        neu.m_bNeuerUnt = m_bNeuerUnt;
        neu.m_bLeereAusblenden = m_bLeereAusblenden;
        matrix.SetOptionen(neu);
    }
    m_bGeaendert = 0;
}
