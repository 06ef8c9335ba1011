#include "planning/pdlgbewertung.h"

#include "model/opteinstellungen.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"

CPDlgBewertung::CPDlgBewertung() : m_pKontext(std::make_unique<COptKontext>()) {}

CPDlgBewertung::~CPDlgBewertung() = default;

COptKontext& CPDlgBewertung::Kontext()
{
    if (!m_bEingerichtet) {
        m_bEingerichtet = true;
        const COptKontextAuswahl auswahl(*m_pKontext);
        COptimierung& opt = TheOptimierung();
        opt.m_nSperrKosten = TheOptEinstellungen().m_nSperrKosten;
        opt.BewertungEinrichten();
        if (m_pErsatz != nullptr) SetBewertung(m_pErsatz);
    }
    return *m_pKontext;
}
