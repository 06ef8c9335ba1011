#include "courses/kurs_iterator.h"

#include "base/periodenzahl.h"

CKursIterator::CKursIterator(int flags, const CKla* klasse, int jahrgang, int periode)
    : m_nFlags(flags), m_pKlasse(klasse), m_nJahrgang(jahrgang), m_nPeriode(GetPeriodenZahl() < 2 ? -1 : periode)
{
}

std::uint32_t CKursIterator::Generation(const CKursBestand& bestand) const
{
    return m_nPeriode < 0 ? bestand.GetGeneration() : bestand.GetPeriodeGeneration();
}

CKurs* CKursIterator::First(int* anzahl)
{
    CKursBestand& bestand = TheKursBestand();
    if (m_nPeriode < 0) {
        bestand.EnsureKurse();
        m_pListe = &bestand.Kurse();
    } else {
        m_pListe = &bestand.KursePeriode(m_nPeriode);
    }
    m_nGeneration = Generation(bestand);
    m_nPosition = 0;
    if (anzahl != nullptr) *anzahl = static_cast<int>(m_pListe->size());
    return Next();
}

CKurs* CKursIterator::Next()
{
    if (m_pListe == nullptr) return nullptr;
    if (Generation(TheKursBestand()) != m_nGeneration) {
        m_pListe = nullptr;
        return nullptr;
    }
    while (m_nPosition < m_pListe->size()) {
        CKurs* kurs = (*m_pListe)[m_nPosition++].get();
        if (PasstKursFilter(*kurs, m_nFlags, m_pKlasse, m_nJahrgang)) return kurs;
    }
    return nullptr;
}
