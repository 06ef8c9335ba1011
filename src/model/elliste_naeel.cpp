// The nested iteration of the element lists: one program-wide table of
// iteration slots, shared by all lists, so that iterations over one or
// several lists can run inside each other on different slots.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/meldung.h"
#include "base/utf8.h"
#include "model/elliste.h"
#include "model/stpel.h"

namespace {

struct CNaeElSlot {
    std::int32_t m_nGruppen = 0;   // period groups to visit
    std::int32_t m_nElemente = 0;  // elements of the list at the start
    std::int32_t m_nKopien = 0;    // copies of the current group
    std::int32_t m_nGruppe = 0;    // index of the current group
    std::int32_t m_nElement = 0;   // index of the next element
    std::int32_t m_nKopie = -1;    // next copy of the group; -1: list element not yet returned
    std::int32_t m_nOptionen = 0;  // the options of the start
};

constexpr std::size_t kSlotWachstum = 10;

std::vector<CNaeElSlot>& Slots()
{
    static std::vector<CNaeElSlot> slots;
    return slots;
}

CNaeElSlot& Slot(int nummer)
{
    std::vector<CNaeElSlot>& slots = Slots();
    const auto index = static_cast<std::size_t>(nummer);
    if (index >= slots.size()) slots.resize((index / kSlotWachstum + 1) * kSlotWachstum);
    return slots[index];
}

bool Nimmt(const CElement* kandidat, int optionen)
{
    if (kandidat == nullptr) return false;
    if ((optionen & CElListe::kNaeGeloeschte) != 0) return true;
    if (kandidat->IsGeloescht()) return false;
    return (optionen & CElListe::kNaeOhneIgnorierte) == 0 || !kandidat->IsIgnoriert();
}

// Characters, not bytes: the length serves the width of name columns.
std::size_t Zeichenzahl(std::string_view text)
{
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < text.size(); ++anzahl) NextUtf8Zeichen(text, pos);
    return anzahl;
}

}  // namespace

CElement* CElListe::NaeEl(int optionen, int slot)
{
    if (slot < 0) return nullptr;  // the caller's mistake
    CNaeElSlot& s = Slot(slot);
    if ((optionen & kNaeFortsetzen) != 0) {
        if (slot > 0) s = Slot(slot - 1);
        return nullptr;
    }
    if ((optionen & kNaeStart) != 0) {
        s = CNaeElSlot();
        s.m_nOptionen = optionen;
        s.m_nGruppen = HatPeriodenGruppen() ? static_cast<std::int32_t>(m_pPeriodenGruppen->size()) : 0;
        s.m_nElemente = GetSize();
        return nullptr;
    }
    if ((optionen & kNaeNaechstes) == 0) {
        ShowMeldungText("NaeEl falsche Option");
        return nullptr;
    }

    const int wirksam = optionen | s.m_nOptionen;
    const bool gruppenWeise = (wirksam & kNaeOhneGruppen) == 0 && s.m_nGruppen > 0 && m_pPeriodenGruppen != nullptr;
    if (gruppenWeise) {
        const int gruppen = std::min<int>(s.m_nGruppen, static_cast<int>(m_pPeriodenGruppen->size()));
        while (s.m_nGruppe < gruppen) {
            const CElPerioden& gruppe = *(*m_pPeriodenGruppen)[static_cast<std::size_t>(s.m_nGruppe)];
            CElement* kandidat = nullptr;
            if (s.m_nKopie < 0) {
                s.m_nKopie = 0;
                s.m_nKopien = static_cast<std::int32_t>(gruppe.m_apKopien.size());
                kandidat = gruppe.m_pListenElement;
            } else if (s.m_nKopie < s.m_nKopien && s.m_nKopie < static_cast<int>(gruppe.m_apKopien.size())) {
                kandidat = gruppe.m_apKopien[static_cast<std::size_t>(s.m_nKopie++)].get();
            } else {
                ++s.m_nGruppe;
                s.m_nKopie = -1;
                continue;
            }
            if (Nimmt(kandidat, wirksam)) return kandidat;
        }
    }
    while (s.m_nElement < s.m_nElemente) {
        CElement* kandidat = GetAt(s.m_nElement++);
        // Members of a group came with their group.
        if (gruppenWeise && PeriodenGruppe(kandidat) != nullptr) continue;
        if (Nimmt(kandidat, wirksam)) return kandidat;
    }
    return nullptr;
}

CElement* CElListe::GetNtes(int n, int optionen)
{
    NaeEl(kNaeStart | optionen, 0);
    for (int i = 1;; ++i) {
        CElement* element = NaeEl(kNaeNaechstes, 0);
        if (element == nullptr || i == n) return element;
    }
}

int CElListe::GetMaxNameLen()
{
    std::size_t laenge = 3;
    NaeEl(kNaeStart, 0);
    while (const CElement* element = NaeEl(kNaeNaechstes, 0)) laenge = std::max(laenge, Zeichenzahl(element->m_strName));
    return static_cast<int>(laenge) + 2;
}
