// The runtime mask's row list: building it from the element list, the sort
// numbers of the fields, the sort records of the rows and the multi-key sort.

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/standardelemente.h"
#include "model/untliste.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

constexpr std::size_t kSortMaxNummern = 16;

std::string SortFormat(const char* format, int zahl)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, format, zahl);
    return puffer;
}

bool SortZahlArt(int art) { return art == CFeld::kZahl || art == CFeld::kDezimal; }

}  // namespace

void CMaske::ClearZeilen()
{
    m_aZeilen.clear();
    m_aSortKeys.clear();
    m_pSortKey = nullptr;
}

void CMaske::SwapZeilen(int a, int b)
{
    std::swap(m_aZeilen[static_cast<std::size_t>(a)], m_aZeilen[static_cast<std::size_t>(b)]);
}

void CMaske::BuildZeilen(int flags)
{
    ClearZeilen();
    if (m_pListe == nullptr) return;
    if (m_pListe->GetSize() == 0) {
        // An empty list shows its placeholder.
        std::unique_ptr<CElement> platzhalter = CElListe::NewElement(m_cArt);
        if (platzhalter != nullptr) {
            platzhalter->m_strName = kPlatzhalterName;
            platzhalter->m_nFlags2 |= kPlatzhalterFlag;
            m_pListe->Add(std::move(platzhalter));
        }
    }
    CElement* fragezeichen = nullptr;
    if (m_pMaske0 != nullptr && m_pMaske0->HatOption('A')) {
        FilterZeilen();
    } else {
        for (const auto& element : m_pListe->Elemente()) {
            if ((element->m_nFlags2 & (CElement::kGeloescht | CElement::kInaktiv)) != 0) continue;
            if (m_cArt == 'L' && element->m_strName == "?") {
                fragezeichen = element.get();
                continue;
            }
            m_aZeilen.push_back(element.get());
        }
    }
    // The filter of command 32082 holds over a rebuild.
    for (const auto& filter : m_aFilterFelder) FilterObjekte(*filter);
    NormSortNr();
    if (m_nSortKeys > 0 && (flags & 2) == 0) {
        CElement* aktuell = m_pAktElement;
        BuildSortKeys();
        for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
            if (m_aZeilen[i]->IsGeloescht()) continue;
            m_pSortKey = &m_aSortKeys[i];
            LoadFeldWerte(m_aZeilen[i], 1);
        }
        m_pSortKey = nullptr;
        SortZeilen();
        m_pAktElement = aktuell;
    }
    m_pSortKey = nullptr;
    if (fragezeichen != nullptr && TheUntListe().GetCount() >= 2) m_aZeilen.push_back(fragezeichen);
}

int CMaske::NormSortNr()
{
    std::vector<int> nummern;
    bool geaendert = false;
    for (const auto& feld : m_aFelder) {
        if (!feld->IsGezeigt() || feld->m_nSortNr == 0 || nummern.size() >= kSortMaxNummern) continue;
        // A number already taken moves the field up to the next free one.
        while (std::find(nummern.begin(), nummern.end(), feld->m_nSortNr) != nummern.end()) {
            ++feld->m_nSortNr;
            geaendert = true;
        }
        nummern.push_back(feld->m_nSortNr);
    }
    std::sort(nummern.begin(), nummern.end());
    for (std::size_t k = 0; k < nummern.size(); ++k) {
        const int neu = static_cast<int>(k) + 1;
        if (nummern[k] == neu) continue;
        SetSortNr(nummern[k], neu);
        geaendert = true;
    }
    m_nSortKeys = static_cast<int>(nummern.size());
    // The definition keeps the new numbers. (Only the numbers: the grid may
    // not show the definition's columns yet while the rows are rebuilt, and
    // reading its layout back would undo a new column order.)
    if (geaendert && m_pMaske0 != nullptr) {
        const auto& definition = m_pMaske0->GetFelder();
        for (std::size_t i = 0; i < m_aFelder.size() && i < definition.size(); ++i) {
            if (m_aFelder[i]->IsGezeigt()) definition[i]->m_nSortNr = m_aFelder[i]->m_nSortNr;
        }
    }
    return m_nSortKeys;
}

void CMaske::SetSortNr(int alt, int neu)
{
    for (const auto& feld : m_aFelder) {
        if (feld->m_nSortNr == alt) feld->m_nSortNr = static_cast<std::int16_t>(neu);
    }
}

void CMaske::BuildSortKeys()
{
    m_aSortKeys.assign(static_cast<std::size_t>(GetZeilenZahl()), CSortKey{});
    const auto n = static_cast<std::size_t>(m_nSortKeys);
    for (CSortKey& key : m_aSortKeys) {
        key.texte.assign(n, {});
        key.arten.assign(n, 0);
        key.zahlen.assign(n, 0);
        key.richtungen.assign(n, 0);
    }
}

void CMaske::BuildSortSchluessel()
{
    for (const auto& feldPtr : m_aFelder) {
        CFeld& feld = *feldPtr;
        feld.m_strAlt = feld.m_strNeu;
        if (m_pSortKey == nullptr || feld.m_nSortNr < 1 || feld.m_nSortNr > m_nSortKeys) continue;
        const auto c = static_cast<std::size_t>(feld.m_nSortNr - 1);
        if (c >= m_pSortKey->texte.size()) continue;
        m_pSortKey->richtungen[c] = (feld.m_nAnzeige & CFeld::kSortSpalte) != 0 ? 1 : 0;
        m_pSortKey->arten[c] = feld.m_nArt;
        const std::string& text = feld.m_strNeu;
        std::string& key = m_pSortKey->texte[c];
        const char refArt = feld.m_cRefArt != ' ' ? feld.m_cRefArt : feld.GetRefArt(m_cArt);
        if (SortZahlArt(feld.m_nArt)) {
            const int zahl = TextToInt(text);
            key = SortFormat("%6d", zahl);
            m_pSortKey->zahlen[c] = zahl;
        } else if (feld.m_nArt == CFeld::kElement && refArt != ' ') {
            std::string name = text;
            if (feld.m_nId == 12358 || feld.m_nId == 12435 || feld.m_nId == 12889) name = name.substr(0, name.find(','));
            if (feld.m_nId == 12361 && name.starts_with('*')) name.erase(0, 1);
            CElListe* liste = TheDaten().GetListe(refArt);
            const int flags = CElListe::kNameStill | ((feld.m_nAnzeige & CFeld::kLangname) != 0 ? CElListe::kNameLangname : 0);
            const CElement* element = liste != nullptr ? liste->FindByName(name, flags) : nullptr;
            if (element == nullptr && refArt == 'K') {
                const CElement* beschreibung = TheDaten().FindElement(name, "=", CDaten::kFindExakt);
                if (beschreibung != nullptr && liste != nullptr) {
                    for (const auto& kla : liste->Elemente()) {
                        if (kla->m_pBeschreibung == beschreibung) {
                            element = kla.get();
                            break;
                        }
                    }
                }
            }
            if (element != nullptr) {
                key = SortFormat("%4d", liste->IndexOf(element));
            } else {
                key = text.starts_with('?') ? "    " : "9999";
            }
        } else if (feld.m_nArt == CFeld::kDatum || feld.m_nArt == CFeld::kPersonDatum) {
            CDatum datum;
            // no messages while sorting
            const int optionen = 1 | (feld.m_nArt == CFeld::kPersonDatum ? 2 : 0);
            if (text.empty() || datum.ParseInput(text, optionen) == 0) {
                key = " ";
            } else {
                key = SortFormat("%08d", datum.GetYmd());
            }
        } else if (feld.m_nId == 12348) {
            key = SortFormat("%02d", TextToInt(text));
        } else if (feld.m_nId == 12355 && text.starts_with('-')) {
            key = "zzz" + text;
        } else {
            key = text;
        }
    }
}

void CMaske::SortZeilen()
{
    const int n = GetZeilenZahl();
    if (m_nSortKeys <= 0 || n < 2 || static_cast<int>(m_aSortKeys.size()) != n) return;
    const bool ohneFall = TheDaten().m_bSortIgnoreCase != 0;
    std::vector<std::vector<std::string>> grossTexte;
    if (ohneFall) {
        grossTexte.resize(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < grossTexte.size(); ++i) {
            for (const std::string& text : m_aSortKeys[i].texte) grossTexte[i].push_back(MakeUpperNational(text));
        }
    }
    // Row a stays in front of row b unless a key says otherwise; the kinds
    // and directions come from the front row's record.
    const auto vor = [&](int a, int b) {
        const CSortKey& ka = m_aSortKeys[static_cast<std::size_t>(a)];
        const CSortKey& kb = m_aSortKeys[static_cast<std::size_t>(b)];
        for (std::size_t i = 0; i < static_cast<std::size_t>(m_nSortKeys) && i < ka.texte.size(); ++i) {
            int r = 0;
            if (ka.arten[i] == CFeld::kZahl || ka.arten[i] == CFeld::kDezimal) {
                r = ka.zahlen[i] < kb.zahlen[i] ? -1 : (ka.zahlen[i] > kb.zahlen[i] ? 1 : 0);
            } else if (ohneFall) {
                r = grossTexte[static_cast<std::size_t>(a)][i].compare(grossTexte[static_cast<std::size_t>(b)][i]);
            } else {
                r = ka.texte[i].compare(kb.texte[i]);
            }
            if (r == 0) continue;
            if (ka.richtungen[i] == 1) r = -r;
            return r < 0;
        }
        return false;
    };
    // A stable order equals the passes of neighbour swaps; it is brought
    // about by exchanging rows so that subclasses' rows follow.
    std::vector<int> ordnung(static_cast<std::size_t>(n));
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), vor);
    std::vector<int> stelle(static_cast<std::size_t>(n));  // where each original row stands now
    std::vector<int> inhalt(static_cast<std::size_t>(n));  // which original row stands at each place
    std::iota(stelle.begin(), stelle.end(), 0);
    std::iota(inhalt.begin(), inhalt.end(), 0);
    for (int ziel = 0; ziel < n; ++ziel) {
        const int zeile = ordnung[static_cast<std::size_t>(ziel)];
        const int von = stelle[static_cast<std::size_t>(zeile)];
        if (von == ziel) continue;
        SwapZeilen(ziel, von);
        std::swap(m_aSortKeys[static_cast<std::size_t>(ziel)], m_aSortKeys[static_cast<std::size_t>(von)]);
        const int verdraengt = inhalt[static_cast<std::size_t>(ziel)];
        std::swap(inhalt[static_cast<std::size_t>(ziel)], inhalt[static_cast<std::size_t>(von)]);
        stelle[static_cast<std::size_t>(verdraengt)] = von;
        stelle[static_cast<std::size_t>(zeile)] = ziel;
    }
}
