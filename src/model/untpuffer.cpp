#include "model/untpuffer.h"

#include <algorithm>

#include "base/eingabetext.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/zeitbereich.h"
#include "base/wertcodes.h"
#include "base/werttext.h"
#include "base/zellwert.h"
#include "base/textrand.h"
#include "model/daten.h"
#include "model/detail/anposition.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untzellen.h"

namespace {

constexpr int kMeldungKollision = 61600;          // "Achtung durch diese Änderung tritt eine Kollision ..."
constexpr int kMeldungKollisionEntplanen = 61601;  // "Sollen die Stunden des Unterrichts %d entplant werden, ..."

// A trailing "(i)" (the mark of an ignored element) and the blanks around
// it cut off.
std::string_view OhneIgnoreMarkePuffer(std::string_view text)
{
    text = OhneLeerraumAmEnde(text);
    if (text.ends_with("(i)")) text.remove_suffix(3);
    return OhneLeerraumAmEnde(text);
}

template <class T>
T* FindePufferElement(std::string_view name, const char* art, bool geloeschte)
{
    if (name.empty()) return nullptr;
    const int flags = geloeschte ? CDaten::kFindGeloeschte : 0;
    return static_cast<T*>(TheDaten().FindElement(name, art, flags));
}

// The element's position (from 1) in the list; 0 when absent.
template <class T>
int PufferPosition(const std::vector<T*>& liste, const T* element)
{
    const auto it = std::find(liste.begin(), liste.end(), element);
    return it == liste.end() ? 0 : static_cast<int>(it - liste.begin()) + 1;
}

// Step 3 and 4 of the three element parsers: entries of the old element
// become the new one; the new one's position, appended when absent (a null
// new element only when `nullAnhaengen`).
template <class T>
int PufferTausche(CUntPuffer& puffer, std::vector<T*>& liste, T* alt, T* neu, bool nullAnhaengen)
{
    if (alt != nullptr) {
        for (T*& eintrag : liste) {
            if (eintrag == alt) {
                eintrag = neu;
                puffer.SetGeaendert(true);
            }
        }
    }
    if (neu == nullptr && !nullAnhaengen) return 0;
    if (const int position = PufferPosition<T>(liste, neu); position > 0) return position;
    if (!puffer.HatPlatz(liste.size())) return 0;
    liste.push_back(neu);
    puffer.SetGeaendert(true);
    return static_cast<int>(liste.size());
}

// A class or teacher that joins a placed lesson: the element's other
// lessons at the lesson's placed periods collide. The planner may unplace
// the lesson's colliding periods; the element joins in any case.
void PruefeKollision(CUnt& unt, const CStpEl& element)
{
    if (element.m_strName == "?") return;
    std::vector<int> stunden;
    std::vector<const CUnt*> andere;
    CUntAnStunde anStunde;
    const int wochenStunden = std::min<int>(unt.m_nStunden, static_cast<int>(unt.m_aStd.size()));
    for (int i = 0; i < wochenStunden; ++i) {
        const int stunde = unt.m_aStd[static_cast<std::size_t>(i)].m_nStunde;
        if (stunde <= 0) continue;
        element.GetUntAnStunde(anStunde, stunde);
        bool kollision = false;
        for (const CUnt* anderer : anStunde.m_apUnt) {
            if (anderer == &unt) continue;
            kollision = true;
            if (std::find(andere.begin(), andere.end(), anderer) == andere.end()) andere.push_back(anderer);
        }
        if (kollision) stunden.push_back(stunde);
    }
    if (stunden.empty()) return;
    std::string liste;
    for (const CUnt* anderer : andere) {
        liste += std::to_string(anderer->m_nNummer) + "(" + anderer->GetFaText(",") + "),";
    }
    const std::string text = MeldungText(kMeldungKollision) + "\n" + liste + "\n" +
                             FormatLinguaText(kMeldungKollisionEntplanen, 1, unt.m_nNummer);
    if (ShowMeldungText(text, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    for (const int stunde : stunden) unt.DeleteStd(stunde, 0);
}

// Step 8 and 9 of Apply: elements dropped leave the element's lesson list,
// elements added join it (after the collision check unless `ohneFrage`);
// the lesson's array becomes the buffer's list.
template <class T>
void PufferElementeAbgleichen(CUnt& unt, std::vector<T*>& lektion, const std::vector<T*>& puffer, bool ohneFrage)
{
    std::vector<T*> weg;
    for (T* element : lektion) {
        if (element != nullptr && std::find(puffer.begin(), puffer.end(), element) == puffer.end()) weg.push_back(element);
    }
    std::vector<T*> neu;
    for (T* element : puffer) {
        if (element != nullptr && std::find(lektion.begin(), lektion.end(), element) == lektion.end()) neu.push_back(element);
    }
    lektion = puffer;
    std::erase(lektion, nullptr);
    for (T* element : weg) unt.RemoveFromElement(element, 0);
    for (T* element : neu) {
        if (!ohneFrage) PruefeKollision(unt, *element);
        unt.AddToElement(element);
    }
}

}  // namespace

CUntPuffer::CUntPuffer(CUnt* unt)
{
    if (unt != nullptr) Load(unt, 0);
}

CUntPuffer::~CUntPuffer() = default;

void CUntPuffer::Clear()
{
    m_apZeilen.clear();
    m_apFa.clear();
    m_apKla.clear();
    m_apLe.clear();
    m_aRaumZeilen.clear();
    SetGeaendert(false);
}

CUntZeileText* CUntPuffer::GetZeile(int zeile) const
{
    if (zeile < 0 || zeile >= GetZeilenZahl()) return nullptr;
    return m_apZeilen[static_cast<std::size_t>(zeile)].get();
}

void CUntPuffer::LoadZeile(CUnt& unt, int zeile)
{
    const CKoppZeile& quelle = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    auto text = std::make_unique<CUntZeileText>();
    text->m_pPuffer = this;
    text->m_pUnt = &unt;
    text->m_strText1 = quelle.m_strText1;
    text->m_strText2 = quelle.m_strText2;
    text->m_strText3 = quelle.m_strText3;
    text->m_cModus = quelle.m_cZeile;
    text->m_strText4 = quelle.m_strText4;
    text->m_cCode = quelle.m_cCode;
    text->m_szWert = quelle.m_szWert;
    text->m_nSchueler1 = quelle.m_nSchueler1;
    text->m_bSchueler1Leer = (quelle.m_nFlags & CKoppZeile::kAnzahl1Leer) != 0;
    text->m_nSchueler2 = quelle.m_nSchueler2;
    text->m_bSchueler2Leer = (quelle.m_nFlags & CKoppZeile::kAnzahl2Leer) != 0;
    text->m_nFlagsC = static_cast<std::uint8_t>(((quelle.m_nFlags & CKoppZeile::kLeFix) != 0 ? 1 : 0) |
                                                ((quelle.m_nFlags & CKoppZeile::kFlagF) != 0 ? 2 : 0));
    text->m_pLe2 = quelle.m_pVorLe;
    text->m_nLeIndex = quelle.m_nLeIndex;
    if (const CLe* le = unt.GetLe(quelle.m_nLeIndex)) text->m_strLehrer = le->m_strName;
    text->m_aKlaIndex = quelle.m_aKlaIndex;
    text->BuildKlaText();
    text->m_nFaIndex = quelle.m_nFaIndex;
    if (const CFa* fa = unt.GetFa(quelle.m_nFaIndex)) text->m_strFach = fa->m_strName;
    text->m_nRaumIndex = quelle.m_nRaumIndex;
    if (quelle.m_nRaumIndex > 0) {
        if (static_cast<int>(unt.m_aRaumZeilen.size()) < quelle.m_nRaumIndex) unt.m_aRaumZeilen.resize(quelle.m_nRaumIndex);
        const CUntRaumZeile& raum = unt.m_aRaumZeilen[static_cast<std::size_t>(quelle.m_nRaumIndex - 1)];
        const std::string geplant = raum.m_pRaum != nullptr ? raum.m_pRaum->m_strName : std::string();
        text->m_strWunschRaum = raum.m_pWunschRaum != nullptr ? raum.m_pWunschRaum->m_strName : std::string();
        if (raum.m_pRaum != raum.m_pWunschRaum) text->m_strRaum = geplant;
    }
    m_apZeilen.push_back(std::move(text));
}

void CUntPuffer::RemapIndizes(char art, const std::array<std::int16_t, kTabelle>& tabelle, int ersteZeile)
{
    const auto map = [&tabelle](std::uint8_t index) {
        return static_cast<std::uint8_t>(index < kTabelle ? tabelle[index] : 0);
    };
    for (int i = std::max(0, ersteZeile); i < GetZeilenZahl(); ++i) {
        CUntZeileText& zeile = *m_apZeilen[static_cast<std::size_t>(i)];
        switch (art) {
        case 'F': zeile.m_nFaIndex = map(zeile.m_nFaIndex); break;
        case 'L': zeile.m_nLeIndex = map(zeile.m_nLeIndex); break;
        case 'R': zeile.m_nRaumIndex = map(zeile.m_nRaumIndex); break;
        case 'K':
            for (std::uint8_t& index : zeile.m_aKlaIndex) index = map(index);
            break;
        default: break;
        }
    }
}

void CUntPuffer::Load(CUnt* unt, int optionen)
{
    if (unt == nullptr) {
        Clear();
        m_pUnt = nullptr;
        return;
    }
    int ersteZeile = 0;
    if ((optionen & kAnhaengen) != 0) {
        ersteZeile = GetZeilenZahl();
    } else {
        Clear();
        m_pUnt = unt;
    }
    if (unt->m_aKoppZeilen.empty()) unt->m_aKoppZeilen.emplace_back();
    for (int i = 0; i < static_cast<int>(unt->m_aKoppZeilen.size()); ++i) LoadZeile(*unt, i);

    m_bUeberlaufGemeldet = false;
    std::array<std::int16_t, kTabelle> tabelle{};
    const auto uebertrage = [&](auto& pufferListe, const auto& lektionListe, char art) {
        tabelle.fill(0);
        for (std::size_t k = 0; k < lektionListe.size(); ++k) {
            auto* element = lektionListe[k];
            if (element == nullptr) continue;
            int position = PufferPosition(pufferListe, element);
            if (position == 0) {
                // Entries beyond the table keep position 0 and are left out.
                if (k + 1 >= kTabelle || !HatPlatz(pufferListe.size())) continue;
                pufferListe.push_back(element);
                position = static_cast<int>(pufferListe.size());
            }
            tabelle[k + 1] = static_cast<std::int16_t>(position);
        }
        RemapIndizes(art, tabelle, ersteZeile);
    };
    uebertrage(m_apFa, unt->m_apFa, 'F');
    tabelle.fill(0);
    for (std::size_t k = 0; k < unt->m_aRaumZeilen.size(); ++k) {
        const CUntRaumZeile& zeile = unt->m_aRaumZeilen[k];
        if (zeile.m_pRaum == nullptr && zeile.m_pWunschRaum == nullptr) continue;
        int position = 0;
        for (std::size_t p = 0; p < m_aRaumZeilen.size() && position == 0; ++p) {
            const CUntRaumZeile& paar = m_aRaumZeilen[p];
            const bool gleich = zeile.m_pRaum != nullptr ? paar.m_pRaum == zeile.m_pRaum
                                                         : paar.m_pRaum == nullptr && paar.m_pWunschRaum == zeile.m_pWunschRaum;
            if (gleich) position = static_cast<int>(p) + 1;
        }
        if (position == 0) {
            if (k + 1 >= kTabelle || !HatPlatz(m_aRaumZeilen.size())) continue;
            CUntRaumZeile paar;
            paar.m_pRaum = zeile.m_pRaum;
            paar.m_pWunschRaum = zeile.m_pWunschRaum;
            m_aRaumZeilen.push_back(paar);
            position = static_cast<int>(m_aRaumZeilen.size());
        }
        tabelle[k + 1] = static_cast<std::int16_t>(position);
    }
    RemapIndizes('R', tabelle, ersteZeile);
    uebertrage(m_apKla, unt->m_apKla, 'K');
    uebertrage(m_apLe, unt->m_apLe, 'L');
}

int CUntPuffer::ParseFach(std::string_view neu, std::string_view alt)
{
    CFa* altFa = FindePufferElement<CFa>(alt, "F", false);
    if (neu.empty()) return 0;
    CFa* neuFa = FindePufferElement<CFa>(OhneIgnoreMarkePuffer(neu), "F", false);
    if (neuFa == nullptr) return 0;
    return PufferTausche<CFa>(*this, m_apFa, altFa, neuFa, false);
}

int CUntPuffer::ParseKlasse(std::string_view neu, std::string_view alt)
{
    CKla* altKla = FindePufferElement<CKla>(alt, "K", false);
    if (neu.empty()) return 0;
    neu = OhneIgnoreMarkePuffer(neu);
    CKla* neuKla = FindePufferElement<CKla>(neu, "K", true);
    return PufferTausche<CKla>(*this, m_apKla, altKla, neuKla, false);
}

int CUntPuffer::ParseLehrer(std::string_view neu, std::string_view alt)
{
    CLe* altLe = FindePufferElement<CLe>(alt, "L", false);
    const std::string_view name = OhneIgnoreMarkePuffer(neu);
    CLe* neuLe = FindePufferElement<CLe>(name, "L", true);
    for (CLe* le : {altLe, neuLe}) {
        if (le != nullptr) le->m_nFlags1 |= CElement::kTemporaer;
    }
    if (!neu.empty() && !alt.empty()) {
        for (const auto& zeile : m_apZeilen) {
            if (zeile->m_strLehrer == alt) zeile->m_strLehrer = std::string(neu);
        }
    }
    if (altLe != nullptr) PufferTausche<CLe>(*this, m_apLe, altLe, neuLe, false);
    if (neu.empty()) return 0;
    return PufferTausche<CLe>(*this, m_apLe, nullptr, neuLe, true);
}

int CUntPuffer::ParseRaum(std::string_view raum, std::string_view wunsch)
{
    if (raum.empty() && wunsch.empty()) return 0;
    const auto finde = [](std::string_view name) -> CRaum* {
        if (name.empty()) return nullptr;
        if (CRaum* gefunden = FindePufferElement<CRaum>(name, "R", true)) return gefunden;
        CElListe* liste = TheDaten().GetListe('R');
        return liste != nullptr ? static_cast<CRaum*>(liste->GetOrCreate(name, CElListe::kAnlegenFragen, nullptr)) : nullptr;
    };
    CRaum* geplant = finde(raum);
    CRaum* gewuenscht = finde(wunsch);
    for (std::size_t p = 0; p < m_aRaumZeilen.size(); ++p) {
        const CUntRaumZeile& paar = m_aRaumZeilen[p];
        const bool gleich = geplant != nullptr ? paar.m_pRaum == geplant
                                               : paar.m_pRaum == nullptr && paar.m_pWunschRaum == gewuenscht;
        if (gleich) return static_cast<int>(p) + 1;
    }
    if (!HatPlatz(m_aRaumZeilen.size())) return 0;
    CUntRaumZeile paar;
    paar.m_pRaum = geplant;
    paar.m_pWunschRaum = gewuenscht;
    m_aRaumZeilen.push_back(paar);
    SetGeaendert(true);
    return static_cast<int>(m_aRaumZeilen.size());
}

void CUntPuffer::ParseZeile(int nummer)
{
    CUntZeileText* zeile = GetZeile(nummer);
    if (zeile == nullptr) return;
    zeile->m_nLeIndex = static_cast<std::uint8_t>(ParseLehrer(zeile->m_strLehrer, ""));
    zeile->m_nFaIndex = static_cast<std::uint8_t>(ParseFach(zeile->m_strFach, ""));
    zeile->m_nRaumIndex = static_cast<std::uint8_t>(ParseRaum(zeile->m_strRaum, zeile->m_strWunschRaum));
    std::string_view rest = zeile->m_strKlassen;
    for (int teil = 0; teil < 99 && !rest.empty(); ++teil) {
        const auto komma = rest.find(',');
        const std::string_view name = rest.substr(0, komma);
        if (name.empty()) break;
        ParseKlasse(name, "");
        rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
    }
}

void CUntPuffer::ParseTexts()
{
    m_bUeberlaufGemeldet = false;
    m_apFa.clear();
    m_apKla.clear();
    m_apLe.clear();
    m_aRaumZeilen.clear();
    for (int i = 0; i < GetZeilenZahl(); ++i) ParseZeile(i);
    for (const auto& zeile : m_apZeilen) {
        zeile->m_aKlaIndex.clear();
        std::string_view rest = zeile->m_strKlassen;
        for (std::size_t k = 1; k <= m_apKla.size() && !rest.empty(); ++k) {
            const auto komma = rest.find(',');
            std::string_view teil = rest.substr(0, komma);
            rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
            if (teil.empty()) break;
            std::string name(OhneIgnoreMarkePuffer(teil));
            if (const CElement* kla = TheDaten().FindElement(name, "K", 0)) name = kla->m_strName;
            const auto position = static_cast<std::uint8_t>(FindNamePos('K', name));
            if (std::find(zeile->m_aKlaIndex.begin(), zeile->m_aKlaIndex.end(), position) == zeile->m_aKlaIndex.end()) {
                zeile->m_aKlaIndex.push_back(position);
            }
        }
    }
}

int CUntPuffer::FindNamePos(char art, std::string_view name) const
{
    if (name.empty()) return 0;
    const auto suche = [name](const auto& liste) {
        for (std::size_t i = 0; i < liste.size(); ++i) {
            if (liste[i] != nullptr && liste[i]->m_strName == name) return static_cast<int>(i) + 1;
        }
        return 0;
    };
    switch (art) {
    case 'F': return suche(m_apFa);
    case 'K': return suche(m_apKla);
    case 'L': return suche(m_apLe);
    case 'R':
        for (std::size_t i = 0; i < m_aRaumZeilen.size(); ++i) {
            if (m_aRaumZeilen[i].m_pRaum != nullptr && m_aRaumZeilen[i].m_pRaum->m_strName == name) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    default: return 0;
    }
}

CUntZeileText* CUntPuffer::FindZeile(char art, int index, int optionen, int* nummer)
{
    CUntZeileText* treffer = nullptr;
    for (int i = 0; i < GetZeilenZahl(); ++i) {
        CUntZeileText& zeile = *m_apZeilen[static_cast<std::size_t>(i)];
        const bool passt = (art == 'F' && zeile.m_nFaIndex == index) || (art == 'L' && zeile.m_nLeIndex == index) ||
                           (art == 'R' && zeile.m_nRaumIndex == index) || (art == 'K' && zeile.HatKlaIndex(index));
        if (!passt) continue;
        treffer = &zeile;
        if (nummer != nullptr) *nummer = i;
        if ((optionen & 1) != 0) break;
    }
    return treffer;
}

bool CUntPuffer::HatRaum(const CRaum* raum) const
{
    return std::any_of(m_aRaumZeilen.begin(), m_aRaumZeilen.end(),
                       [raum](const CUntRaumZeile& paar) { return paar.m_pRaum == raum; });
}

void CUntPuffer::CompactRaeume()
{
    const int n = static_cast<int>(m_aRaumZeilen.size());
    for (int j = 0; j < n; ++j) {
        CRaum* geplant = m_aRaumZeilen[static_cast<std::size_t>(j)].m_pRaum;
        if (geplant == nullptr) continue;
        for (int k = 0; k < n; ++k) {
            CUntRaumZeile& andere = m_aRaumZeilen[static_cast<std::size_t>(k)];
            if (k == j || andere.m_pRaum != geplant) continue;
            andere.m_pRaum = nullptr;
            andere.m_pWunschRaum = nullptr;
            for (const auto& zeile : m_apZeilen) {
                if (zeile->m_nRaumIndex == k + 1) zeile->m_nRaumIndex = static_cast<std::uint8_t>(j + 1);
            }
        }
    }
    for (CUntRaumZeile& paar : m_aRaumZeilen) {
        if (paar.m_pRaum == nullptr && paar.m_pWunschRaum != nullptr) paar.m_pRaum = paar.m_pWunschRaum;
    }
    for (int k = n - 1; k >= 0; --k) {
        const CUntRaumZeile& paar = m_aRaumZeilen[static_cast<std::size_t>(k)];
        if (paar.m_pRaum != nullptr || paar.m_pWunschRaum != nullptr) continue;
        m_aRaumZeilen.erase(m_aRaumZeilen.begin() + k);
        for (const auto& zeile : m_apZeilen) {
            if (zeile->m_nRaumIndex == k + 1) {
                zeile->m_nRaumIndex = 0;
            } else if (zeile->m_nRaumIndex > k + 1) {
                --zeile->m_nRaumIndex;
            }
        }
    }
}

int CUntPuffer::ReplaceFeldText(int feldId, std::string_view alt, std::string_view neu, int* nummer, bool alleZeilen,
                                std::vector<std::pair<int, std::string>>* trefferListe)
{
    const CElement* element = m_pElement;
    int position = 0;
    if (element != nullptr && GetZeilenZahl() > 1 && !alleZeilen) {
        switch (element->m_cArt) {
        case 'F': position = PufferPosition<CFa>(m_apFa, static_cast<const CFa*>(element)); break;
        case 'K': position = PufferPosition<CKla>(m_apKla, static_cast<const CKla*>(element)); break;
        case 'L': position = PufferPosition<CLe>(m_apLe, static_cast<const CLe*>(element)); break;
        default: break;
        }
    }
    bool treffer = false;
    for (int i = 0; i < GetZeilenZahl(); ++i) {
        CUntZeileText& zeile = *m_apZeilen[static_cast<std::size_t>(i)];
        if (position > 0) {
            const bool passt = (element->m_cArt == 'F' && zeile.m_nFaIndex == position) ||
                               (element->m_cArt == 'K' && zeile.HatKlaIndex(position)) ||
                               (element->m_cArt == 'L' && zeile.m_nLeIndex == position);
            if (!passt) continue;
        }
        std::string* textFeld = nullptr;
        std::string text;
        switch (feldId) {
        case 12114: textFeld = &zeile.m_strFach; break;
        case 12118: textFeld = &zeile.m_strLehrer; break;
        case 12889: textFeld = &zeile.m_strKlassen; break;
        case 12890: textFeld = &zeile.m_strRaum; break;
        case 12891: textFeld = &zeile.m_strWunschRaum; break;
        case 12636: textFeld = &zeile.m_strText1; break;
        case 12690: textFeld = &zeile.m_strText2; break;
        case 18437: textFeld = &zeile.m_strText3; break;
        case 18439: textFeld = &zeile.m_strText4; break;
        case 18438: text.assign(1, zeile.m_cModus); break;
        case 12119: {
            const std::string_view code = WertCodeZeichen(zeile.m_szWert);
            if (code.find_first_not_of(' ') != std::string_view::npos) text = WertCodeText(code);
            break;
        }
        case 12166:
        case 12335: {
            CZellWert zelle;
            const bool erste = feldId == 12166;
            CellNumberText(zelle, erste ? zeile.m_nSchueler1 : zeile.m_nSchueler2,
                           erste ? zeile.m_bSchueler1Leer : zeile.m_bSchueler2Leer, 0);
            text = zelle.m_strText;
            break;
        }
        case 13102: text = (zeile.m_nFlagsC & 1) != 0 ? "x" : " "; break;
        default: continue;
        }
        if (textFeld != nullptr) text = *textFeld;
        if (alt == "*" || text == alt) {
            if (trefferListe != nullptr) trefferListe->emplace_back(i, text);
            text = std::string(neu);
            treffer = true;
            if (nummer != nullptr) *nummer = i;
        }
        if (textFeld != nullptr) {
            *textFeld = text;
        } else if (feldId == 18438) {
            zeile.m_cModus = text.empty() ? ' ' : text.front();
        } else if (feldId == 12119) {
            const std::string code = PadText(WertCodeFromText(std::string_view(text).substr(0, 9)), 9);
            std::copy_n(code.begin(), 9, zeile.m_szWert.begin());
        } else if (feldId == 12166) {
            zeile.m_bSchueler1Leer = ParseCellShort(text, zeile.m_nSchueler1, 0, kMaxSchueler, 0) != 0;
        } else if (feldId == 12335) {
            zeile.m_bSchueler2Leer = ParseCellShort(text, zeile.m_nSchueler2, 0, kMaxSchueler, 0) != 0;
        }
    }
    // A change that matched no line leaves the changed mark as it was.
    if (treffer) SetGeaendert(true);
    return treffer ? 1 : 0;
}

void CUntPuffer::Apply(int optionen)
{
    if (m_pUnt == nullptr) return;
    CUnt& unt = *m_pUnt;
    if (!IsGeaendert() && (unt.m_nEditFlags & CUnt::kEditApply) == 0) return;
    ThePeriodenVerw().NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
    // The classes, teachers and rooms that leave the lesson give up its
    // cells, those that join take them.
    CUntZellAbgleich abgleich(unt);
    CompactRaeume();
    std::vector<CUntRaumZeile> raeume;
    raeume.reserve(m_aRaumZeilen.size());
    for (const CUntRaumZeile& paar : m_aRaumZeilen) {
        CUntRaumZeile zeile;
        zeile.m_pRaum = paar.m_pRaum;
        zeile.m_pWunschRaum = paar.m_pWunschRaum;
        raeume.push_back(zeile);
    }
    unt.m_aRaumZeilen = std::move(raeume);
    const std::vector<CFa*> alteFaecher = unt.m_apFa;
    unt.m_apFa = m_apFa;
    std::erase(unt.m_apFa, nullptr);
    if (alteFaecher != unt.m_apFa) unt.ReplaceFaInKurswahlen(alteFaecher, unt.m_apFa);
    unt.BereinigeKurswahlen();
    PufferElementeAbgleichen(unt, unt.m_apKla, m_apKla, false);
    PufferElementeAbgleichen(unt, unt.m_apLe, m_apLe, (optionen & kOhneKollisionsfrage) != 0);

    // Positions into the buffer's lists become positions into the lesson's
    // arrays (they are equal unless the buffer held empty entries).
    const auto lektionsPosition = [](const auto& puffer, const auto& lektion, int index) {
        auto* element = AnPosition(puffer, index);
        return static_cast<std::uint8_t>(element == nullptr ? 0 : PufferPosition(lektion, element));
    };
    unt.m_aKoppZeilen.clear();
    for (const auto& text : m_apZeilen) {
        if (text->m_nLeIndex == 0 && text->m_nFaIndex == 0 && text->m_nRaumIndex == 0 && text->m_aKlaIndex.empty()) continue;
        CKoppZeile zeile;
        zeile.m_strText1 = text->m_strText1;
        zeile.m_strText2 = text->m_strText2;
        zeile.m_strText3 = text->m_strText3;
        zeile.m_cZeile = text->m_cModus;
        zeile.m_strText4 = text->m_strText4;
        zeile.m_cCode = text->m_cCode;
        zeile.m_szWert = text->m_szWert;
        zeile.m_nSchueler1 = text->m_nSchueler1;
        zeile.m_nSchueler2 = text->m_nSchueler2;
        zeile.m_nFlags = static_cast<std::uint8_t>((text->m_bSchueler1Leer ? CKoppZeile::kAnzahl1Leer : 0) |
                                                   (text->m_bSchueler2Leer ? CKoppZeile::kAnzahl2Leer : 0) |
                                                   ((text->m_nFlagsC & 1) != 0 ? CKoppZeile::kLeFix : 0) |
                                                   ((text->m_nFlagsC & 2) != 0 ? CKoppZeile::kFlagF : 0));
        zeile.m_pVorLe = text->m_pLe2;
        zeile.m_nLeIndex = lektionsPosition(m_apLe, unt.m_apLe, text->m_nLeIndex);
        zeile.m_nFaIndex = lektionsPosition(m_apFa, unt.m_apFa, text->m_nFaIndex);
        zeile.m_nRaumIndex = text->m_nRaumIndex;
        for (const std::uint8_t index : text->m_aKlaIndex) {
            zeile.m_aKlaIndex.push_back(lektionsPosition(m_apKla, unt.m_apKla, index));
        }
        zeile.CalcWertFaktor(unt);
        unt.m_aKoppZeilen.push_back(std::move(zeile));
    }
    unt.SetZeilenAnzahl(static_cast<int>(unt.m_aRaumZeilen.size()), 0);
    unt.ResetStd();
    unt.NormalizeKoppZeilen();
    unt.m_aKlaZeichen.resize(unt.m_apKla.size(), ' ');
    if (unt.m_pZeitbereich != nullptr) unt.m_pZeitbereich->Recount();
    abgleich.Abschliessen();
    unt.m_nEditFlags |= CUnt::kEditGeschrieben;
    MarkDokumentGeaendert();
    // Light mode deletes a lesson left without classes and teachers; a
    // refused deletion keeps it.
    if (CProgModus::IsLightModus() && unt.m_apKla.empty() && unt.m_apLe.empty() && !unt.IsGeloescht()) unt.Delete(0);
    CDb::UpdateDb(unt, CDb::kAktionUnt, CDb::kUnterUntElemente, CDb::kModusAendern, 0);
    unt.m_nEditFlags &= static_cast<std::uint8_t>(~CUnt::kEditApply);
    SetGeaendert(false);
}

void ApplyUntPuffer(CUntPuffer& puffer, CUnt* unt)
{
    if (unt == nullptr || !puffer.IsGeaendert()) return;
    unt->m_nEditFlags |= CUnt::kEditPlan;
    TheUntListe().SetAenderung(CUntListe::kWerteNeu);
    puffer.ParseTexts();
    puffer.Apply(0);
    unt->CalcWertFaktor();
    unt->BereinigeRaumZeilenAlle();
}

bool CUntPuffer::HatPlatz(std::size_t anzahl)
{
    if (anzahl < static_cast<std::size_t>(kMaxElemente)) return true;
    if (!m_bUeberlaufGemeldet) ShowMeldung(kMeldungZuVieleElemente);
    m_bUeberlaufGemeldet = true;
    return false;
}

void CUntPuffer::ReplaceIndex(char art, int alt, int neu)
{
    const auto ersetze = [alt, neu](std::uint8_t& index) {
        if (index == alt) index = static_cast<std::uint8_t>(neu);
    };
    for (const auto& zeile : m_apZeilen) {
        switch (art) {
        case 'F': ersetze(zeile->m_nFaIndex); break;
        case 'L': ersetze(zeile->m_nLeIndex); break;
        case 'R': ersetze(zeile->m_nRaumIndex); break;
        case 'K':
            for (std::uint8_t& index : zeile->m_aKlaIndex) ersetze(index);
            break;
        default: break;
        }
    }
}
