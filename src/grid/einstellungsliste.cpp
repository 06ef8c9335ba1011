#include "grid/einstellungsliste.h"

#include <algorithm>
#include <charconv>

#include "grid/ansichtseinstellungen.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/einstellungsname.h"

bool CEinstellungsListe::IstGeschuetzt(std::string_view name)
{
    return name == CGridEinstellungen::kStandardName || name == kAnfaenger;
}

void CEinstellungsListe::LoadList(std::string_view abschnitt, int anzahl)
{
    m_aEintraege.clear();
    for (int n = 1; n <= anzahl; ++n) {
        std::string name = AnsichtText(abschnitt, "SETTING" + std::to_string(n));
        if (name.empty()) continue;
        const bool geschuetzt = IstGeschuetzt(name);
        m_aEintraege.push_back({std::move(name), n, geschuetzt});
    }
    m_nAnzahl = static_cast<int>(m_aEintraege.size());
}

int CEinstellungsListe::FillGrid()
{
    int zeile = -1;
    for (std::size_t i = 0; i < m_aEintraege.size(); ++i)
        if (m_aEintraege[i].strName == m_strAktName) {
            m_nAnfangsNr = m_nGewaehlteNr = m_aEintraege[i].nNummer;
            zeile = static_cast<int>(i);
        }
    return zeile;
}

bool CEinstellungsListe::ZeileWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(m_aEintraege.size())) return false;
    const EinstellungEintrag& eintrag = m_aEintraege[static_cast<std::size_t>(zeile)];
    m_nGewaehlteNr = eintrag.nNummer;
    m_strAktName = eintrag.strName;
    return true;
}

bool CEinstellungsListe::AnwendenNoetig() const
{
    return m_nGewaehlteNr != m_nAnfangsNr && m_nGewaehlteNr >= 1 &&
           m_nGewaehlteNr <= static_cast<int>(m_aEintraege.size());
}

CEinstellungsListe::Loeschen CEinstellungsListe::LoeschPlan(std::string& naechsterName, int& naechsteNr) const
{
    const int n = m_nGewaehlteNr;
    const int anzahl = static_cast<int>(m_aEintraege.size());
    if (n <= 0 || n > anzahl) return Loeschen::Nichts;
    if (m_aEintraege[static_cast<std::size_t>(n - 1)].bGeschuetzt) return Loeschen::Geschuetzt;
    // A list of one entry that is not protected has no setting to fall back on.
    if (anzahl < 2) return Loeschen::Nichts;
    if (n == anzahl) {
        naechsterName = m_aEintraege[static_cast<std::size_t>(n - 2)].strName;
        naechsteNr = n - 1;
    } else {
        naechsterName = m_aEintraege[static_cast<std::size_t>(n)].strName;
        naechsteNr = n;
    }
    return Loeschen::Fragen;
}

int CEinstellungsListe::EintragSuchen(std::string_view name) const
{
    return EinstellungsNameSuchen(Namen(), name);
}

void CEinstellungsListe::NeuerEintrag(std::string_view name)
{
    ++m_nAnzahl;
    m_aEintraege.push_back({std::string(name), m_nAnzahl, IstGeschuetzt(name)});
    m_strAktName = name;
}

std::vector<std::string> CEinstellungsListe::Namen() const
{
    std::vector<std::string> namen;
    namen.reserve(m_aEintraege.size());
    for (const EinstellungEintrag& eintrag : m_aEintraege) namen.push_back(eintrag.strName);
    return namen;
}

std::vector<int> KnopfOrdnungLesen(std::string_view text)
{
    std::vector<int> ids;
    std::size_t komma = 0;
    while (ids.size() < static_cast<std::size_t>(kMaxKnoepfe) && (komma = text.find(',')) != std::string_view::npos) {
        const std::string_view stueck = text.substr(0, komma);
        ids.push_back(static_cast<int>(AnsichtTextAlsZahl(stueck)));
        text.remove_prefix(komma + 1);
    }
    return ids;
}

std::string KnopfOrdnungText(const std::vector<int>& ids)
{
    std::string text;
    for (const int id : ids) text += std::to_string(id) + ",";
    return text;
}

std::vector<int> KnopfOrdnungAnwenden(std::vector<int> knoepfe, const std::vector<int>& ordnung)
{
    if (ordnung.empty()) return knoepfe;
    std::erase_if(knoepfe, [&](int id) { return std::find(ordnung.begin(), ordnung.end(), id) == ordnung.end(); });
    std::size_t k = 0;
    while (k < ordnung.size() && k < static_cast<std::size_t>(kMaxKnoepfe) && ordnung[k] != -1) ++k;
    for (std::size_t j = 0; j < k; ++j) {
        if (j < knoepfe.size() && knoepfe[j] == ordnung[j]) continue;
        if (ordnung[j] == 0) {
            knoepfe.insert(knoepfe.begin() + static_cast<std::ptrdiff_t>(std::min(j, knoepfe.size())), 0);
            continue;
        }
        for (std::size_t i = j + 1; i < k && i < knoepfe.size(); ++i)
            if (knoepfe[i] == ordnung[j]) {
                const int id = knoepfe[i];
                knoepfe.erase(knoepfe.begin() + static_cast<std::ptrdiff_t>(i));
                knoepfe.insert(knoepfe.begin() + static_cast<std::ptrdiff_t>(j), id);
                break;
            }
    }
    return knoepfe;
}
