#include "optimiser/optkontext.h"

#include "model/schule.h"

namespace {

// This thread's selected context; while none is selected the current
// school's own context serves.
thread_local COptKontext* t_pAktuell = nullptr;

}  // namespace

COptKontext::COptKontext() = default;

COptKontext::COptKontext(COptKontext& lauf) : m_pLauf(&lauf) {}

COptKontext::~COptKontext()
{
    // Parts that still ask for their context while they go find it current.
    COptKontextAuswahl auswahl(*this);
    m_teile.Leeren();
}

COptKontext& TheOptKontext() { return t_pAktuell != nullptr ? *t_pAktuell : TheSchule().Teil<COptKontext>(); }

COptKontextAuswahl::COptKontextAuswahl(COptKontext& kontext) : m_pVorher(t_pAktuell) { t_pAktuell = &kontext; }

COptKontextAuswahl::~COptKontextAuswahl() { t_pAktuell = m_pVorher; }
