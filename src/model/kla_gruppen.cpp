// The class-group slot table as a class uses it while the optimiser places
// lessons: a letter group counts how many of its classes use a slot; a part
// of a divided class claims a slot for its part and raises the parts'
// targets once every part has reached its own.

#include <algorithm>
#include <cctype>

#include "model/daten.h"
#include "model/kla.h"
#include "model/klgruppentabelle.h"

namespace {

bool IstTeilZiffer(char c) { return c >= '1' && c <= '9'; }
bool IstGruppenBuchstabe(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The table's mark of a slot, or null for a slot outside the table.
std::uint8_t* Marke(CKlGruppenTabelle& tabelle, int stunde)
{
    if (stunde < 0 || static_cast<std::size_t>(stunde) >= tabelle.m_aStunden.size()) return nullptr;
    return &tabelle.m_aStunden[static_cast<std::size_t>(stunde)];
}

}  // namespace

int CKla::BelegeGruppenStunde(int stunde)
{
    if (m_pGruppenTabelle == nullptr) return 0;
    CKlGruppenTabelle& tabelle = *m_pGruppenTabelle;
    std::uint8_t* marke = Marke(tabelle, stunde);
    if (marke == nullptr) return 0;

    if (IstGruppenBuchstabe(m_cKlGruppe)) {
        if (*marke == 0) ++tabelle.m_nTeilweise;
        ++*marke;
        if (*marke == tabelle.m_nGruppenGroesse) --tabelle.m_nTeilweise;
        return *marke;
    }
    if (!IstTeilZiffer(m_cKlGruppe)) return 0;
    const std::size_t teil = static_cast<std::size_t>(m_cKlGruppe - '0');
    if (teil >= tabelle.m_aTeile.size()) return *marke;
    if (*marke == 0) {
        *marke = static_cast<std::uint8_t>(teil);
        ++tabelle.m_aTeile[teil].m_nAnzahl;
    }
    // Every part has reached a target: the next round begins for all of them.
    const auto erreicht = [](const CKlGruppenTabelle::Teil& t) { return t.m_nZiel != 0 && t.m_nAnzahl >= t.m_nZiel; };
    if (std::all_of(tabelle.m_aTeile.begin() + 1, tabelle.m_aTeile.end(), erreicht)) {
        for (auto it = tabelle.m_aTeile.begin() + 1; it != tabelle.m_aTeile.end(); ++it) ++it->m_nZiel;
    }
    return *marke;
}

void CKla::GibGruppenStundeFrei(int stunde)
{
    if (m_pGruppenTabelle == nullptr || !IstTeilZiffer(m_cKlGruppe)) return;
    CKlGruppenTabelle& tabelle = *m_pGruppenTabelle;
    std::uint8_t* marke = Marke(tabelle, stunde);
    if (marke == nullptr) return;
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen != nullptr) {
        for (const auto& element : klassen->Elemente()) {
            const auto* kla = dynamic_cast<const CKla*>(element.get());
            if (kla == nullptr || kla->m_pGruppenTabelle != m_pGruppenTabelle) continue;
            if (static_cast<std::size_t>(stunde) < kla->m_aSlots.size() &&
                kla->m_aSlots[static_cast<std::size_t>(stunde)].m_pUnt != nullptr) {
                return;
            }
        }
    }
    *marke = 0;
    for (CKlGruppenTabelle::Teil& teil : tabelle.m_aTeile) teil = CKlGruppenTabelle::Teil{};
}
