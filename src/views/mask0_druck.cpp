// A mask printed as a table: which fields print and in which order, the
// column cells and the two heading rows, the element heading block and one
// list line per row object.

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/texttabelle.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "report/liste.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"

namespace {

constexpr std::uint32_t kDruckZellSpalte = 0x40000;
constexpr std::uint32_t kDruckZellUmbruch = 0x2400000;
constexpr std::uint32_t kDruckZellKuerzen = 0x4400000;
constexpr std::uint32_t kDruckZellFett = 4;
constexpr std::uint32_t kDruckZellGroesse = 2;
constexpr std::uint32_t kDruckZellRechts = 0x1000;
constexpr std::uint32_t kDruckZeileDaten = 0xFE000040;
constexpr std::uint32_t kDruckZeileSatz = 0xFE000041;
constexpr std::uint32_t kDruckTextErsteSpalte = 0xFB000021;
constexpr std::uint32_t kDruckTeilKopf = 0xF7000003;
constexpr std::uint32_t kDruckTeilZeilen = 0xF7000010;

// Value columns that print right-aligned whatever their value kind.
bool DruckWertSpalte(int id)
{
    switch (id) {
    case 12903: case 12027: case 12183: case 12830: case 12831: case 12833: return true;
    default: return false;
    }
}

}  // namespace

void CMask0::SammleDruckFelder()
{
    const bool laufzeit = m_pMaske != nullptr && m_nTyp != masktyp::kWv;
    const auto& felder = laufzeit ? m_pMaske->m_aFelder : m_apFelder;
    const bool minuten = IsMinutenStundenplan();
    m_apDruckFelder.clear();
    for (const auto& feld : felder) {
        if (!feld->IsGezeigt()) continue;
        if (feld->m_nSortNr == 1) m_nHauptFeld = feld->m_nId;
        if (!feld->IsAktiv() || (feld->m_nAenderung & CFeld::kDrucken) == 0) continue;
        if (feld->m_nOptionen == 8 || feld->m_nId == kMarkierFeld) continue;
        if (feld->m_nOptionen == 1 && minuten) continue;
        m_apDruckFelder.push_back(feld.get());
    }
    SortiereDruckFelder();
}

void CMask0::SortiereDruckFelder()
{
    // Neighbour swaps: fields of equal grid column keep their list order.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (std::size_t i = 1; i < m_apDruckFelder.size(); ++i) {
            if (m_apDruckFelder[i]->m_nSpalte < m_apDruckFelder[i - 1]->m_nSpalte) {
                std::swap(m_apDruckFelder[i], m_apDruckFelder[i - 1]);
                getauscht = true;
            }
        }
    }
}

void CMask0::BaueSpaltenKoepfe()
{
    CListe& liste = *m_pDruckListe;
    m_nHauptFeld = 0;
    SammleDruckFelder();
    m_aSpaltenZellen.clear();
    for (CFeld* feld : m_apDruckFelder) {
        feld->m_nSumme = 0;
        const int kopf1 = liste.NeueZelle(m_nKopfTeil1, 0);
        const int kopf2 = liste.NeueZelle(m_nKopfTeil2, 0);
        const int zelle = liste.NeueZelle(m_nZeilenTeil, 0);
        m_aSpaltenZellen.push_back(zelle);
        liste.SetText(kopf1, feld->m_strExtra2.empty() ? std::string(" ") : feld->m_strExtra2);
        liste.SetText(kopf2, !feld->m_strExtra3.empty() ? feld->m_strExtra3 : SpaltenKopfText(feld->m_nUeberschrift));
        for (const int z : {kopf1, kopf2, zelle}) liste.SetZellFormat(z, 0, kDruckZellSpalte);
        if (feld->m_nDruckBreite > 0) {
            const bool umbruch = (feld->m_nAenderung & CFeld::kUmbruch) != 0;
            liste.SetZellFormat(zelle, feld->m_nDruckBreite, umbruch ? kDruckZellUmbruch : kDruckZellKuerzen);
        }
        if ((feld->m_nAenderung & CFeld::kFett) != 0) liste.SetZellFormat(zelle, 0, kDruckZellFett);
    }
}

void CMask0::InitKopfElemente()
{
    if (!m_aKopfItems.empty()) return;
    switch (m_cArt) {
    case 'L': m_aKopfItems = {{1, 200}, {2, 150}}; break;
    case 'K': m_aKopfItems = {{13, 200}, {14, 150}}; break;
    case 'R': m_aKopfItems = {{21, 200}, {22, 150}}; break;
    default: break;
    }
}

void CMask0::NeueKopfZellen(int band)
{
    InitKopfElemente();
    m_aKopfZellen.clear();
    // A stored definition may hold more items than the heading has cells;
    // those beyond the last cell are not printed.
    for (const auto& [item, prozent] : m_aKopfItems) {
        if (m_aKopfZellen.size() >= kKopfZellen) break;
        (void)item;
        const int zelle = m_pDruckListe->NeueZelle(band, 0);
        m_pDruckListe->SetZellFormat(zelle, prozent, kDruckZellGroesse);
        m_aKopfZellen.push_back(zelle);
    }
}

std::string CMask0::KopfItemText(int item, const CElement* element)
{
    if (element == nullptr) return {};
    const auto* le = element->m_cArt == 'L' ? dynamic_cast<const CLe*>(element) : nullptr;
    const auto* kla = element->m_cArt == 'K' ? dynamic_cast<const CKla*>(element) : nullptr;
    switch (item) {
    case 1: case 13: case 21: return element->m_strName;
    case 2: case 14: case 22: return element->m_strLangname;
    case 3: return BeschreibungText(element, 0);
    case 4: return le != nullptr ? le->m_strVorname + " " + le->m_strLangname : std::string();
    case 16: return le != nullptr ? le->m_strVorname : std::string();
    case 17: return le != nullptr ? le->m_strTitel : std::string();
    case 18: return le != nullptr ? le->m_strPersonalNr : std::string();
    case 19: return le != nullptr ? le->m_strStatus : std::string();
    case 20: return kla != nullptr ? kla->m_strKlassenlehrer : std::string();
    case 26: return le != nullptr ? le->m_strEmail : std::string();
    case 27: return le != nullptr ? le->m_strTelefon : std::string();
    default: return {};
    }
}

void CMask0::SetKopfTexte(const CElement* element)
{
    for (std::size_t i = 0; i < m_aKopfZellen.size() && i < m_aKopfItems.size(); ++i)
        m_pDruckListe->SetText(m_aKopfZellen[i], KopfItemText(m_aKopfItems[i].first, element));
}

std::string CMask0::KopfText(const CElement* element) const
{
    std::string text;
    for (const auto& [item, prozent] : m_aKopfItems) {
        (void)prozent;
        text += KopfItemText(item, element) + "  ";
    }
    return text;
}

void CMask0::BaueListenTeile(CListe& liste)
{
    m_pDruckListe = &liste;
    const bool html = liste.m_nHtmlModus != 0;
    if (html) {
        m_nKopfTeil1 = liste.Teil(1, 4);
        m_nKopfTeil2 = liste.Teil(1, 8);
        m_nZeilenTeil = liste.Teil(1, 1);
        m_nElementKopfTeil = 0;
    } else {
        m_nKopfTeil1 = liste.Teil(1, 1);
        m_nElementKopfTeil = liste.Teil(2, 1);
        m_nKopfTeil2 = liste.Teil(3, 8);
        m_nZeilenTeil = liste.Teil(3, 1);
    }
    liste.SetTeilFormat(m_nKopfTeil1, 1, 1, kDruckTeilKopf);
    m_nElementKopf200 = liste.NeueZelle(m_nKopfTeil1, 0);
    liste.SetZellFormat(m_nElementKopf200, 200, kDruckZellGroesse | kDruckZellFett);
    m_nElementKopf150 = 0;
    if (!html) {
        liste.SetTeilFormat(m_nElementKopfTeil, 1, 1, kDruckTeilKopf);
        m_nElementKopf150 = liste.NeueZelle(m_nElementKopfTeil, 0);
        liste.SetZellFormat(m_nElementKopf150, 150, kDruckZellGroesse | kDruckZellFett);
    }
    liste.SetTeilFormat(m_nZeilenTeil, 0, 0, kDruckTeilZeilen);
    BaueSpaltenKoepfe();
}

void CMask0::DruckeZeile(CElement* element, std::uint32_t flags)
{
    if (element != nullptr && element->m_cArt != 'C') SetFeldWerte(element, 0);
    CListe& liste = *m_pDruckListe;
    for (std::size_t i = 0; i < m_apDruckFelder.size() && i < m_aSpaltenZellen.size(); ++i) {
        CFeld& feld = *m_apDruckFelder[i];
        const int zelle = m_aSpaltenZellen[i];
        if (feld.m_nArt == CFeld::kZahl || feld.m_nArt == CFeld::kDezimal || DruckWertSpalte(feld.m_nId))
            liste.SetZellFormat(zelle, 0, kDruckZellRechts);
        liste.SetText(zelle, feld.m_strNeu);
        feld.AddSumme();
    }
    liste.NeueZeile(m_nZeilenTeil, flags | kDruckZeileDaten, 3, {});
    if (!m_aSpaltenZellen.empty()) liste.SetZellFormat(m_aSpaltenZellen.front(), 0, 0);
}

void CMask0::DruckeSatzZeile(std::uint32_t flags)
{
    CListe& liste = *m_pDruckListe;
    for (std::size_t i = 0; i < m_apDruckFelder.size() && i < m_aSpaltenZellen.size(); ++i) {
        // The events print the definition's fields; the runtime mask loaded
        // the record into its own copies.
        const CFeld* feld = m_apDruckFelder[i];
        if (m_pMaske != nullptr && m_nTyp == masktyp::kWv) {
            for (const auto& kopie : m_pMaske->m_aFelder)
                if (kopie->m_nId == feld->m_nId) {
                    feld = kopie.get();
                    break;
                }
        }
        liste.SetText(m_aSpaltenZellen[i], feld->m_strNeu);
    }
    liste.NeueZeile(m_nZeilenTeil, flags | kDruckZeileSatz, 3, {});
    if (!m_aSpaltenZellen.empty()) liste.SetZellFormat(m_aSpaltenZellen.front(), 0, 0);
}

void CMask0::DruckeTextZeile(std::string_view text, std::uint32_t flags)
{
    CListe& liste = *m_pDruckListe;
    for (std::size_t i = 0; i < m_aSpaltenZellen.size(); ++i) {
        if (i == 0) {
            liste.SetText(m_aSpaltenZellen[i], text);
            liste.SetText(m_aSpaltenZellen[i], text, kDruckTextErsteSpalte);
        } else {
            liste.SetText(m_aSpaltenZellen[i], {});
        }
    }
    liste.NeueZeile(m_nZeilenTeil, flags, 0, {});
    if (!m_aSpaltenZellen.empty()) liste.SetZellFormat(m_aSpaltenZellen.front(), 0, 0);
}
