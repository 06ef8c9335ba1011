#include "model/klgruppentabelle.h"

#include "base/zeitrasterbasis.h"
#include "model/schule.h"

CKlGruppenTabelle::CKlGruppenTabelle()
    : m_aStunden(static_cast<std::size_t>(AktivesZeitraster().GetStunden()) + 1, 0)
{
}

CKlGruppenTabelle* CKlGruppenListe::Add(std::unique_ptr<CKlGruppenTabelle> tabelle)
{
    if (tabelle == nullptr) return nullptr;
    m_apTabellen.push_back(std::move(tabelle));
    return m_apTabellen.back().get();
}

CKlGruppenListe& TheKlGruppenListe() { return TheSchule().Teil<CKlGruppenListe>(); }
