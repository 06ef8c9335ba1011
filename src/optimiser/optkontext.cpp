#include "optimiser/optkontext.h"

#include <memory>

namespace {

// This thread's current context and, while none is selected, the context the
// thread works on by itself.
thread_local COptKontext* t_pAktuell = nullptr;

COptKontext& EigenerKontext()
{
    thread_local std::unique_ptr<COptKontext> eigener = std::make_unique<COptKontext>();
    return *eigener;
}

}  // namespace

COptKontext::COptKontext() = default;

COptKontext::~COptKontext()
{
    // Parts that still ask for their context while they go find it current.
    COptKontextAuswahl auswahl(*this);
    m_teile.Leeren();
}

COptKontext& TheOptKontext() { return t_pAktuell != nullptr ? *t_pAktuell : EigenerKontext(); }

COptKontextAuswahl::COptKontextAuswahl(COptKontext& kontext) : m_pVorher(t_pAktuell) { t_pAktuell = &kontext; }

COptKontextAuswahl::~COptKontextAuswahl() { t_pAktuell = m_pVorher; }
