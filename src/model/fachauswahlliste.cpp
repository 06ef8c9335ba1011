#include "model/fachauswahlliste.h"

#include <algorithm>

#include "base/kennbuchstaben.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"

namespace {

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && MakeUpperNational(a) == MakeUpperNational(b);
}

// The subjects of the subject list that are not deleted, in list order.
std::vector<CFa*> Faecher()
{
    std::vector<CFa*> faecher;
    const CElListe* liste = TheDaten().GetListe('F');
    if (liste == nullptr) return faecher;
    for (const auto& element : liste->Elemente()) {
        if (auto* fach = dynamic_cast<CFa*>(element.get()); fach != nullptr && !fach->IsGeloescht()) {
            faecher.push_back(fach);
        }
    }
    return faecher;
}

}  // namespace

void CFachAuswahl::AddFach(CFa* fach)
{
    if (fach != nullptr && std::ranges::find(m_apFaecher, fach) == m_apFaecher.end()) m_apFaecher.push_back(fach);
}

void CFachAuswahl::ResolveGruppe()
{
    for (CFa* fach : Faecher()) {
        if (GleichOhneFall(fach->m_strFachgruppe, m_strName)) {
            AddFach(fach);
            m_cArt = kGruppe;
        }
    }
}

void CFachAuswahl::ResolveMuster()
{
    for (CFa* fach : Faecher()) {
        if (MatchWildcard(m_strName, fach->m_strName)) {
            AddFach(fach);
            m_cArt = kMuster;
        }
    }
}

std::vector<CFa*> CFachAuswahlListe::ResolveFaecher(std::string_view name)
{
    std::vector<CFa*> faecher;
    CElListe* liste = TheDaten().GetListe('F');
    if (liste == nullptr || name.empty()) return faecher;
    if (auto* fach = dynamic_cast<CFa*>(liste->FindByName(name, 0))) {
        faecher.push_back(fach);
        return faecher;
    }
    for (int i = 0; i < liste->GetSize(); ++i) {
        if (auto* fach = dynamic_cast<CFa*>(liste->GetAt(i)); fach != nullptr && fach->m_strFachgruppe == name) {
            faecher.push_back(fach);
        }
    }
    return faecher;
}

void CFachAuswahlListe::Add(std::string_view name)
{
    if (FindByName(name) != nullptr) return;
    auto eintrag = std::make_unique<CFachAuswahl>(std::string(name));
    auto stelle = m_apEintraege.end();
    if (m_bSortiert) {
        stelle = std::ranges::find_if(m_apEintraege, [name](const auto& e) { return std::string_view(e->m_strName) > name; });
    }
    m_apEintraege.insert(stelle, std::move(eintrag));
}

void CFachAuswahlListe::AddNoCase(std::string_view name)
{
    if (std::ranges::any_of(m_apEintraege, [name](const auto& e) { return GleichOhneFall(e->m_strName, name); })) return;
    m_apEintraege.push_back(std::make_unique<CFachAuswahl>(std::string(name)));
}

CFachAuswahl* CFachAuswahlListe::FindByName(std::string_view name) const
{
    const auto it = std::ranges::find_if(m_apEintraege, [name](const auto& e) { return e->m_strName == name; });
    return it == m_apEintraege.end() ? nullptr : it->get();
}

int CFachAuswahlListe::FindIndex(std::string_view name) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CFachAuswahl& eintrag = GetAt(i);
        if (GleichOhneFall(eintrag.m_strName, name)) return i;
        if (eintrag.m_cArt == CFachAuswahl::kFach) continue;
        if (std::ranges::any_of(eintrag.m_apFaecher, [name](const CFa* f) { return GleichOhneFall(f->m_strName, name); })) {
            return i;
        }
    }
    return -1;
}

void CFachAuswahlListe::ResolveFaecher(bool gruppenZuerst)
{
    const std::vector<CFa*> faecher = Faecher();
    for (const auto& eintrag : m_apEintraege) {
        for (CFa* fach : faecher) {
            if (eintrag->m_strName == fach->m_strName) {
                eintrag->m_cArt = CFachAuswahl::kFach;
                eintrag->AddFach(fach);
                if (!gruppenZuerst) break;
            }
            if (GleichOhneFall(eintrag->m_strName, fach->m_strFachgruppe) && !fach->m_strFachgruppe.empty()) {
                if (gruppenZuerst) {
                    if (eintrag->m_cArt == CFachAuswahl::kFach && !eintrag->m_apFaecher.empty()) {
                        eintrag->m_apFaecher.erase(eintrag->m_apFaecher.begin());
                    }
                    eintrag->m_cArt = CFachAuswahl::kGruppe;
                    break;
                }
                eintrag->m_cArt = CFachAuswahl::kGruppe;
            }
        }
        if (eintrag->m_cArt == CFachAuswahl::kGruppe) {
            eintrag->ResolveGruppe();
        } else if (eintrag->m_cArt == CFachAuswahl::kOffen) {
            eintrag->ResolveMuster();
        }
    }
}
