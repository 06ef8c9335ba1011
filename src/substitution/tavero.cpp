#include "substitution/tavero.h"

#include <algorithm>

#include "base/meldung.h"
#include "calendar/kalendertag.h"
#include "model/schule.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"

CTavero::CTavero() = default;
CTavero::~CTavero() = default;

CTavero& TheTavero() { return TheSchule().Teil<CTavero>(); }

void CTavero::DeleteAll()
{
    m_pAktAbsenz = nullptr;
    m_pAktVeranstaltung = nullptr;
    m_pAktVertretung = nullptr;
    m_apMarkiert.clear();
    m_apVertretungen.clear();
    m_nVtrZaehler = 0;
    m_apVeranstaltungen.clear();
    m_apAbsenzen.clear();
    m_nAbsenzZaehler = 0;
    m_nVAZaehler = 0;
}

CAbsenz& CTavero::CAbsenzNeu()
{
    auto absenz = std::make_unique<CAbsenz>();
    // Numbered at once, so that its row finds it; until it has an element
    // it is the unfinished absence.
    absenz->m_nNummer = NeueAbsenzNr();
    absenz->m_Von = GetKalenderTag();
    absenz->m_Bis = absenz->m_Von;
    absenz->m_nStundeVon = 1;
    absenz->m_nStundeBis = std::max(1, TheZeitraster().m_nStundenProTag);
    absenz->SetFlag(CAbsenz::kNeu, true);
    return AddAbsenz(std::move(absenz));
}

CAbsenz& CTavero::AddAbsenz(std::unique_ptr<CAbsenz> absenz)
{
    m_apAbsenzen.push_back(std::move(absenz));
    return *m_apAbsenzen.back();
}

CVeranstaltung& CTavero::NeueVeranstaltung()
{
    auto va = std::make_unique<CVeranstaltung>();
    va->m_Von = GetKalenderTag();
    va->m_Bis = va->m_Von;
    va->m_nStundeVon = 1;
    va->m_nStundeBis = std::max(1, TheZeitraster().m_nStundenProTag);
    va->SetFlag(CVeranstaltung::kNeu, true);
    m_apVeranstaltungen.push_back(std::move(va));
    return *m_apVeranstaltungen.back();
}

// Gap: in database mode the numbers come from the key generator.
int CTavero::NeueAbsenzNr() { return ++m_nAbsenzZaehler; }
int CTavero::NeueVANr() { return ++m_nVAZaehler; }
void CTavero::VANrZurueck()
{
    if (m_nVAZaehler > 0) --m_nVAZaehler;
}

CAbsenz* CTavero::GetAbsenz(int nummer, int option) const
{
    for (const auto& absenz : m_apAbsenzen) {
        if (absenz->m_nNummer == nummer && nummer > 0) return absenz.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}

CVeranstaltung* CTavero::GetVeranstaltung(int nummer, int option) const
{
    for (const auto& va : m_apVeranstaltungen) {
        if (va->m_nNummer == nummer && nummer > 0) return va.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}

CAbsenz* CTavero::FindOffeneAbsenz() const
{
    for (auto it = m_apAbsenzen.rbegin(); it != m_apAbsenzen.rend(); ++it) {
        const CAbsenz& absenz = **it;
        if (absenz.m_nNummer > 0 && absenz.m_pElement == nullptr && !absenz.IsGeloescht()) return it->get();
    }
    return nullptr;
}

CVeranstaltung* CTavero::FindOffeneVeranstaltung() const
{
    for (const auto& va : m_apVeranstaltungen) {
        if (va->m_nNummer == 0 && !va->IsGeloescht()) return va.get();
    }
    return nullptr;
}

// ---- Substitutions ------------------------------------------------------------

CVertretung& CTavero::NeueVertretung(const CDatum& tag, int stunde)
{
    auto vertretung = std::make_unique<CVertretung>();
    vertretung->m_Tag = tag;
    vertretung->m_nStunde = stunde;
    vertretung->Setze2(CVertretung::kNeu, true);
    return AddVertretung(std::move(vertretung));
}

CVertretung& CTavero::AddVertretung(std::unique_ptr<CVertretung> vertretung)
{
    if (vertretung->m_nNummer <= 0) {
        vertretung->m_nNummer = ++m_nVtrZaehler;
    } else {
        m_nVtrZaehler = std::max(m_nVtrZaehler, vertretung->m_nNummer);
    }
    m_apVertretungen.push_back(std::move(vertretung));
    Geaendert();
    return *m_apVertretungen.back();
}

CVertretung& CTavero::Teilen(const CVertretung& vertretung)
{
    auto kopie = std::make_unique<CVertretung>();
    kopie->CopyFrom(vertretung);
    kopie->m_nNummer = 0;
    kopie->m_pWeitere = nullptr;
    kopie->Setze2(CVertretung::kTeilKopie, true);
    kopie->Setze2(CVertretung::kGeaendert, true);
    return AddVertretung(std::move(kopie));
}

CVertretung* CTavero::GetVertretung(int nummer, int option) const
{
    for (const auto& vertretung : m_apVertretungen) {
        if (vertretung->m_nNummer == nummer && nummer > 0) return vertretung.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}
