#include "views/untdruck.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/fixfeld.h"
#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "base/werttext.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "report/liste.h"
#include "values/anrechnungen.h"
#include "values/wertsumme.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"
#include "views/wertzeilenlu.h"

namespace {

constexpr std::uint32_t kUntDruckGroesse = 0x2;
constexpr std::uint32_t kUntDruckFett = 0x4;
constexpr std::uint32_t kUntDruckSpalte = 0x40000;
constexpr std::uint32_t kUntDruckUmbruch = 0x2400000;
constexpr std::uint32_t kUntDruckKuerzen = 0x4400000;

// The nine columns of the value list and their headings.
constexpr std::array<int, 9> kUntDruckWertTexte = {19054, 1053, 1051, 1010, 11206, 1000, 11057, 11058, 11059};

// A text column (kinds 0 and 1) whose text is a single blank adds nothing.
bool UntDruckLeereTextSpalte(const CFeld& feld)
{
    return (feld.m_nArt == CFeld::kText || feld.m_nArt == CFeld::kCheck) && feld.m_strNeu == " ";
}

bool UntDruckIstSumme(const CFeld& feld) { return (feld.m_nAnzeige & CFeld::kSumme) != 0; }

std::string UntDruckTagText(const CDatum& datum)
{
    if (datum.IsEmpty()) return {};
    const int ymd = datum.GetYmd();
    return std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + ".";
}

}  // namespace

CUntDruck::CUntDruck(CListe& liste, CMaske* maske, int argument) : m_Liste(liste), m_pMaske(maske), m_nArgument(argument)
{
}

// ---- The lesson list ---------------------------------------------------------

CFeld* CUntDruck::Feld(std::size_t position) const
{
    if (m_pMaske == nullptr || position >= m_pMaske->m_aFelder.size()) return nullptr;
    return m_pMaske->m_aFelder[position].get();
}

void CUntDruck::Platz(std::size_t position)
{
    if (position < m_aSpalten.size()) return;
    const std::size_t n = position + 1;
    m_aSpalten.resize(n, 0);
    m_aKopfSpalten.resize(n, 0);
    m_aKopf1Spalten.resize(n, 0);
    m_aVorTexte.resize(n);
    m_aGruppenSumme1.resize(n, 0);
    m_aGruppenSumme2.resize(n, 0);
}

void CUntDruck::Text(int zelle, const std::string& text)
{
    if (zelle != 0) m_Liste.SetText(zelle, text);
}

int CUntDruck::DetailZelle(std::size_t position) const
{
    return position < m_aSpalten.size() ? m_aSpalten[position] : 0;
}

bool CUntDruck::SpalteWeggelassen(const CFeld& feld) const
{
    if (!m_Optionen.spaltenWeglassen || m_pMaske == nullptr || m_pMaske->m_aFelder.size() <= 2) return false;
    return feld.m_nId == kFeldNummer || feld.m_nId == kFeldKlLe;
}

void CUntDruck::Setup(int teil)
{
    m_nKopfTeil = m_Liste.Teil(teil, 4);
    m_Liste.SetTeilFormat(m_nKopfTeil, 1, 1, 0xF7000003);
    m_aKopfZellen[0] = m_Liste.NeueZelle(m_nKopfTeil, 0);
    m_Liste.SetZellFormat(m_aKopfZellen[0], 200, kUntDruckGroesse | kUntDruckFett);
    m_aKopfZellen[1] = m_Liste.NeueZelle(m_nKopfTeil, 0);
    m_Liste.SetZellFormat(m_aKopfZellen[1], 150, kUntDruckGroesse);

    m_nSpaltenKopf1 = m_Liste.Teil(teil, 8);
    m_nSpaltenKopf = m_Liste.Teil(teil, 8);
    const CMask0* definition = m_pMaske != nullptr ? m_pMaske->GetMask0() : nullptr;
    const int orientierung = definition != nullptr ? definition->m_nSpaltenKopf : 0;
    if (orientierung == 1) m_Liste.SetTeilFormat(m_nSpaltenKopf, 8, 16, 0xF7000200);
    if (orientierung == 2) m_Liste.SetTeilFormat(m_nSpaltenKopf, 0, 12, 0xF7000200);
    m_nZeilenTeil = m_Liste.Teil(teil, 1);
    m_Liste.SetTeilFormat(m_nZeilenTeil, 0, 0, 0xF7000010);

    m_aDruckFelder.clear();
    if (m_pMaske != nullptr) {
        for (std::size_t i = 0; i < m_pMaske->m_aFelder.size(); ++i) {
            const CFeld& feld = *m_pMaske->m_aFelder[i];
            if (!feld.IsGezeigt() || feld.m_nSpalte <= 0 || (feld.m_nAenderung & CFeld::kDrucken) == 0) continue;
            if (m_pMaske->GetGrid() != nullptr && feld.m_nBreite <= 29) continue;
            if (SpalteWeggelassen(feld)) continue;
            m_aDruckFelder.push_back(i);
        }
        std::stable_sort(m_aDruckFelder.begin(), m_aDruckFelder.end(), [this](std::size_t a, std::size_t b) {
            return m_pMaske->m_aFelder[a]->m_nSpalte < m_pMaske->m_aFelder[b]->m_nSpalte;
        });
    }
    for (const std::size_t i : m_aDruckFelder) {
        const CFeld& feld = *Feld(i);
        Platz(i);
        m_aKopf1Spalten[i] = m_Liste.NeueZelle(m_nSpaltenKopf1, 0);
        m_aKopfSpalten[i] = m_Liste.NeueZelle(m_nSpaltenKopf, 0);
        m_aSpalten[i] = m_Liste.NeueZelle(m_nZeilenTeil, 0);
        for (const int zelle : {m_aKopf1Spalten[i], m_aKopfSpalten[i], m_aSpalten[i]}) m_Liste.SetZellFormat(zelle, 0, kUntDruckSpalte);
        if (!feld.m_strExtra2.empty()) m_Liste.SetText(m_aKopf1Spalten[i], feld.m_strExtra2);
        m_Liste.SetText(m_aKopfSpalten[i], !feld.m_strExtra3.empty() ? feld.m_strExtra3 : SpaltenKopfText(feld.m_nUeberschrift));
        if (feld.m_nDruckBreite > 0 || feld.m_nBreite < 50) {
            const bool umbruch = (feld.m_nAenderung & CFeld::kUmbruch) != 0;
            m_Liste.SetZellFormat(m_aSpalten[i], feld.m_nDruckBreite, umbruch ? kUntDruckUmbruch : kUntDruckKuerzen);
        }
        if ((feld.m_nAenderung & CFeld::kFett) != 0) m_Liste.SetZellFormat(m_aSpalten[i], 0, kUntDruckFett);
        m_aVorTexte[i].clear();
        m_aGruppenSumme1[i] = 0;
        m_aGruppenSumme2[i] = 0;
    }

    m_nSummenTeil = m_Liste.Teil(teil + 1, 1);
    m_Liste.SetTeilFormat(m_nSummenTeil, 1, 1, 0xF7000003);
    for (std::size_t i = 0; i < m_aSummenZellen.size(); ++i) {
        m_aSummenZellen[i] = m_Liste.NeueZelle(m_nSummenTeil, 0);
        if (i % 2 == 0) m_Liste.SetZellFormat(m_aSummenZellen[i], 150, kUntDruckGroesse | kUntDruckFett);
    }
    m_nAnrTitel = m_Liste.Teil(teil + 2, 1);
    m_Liste.SetTeilFormat(m_nAnrTitel, 1, 1, 0xF7000001);
    m_nAnrTitelZelle = m_Liste.NeueZelle(m_nAnrTitel, 0);
    m_Liste.SetZellFormat(m_nAnrTitelZelle, 120, kUntDruckGroesse | kUntDruckFett);
    m_nAnrTeil = m_Liste.Teil(teil + 3, 1);
    for (int& zelle : m_aAnrZellen) zelle = m_Liste.NeueZelle(m_nAnrTeil, 0);
}

void CUntDruck::ElementKopf(const CElement& element)
{
    m_Liste.SetText(m_aKopfZellen[0], element.m_strName);
    std::string lang = element.m_strLangname;
    if (const auto* le = dynamic_cast<const CLe*>(&element); le != nullptr && TheDaten().GetLandCode() == "AT") {
        lang += le->m_strVorname + "  /  Status: " + le->m_strStatus + "  /  Pers-Nr: " + le->m_strPersonalNr;
    }
    m_Liste.SetText(m_aKopfZellen[1], lang);
}

int CUntDruck::ZeilenWert(const CFeld& feld, const CUnt* unt)
{
    const bool gefuellt = !feld.m_strNeu.empty();
    if (feld.m_nId == kFeldStunden) return gefuellt && unt != nullptr ? unt->GetStunden10() : 0;
    if (feld.m_nId == kFeldNummer) return gefuellt ? 1 : 0;
    if (feld.m_nArt == CFeld::kZahl || feld.m_nArt == CFeld::kDezimal) return TextToInt(feld.m_strNeu);
    if (feld.m_nArt == CFeld::kStunden) return gefuellt ? TimeTextToMinutes(feld.m_strNeu) : 0;
    return gefuellt ? 1 : 0;
}

void CUntDruck::Zeile(std::uint32_t flags, int zeilenOption, int halten)
{
    for (const std::size_t i : m_aDruckFelder) {
        CFeld& feld = *Feld(i);
        if ((zeilenOption & kOhneWert) != 0 && feld.m_nId == kFeldWert) feld.m_strNeu.clear();
        Text(m_aSpalten[i], feld.m_strNeu);
        if (!UntDruckIstSumme(feld) || (zeilenOption & kOhneSumme) != 0 || UntDruckLeereTextSpalte(feld)) continue;
        const int wert = ZeilenWert(feld, m_pUnt);
        feld.m_nSumme += wert;
        if (feld.m_nGruppe == 1) m_aGruppenSumme1[i] += wert;
        if (feld.m_nGruppe == 2) m_aGruppenSumme2[i] += wert;
    }
    m_Liste.NeueZeile(m_nZeilenTeil, flags, halten, {});
}

void CUntDruck::TexteWeiter()
{
    for (const std::size_t i : m_aDruckFelder) {
        CFeld& feld = *Feld(i);
        m_aVorTexte[i] = feld.m_strNeu;
        feld.m_strNeu.clear();
    }
}

bool CUntDruck::HatSummenSpalte() const
{
    return std::any_of(m_aDruckFelder.begin(), m_aDruckFelder.end(),
                       [this](std::size_t i) { return UntDruckIstSumme(*Feld(i)); });
}

void CUntDruck::Summenzeile(bool zwischensumme)
{
    if (m_aDruckFelder.empty() || m_pMaske == nullptr) return;
    // "Summe" goes into the detail cell of the mask's first column, and only
    // when that column is printed (cell 0 is no cell of this list).
    const int ersteZelle = DetailZelle(0);
    const bool ersteLassen = zwischensumme || (m_Optionen.spaltenWeglassen && m_pMaske->m_aFelder.size() > 2);
    if (zwischensumme) {
        Text(ersteZelle, LinguaText(6062, 2));
    } else if (!ersteLassen) {
        Text(ersteZelle, {});
    }
    bool summe = false;
    for (const std::size_t i : m_aDruckFelder) {
        CFeld& feld = *Feld(i);
        if (i == 0) continue;
        if (ersteLassen && (feld.m_nId == kFeldNummer || feld.m_nId == kFeldKlLe)) continue;
        if (!UntDruckIstSumme(feld)) {
            Text(m_aSpalten[i], " ");
            continue;
        }
        summe = true;
        std::string text;
        if (feld.m_nId == kFeldStunden) {
            char puffer[32];
            std::snprintf(puffer, sizeof puffer, "%.2f", feld.m_nSumme * 0.1);
            text = puffer;
        } else if (feld.m_nArt == CFeld::kDezimal) {
            text = WertTextOrEmpty(DezimalWertZu5(feld.m_nSumme), true);
        } else if (feld.m_nArt == CFeld::kStunden) {
            text = MinutesToText(feld.m_nSumme);
        } else {
            text = std::to_string(feld.m_nSumme);
        }
        Text(m_aSpalten[i], text);
        feld.m_nSumme = 0;
    }
    if (const CFeld* erste = Feld(0); erste != nullptr && ersteZelle != 0 && UntDruckIstSumme(*erste)) summe = true;
    if (!summe) {
        // Nothing is written: the texts set above must not reach the next line.
        for (const std::size_t i : m_aDruckFelder) Text(m_aSpalten[i], {});
        return;
    }
    m_Liste.NeueZeile(m_nZeilenTeil, zwischensumme ? kZeileZwischensumme : kZeileSumme, 0, {});
}

void CUntDruck::Gruppenwechsel()
{
    std::size_t stufe1 = SIZE_MAX;
    std::size_t stufe2 = SIZE_MAX;
    bool erste = true;
    for (const std::size_t i : m_aDruckFelder) {
        CFeld& feld = *Feld(i);
        if (erste) {
            erste = false;
            continue;
        }
        if (!UntDruckIstSumme(feld) || feld.m_nBreite < 30) continue;
        const auto trimme = [](std::string& s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
        };
        trimme(feld.m_strNeu);
        trimme(m_aVorTexte[i]);
        if (feld.m_strNeu == m_aVorTexte[i]) continue;
        if (feld.m_nGruppe == 2) stufe2 = i;
        if (feld.m_nGruppe == 1) stufe1 = i;
    }
    // The line's own texts are still in the fields: the sum line only
    // takes the detail cells.
    const auto summe = [this](std::size_t i, std::vector<int>& gruppe) {
        Summenzeile(true);
        gruppe[i] = 0;
    };
    if (stufe2 != SIZE_MAX) summe(stufe2, m_aGruppenSumme2);
    if (stufe1 != SIZE_MAX) summe(stufe1, m_aGruppenSumme1);
}

void CUntDruck::Anrechnungen(const CLe& lehrer)
{
    if (CollectAnrechnungen(nullptr, nullptr).empty()) return;
    m_Liste.SetText(m_nAnrTitelZelle, LinguaText(23400, 2));
    m_Liste.NeueZeile(m_nAnrTitel, kZeileLeeren);
    const std::array<int, 5> texte = {23413, 23412, 23416, 23414, 23415};
    for (std::size_t i = 0; i < texte.size(); ++i) m_Liste.SetText(m_aAnrZellen[i], LinguaText(texte[i], 2));
    m_Liste.NeueZeile(m_nAnrTeil, kZeileLeeren);
    for (const CAnrechnung* anr : CollectAnrechnungen(&lehrer, nullptr)) {
        m_Liste.SetText(m_aAnrZellen[0], WertText(anr->m_nWert, 2));
        m_Liste.SetText(m_aAnrZellen[1], anr->m_pGrund != nullptr ? anr->m_pGrund->m_strName : std::string());
        m_Liste.SetText(m_aAnrZellen[2], anr->m_strLangname);
        m_Liste.SetText(m_aAnrZellen[3], UntDruckTagText(anr->m_Von));
        m_Liste.SetText(m_aAnrZellen[4], UntDruckTagText(anr->m_Bis));
        m_Liste.NeueZeile(m_nAnrTeil, kZeileLeeren);
    }
}

void CUntDruck::Bilanz(CElement& element, int ist)
{
    if (dynamic_cast<CKla*>(&element) != nullptr) {
        CWertSumme summe;
        summe.Rechnen(&element);
        m_Liste.SetText(m_aSummenZellen[0], FormatWert(summe.m_nStunden * 10000, 1));
        m_Liste.SetText(m_aSummenZellen[1], LinguaText(1000, 1));
        for (std::size_t i = 2; i < m_aSummenZellen.size(); ++i) m_Liste.SetText(m_aSummenZellen[i], {});
        m_Liste.NeueZeile(m_nSummenTeil, kZeileLeeren);
        return;
    }
    auto* le = dynamic_cast<CLe*>(&element);
    if (le == nullptr) return;
    if (ist == -1) {
        CWertSumme summe;
        summe.Rechnen(le);
        ist = summe.m_nWert;
    }
    // The weekly target in thousandths of an hour, in 1/100000 units.
    const int soll = (le->m_nLeFlagsB & CLe::kWochenSollLeer) != 0 ? 0 : le->m_nWochenSoll * 100;
    m_Liste.SetText(m_aSummenZellen[0], FormatWert(ist, 3));
    m_Liste.SetText(m_aSummenZellen[1], "(" + LinguaText(11306, 4) + ") - ");
    m_Liste.SetText(m_aSummenZellen[2], FormatWert(soll, 3));
    m_Liste.SetText(m_aSummenZellen[3], "(" + LinguaText(11306, 3) + ") = ");
    m_Liste.SetText(m_aSummenZellen[4], FormatWert(ist - soll, 3));
    m_Liste.NeueZeile(m_nSummenTeil, kZeileLeeren);
}

// ---- The value list ------------------------------------------------------------
void CUntDruck::WertListeAnlegen()
{
    m_nKopfTeil = m_Liste.Teil(1, 4);
    m_Liste.SetTeilFormat(m_nKopfTeil, 1, 1, 0xF7000003);
    m_aKopfZellen[0] = m_Liste.NeueZelle(m_nKopfTeil, 0);
    m_Liste.SetZellFormat(m_aKopfZellen[0], 200, kUntDruckGroesse | kUntDruckFett);
    m_aKopfZellen[1] = m_Liste.NeueZelle(m_nKopfTeil, 0);
    m_Liste.SetZellFormat(m_aKopfZellen[1], 150, kUntDruckGroesse);

    m_nSpaltenKopf = m_Liste.Teil(1, 8);
    m_nZeilenTeil = m_Liste.Teil(1, 1);
    m_Liste.SetTeilFormat(m_nZeilenTeil, 0, 0, 0xF7000010);
    for (std::size_t i = 0; i < kUntDruckWertTexte.size(); ++i) NeueWertSpalte(static_cast<int>(i), kUntDruckWertTexte[i]);

    m_nSummenTeil = m_Liste.Teil(2, 1);
    m_Liste.SetTeilFormat(m_nSummenTeil, 1, 1, 0xF7000003);
    for (std::size_t i = 0; i < m_aSummenZellen.size(); ++i) {
        m_aSummenZellen[i] = m_Liste.NeueZelle(m_nSummenTeil, 0);
        if (i % 2 == 0) m_Liste.SetZellFormat(m_aSummenZellen[i], 150, kUntDruckGroesse | kUntDruckFett);
    }
}

void CUntDruck::NeueWertSpalte(int index, int textNr)
{
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    Platz(i);
    m_aSpalten[i] = m_Liste.NeueZelle(m_nZeilenTeil, 0);
    m_Liste.SetZellFormat(m_aSpalten[i], 0, kUntDruckSpalte);
    m_aKopfSpalten[i] = m_Liste.NeueZelle(m_nSpaltenKopf, 0);
    m_Liste.SetZellFormat(m_aKopfSpalten[i], 0, kUntDruckSpalte);
    m_Liste.SetText(m_aKopfSpalten[i], LinguaText(textNr, 2));
}

void CUntDruck::WertZeileDrucken(const CWertZeileLU& zeile, std::uint32_t flags)
{
    const std::vector<std::string> spalten = zeile.DruckSpalten();
    for (std::size_t i = 0; i < spalten.size(); ++i) m_Liste.SetText(m_aSpalten[i], spalten[i]);
    m_Liste.NeueZeile(m_nZeilenTeil, flags);
}

void CUntDruck::SummenZeile(int summe)
{
    m_Liste.SetText(m_aSummenZellen[3], LinguaText(11059, 2));
    m_Liste.SetText(m_aSummenZellen[4], FormatWert(summe, 3));
    m_Liste.NeueZeile(m_nSummenTeil, 0);
}
