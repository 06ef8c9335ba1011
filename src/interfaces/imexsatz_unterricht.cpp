// The lesson import of the interchange record: consecutive lines with the
// same key make one lesson; and the delete of the entity a line names.

#include <algorithm>
#include <memory>

#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kPlatzKapazitaet = 3;

// The school works with students: the student list holds one.
bool SchuleMitStudenten()
{
    const CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return false;
    const auto elemente = liste->Elemente();
    return std::any_of(elemente.begin(), elemente.end(), [](const auto& e) { return !e->IsGeloescht(); });
}

}  // namespace

int CImExSatz::ImportUnterricht(CUnt*& unt)
{
    unt = nullptr;
    if (!IsValid()) return 1;
    const std::string schluessel = GetFeld(CUntFeld::Nummer);
    if (schluessel != m_strUntSchluessel || m_pUnt == nullptr) {
        if (m_pUnt != nullptr) FinishUnterricht(m_pUnt);
        m_strUntSchluessel = schluessel;
        FindOrCreateUnterricht(schluessel, m_pUnt);
        m_nZeilen = 0;
    }
    if (m_pUnt == nullptr) return -1;
    ++m_nZeilen;
    m_pUnt->ReadImEx(*this);
    if (HasOption(kOptSchuelerListe) && !m_pUnt->HasSchueler() && SchuleMitStudenten()) m_pUnt->SetSchuelerListe(1);
    unt = m_pUnt;
    m_bGeaendert = 1;
    m_bUntListeGeaendert = true;
    return 0;
}

int CImExSatz::FindOrCreateUnterricht(std::string_view schluessel, CUnt*& unt)
{
    unt = nullptr;
    if (m_nZeilenArt == 1 || m_nZeilenArt == 2) {
        unt = FindUnterricht(schluessel, m_nZeilenArt);
    } else {
        unt = FindUnterricht(schluessel, 0);
    }
    CUntListe& liste = TheUntListe();
    if (unt == nullptr) {
        auto neu = std::make_unique<CUnt>();
        neu->m_nNummer = liste.GetMaxNr() + 1;
        neu->m_strText2 = m_strZeile;
        // With several periods the lesson list holds the current period's
        // lessons: a lesson added to it belongs to that period.
        neu->m_apFa.clear();
        neu->m_apKla.clear();
        neu->m_aKoppZeilen.clear();
        neu->m_apLe.clear();
        neu->m_aStd.clear();
        neu->m_aStd.reserve(kPlatzKapazitaet);
        unt = liste.Add(std::move(neu));
    }
    m_bUntListeGeaendert = true;
    m_bGeaendert = 1;
    return unt != nullptr ? 0 : 1;
}

void CImExSatz::FinishUnterricht(CUnt*& unt)
{
    if (unt != nullptr && !m_strUntSchluessel.empty()) {
        // Room rows no coupling line refers to go, from the last one down;
        // the lines behind a removed row move down with it.
        for (int zeile = static_cast<int>(unt->m_aRaumZeilen.size()); zeile >= 1; --zeile) {
            const bool benutzt = std::any_of(unt->m_aKoppZeilen.begin(), unt->m_aKoppZeilen.end(),
                                             [zeile](const CKoppZeile& k) { return k.m_nRaumIndex == zeile; });
            if (benutzt) continue;
            unt->m_aRaumZeilen.erase(unt->m_aRaumZeilen.begin() + (zeile - 1));
            for (CKoppZeile& koppZeile : unt->m_aKoppZeilen) {
                if (koppZeile.m_nRaumIndex > zeile) --koppZeile.m_nRaumIndex;
            }
        }
        unt->ResetStd();
    }
    unt = nullptr;
    m_strUntSchluessel.clear();
}

CUnt* CImExSatz::KursAnlegen(std::string_view lehrer, std::string_view klasse, std::string_view fach)
{
    CImExSatz satz(kImExUntZeile);
    satz.SetZeile(0, "-1", kFeldErsetzen);
    satz.SetFeld(CUntFeld::Lehrer, lehrer);
    satz.SetFeld(CUntFeld::Klasse, klasse);
    satz.SetFeld(CUntFeld::Fach, fach);
    satz.SetFeld(CUntFeld::Wochenstunden, "1");
    CUnt* unt = nullptr;
    satz.ImportUnterricht(unt);
    if (unt != nullptr) {
        m_bGeaendert = 1;
        m_bUntListeGeaendert = true;
    }
    return unt;
}

int CImExSatz::DeleteEntity()
{
    const int art = m_nArt & 0xFFF;
    if (art == kImExUntZeile) {
        CUnt* unt = FindUnterricht(m_strZeile, m_nZeilenArt);
        if (unt == nullptr) return -6;
        if (unt->Delete(CUnt::kLoeschenStill) == 0) return -7;
        m_bUntListeGeaendert = true;
        m_bGeaendert = 1;
        return 0;
    }
    if ((art >= kImExRaum && art <= kImExKlasse) || art == kImExStudent) {
        CElement* element = FindElement({}, 0);
        if (element == nullptr) return -6;
        if (element->Delete(CElement::kLoeschenStill) != 0 || !element->IsGeloescht()) return -7;
        m_bElListeGeaendert = true;
        m_bGeaendert = 1;
    }
    return 0;
}
