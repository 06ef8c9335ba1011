#include "model/verschiebung.h"

#include "model/schule.h"

CStpVorschau::~CStpVorschau()
{
    if (m_pAnzeige != nullptr) m_pAnzeige->Zeigen(nullptr);
}

void CStpVorschau::Leeren()
{
    for (CStpVerschiebungen& liste : m_aListen) liste.clear();
}

void CStpVorschau::Zeigen() { VerschiebungsAnzeige().Zeigen(this); }

CVerschiebungsAnzeige::~CVerschiebungsAnzeige() { Zeigen(nullptr); }

void CVerschiebungsAnzeige::Zeigen(CStpVorschau* vorschau)
{
    if (vorschau == m_pGezeigt) return;
    if (m_pGezeigt != nullptr) m_pGezeigt->m_pAnzeige = nullptr;
    m_pGezeigt = vorschau;
    if (vorschau == nullptr) return;
    // A preview is drawn in one school at a time.
    if (vorschau->m_pAnzeige != nullptr) vorschau->m_pAnzeige->m_pGezeigt = nullptr;
    vorschau->m_pAnzeige = this;
}

std::span<const CStpVerschiebung> CVerschiebungsAnzeige::Liste(std::size_t i) const
{
    if (m_pGezeigt == nullptr) return {};
    return m_pGezeigt->Liste(i);
}

CVerschiebungsAnzeige& VerschiebungsAnzeige() { return TheSchule().Teil<CVerschiebungsAnzeige>(); }
