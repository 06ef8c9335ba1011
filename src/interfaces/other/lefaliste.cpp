#include "interfaces/other/lefaliste.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/texttabelle.h"
#include "interfaces/other/werttabelle.h"
#include "model/elementptrliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kLeFaTitelText = 41131;
constexpr std::uint32_t kLeFaZeile = 0xFE000001;
constexpr std::uint32_t kLeFaProzent = 0x2;
constexpr std::uint32_t kLeFaFett = 0x4;
constexpr std::uint32_t kLeFaDezimal = 0x1;
constexpr std::uint32_t kLeFaBreiteFest = 0x1000000;     // units of 0.4 mm
constexpr std::uint32_t kLeFaBreiteZeichen = 0x800000;   // character widths
constexpr int kLeFaStundenBreite = 60;
constexpr int kLeFaWertBreite = 90;

// The lesson's weekly periods, half a period less when its last one is a
// half period.
double LeFaStunden(const CUnt& unt)
{
    return unt.m_nStunden - ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 ? 0.5 : 0.0);
}

// Adds the line's contribution: once per class (the entry takes it with the
// first class only), or once without classes.
void LeFaHinzufuegen(CWertTabelle& tabelle, const CElement* element, double stunden, double wert, bool mitKlassen,
                     const std::vector<CKla*>& klassen)
{
    if (!mitKlassen || klassen.empty()) {
        tabelle.Add(element, stunden, wert, true);
        return;
    }
    bool erste = true;
    for (const CKla* kla : klassen) {
        tabelle.Add(element, stunden, wert, erste, kla);
        erste = false;
    }
}

std::vector<CKla*> LeFaKlassen(const CUnt& unt, const CKoppZeile& zeile)
{
    std::vector<CKla*> klassen;
    zeile.GetKlassen(unt, klassen);
    std::erase(klassen, nullptr);
    return klassen;
}

std::string LeFaWertText(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%6.3f", wert * 0.00001);
    return text;
}

std::string LeFaNurName(const CElement* /*element*/, const std::string& name) { return name; }

std::string LeFaNameMitVorname(const CElement* element, const std::string& name)
{
    const auto* le = dynamic_cast<const CLe*>(element);
    return le != nullptr ? name + " " + le->m_strVorname : name;
}

}  // namespace

CStundenWerteListe::CStundenWerteListe(const CElementPtrListe* elemente, const CSeitenLayout* layout,
                                       const CSchrift* schrift, int titelZeile)
    : CBericht(layout, schrift), m_pElemente(elemente)
{
    m_strTitel = LinguaText(kLeFaTitelText, titelZeile);
}

void CStundenWerteListe::Aufbauen()
{
    const int titel = NeueZelle(Teil(0, 4));
    SetZellFormat(titel, 120, kLeFaProzent);
    SetText(titel, m_strTitel);
    const int kopf = Teil(0, 4);
    NeueZelle(kopf);
    const int stunden = NeueZelle(kopf);
    SetText(stunden, LinguaText(1000, 2));
    SetZellFormat(stunden, kLeFaStundenBreite, kLeFaBreiteFest);
    const int wert = NeueZelle(kopf);
    SetText(wert, LinguaText(21063, 3));
    SetZellFormat(wert, kLeFaWertBreite, kLeFaBreiteFest);

    // The element line, the entry line and (with classes) the class line.
    const int arten = m_Optionen.nMitKlassen != 0 ? 3 : 2;
    for (int i = 0; i < arten; ++i) {
        SZeilenArt& art = m_aArten[static_cast<std::size_t>(i)];
        art.nBand = Teil(i + 1, 1);
        art.aZellen[0] = NeueZelle(art.nBand);
        if (i == 0)
            SetZellFormat(art.aZellen[0], 120, kLeFaProzent);
        else
            SetZellFormat(art.aZellen[0], i == 1 ? 10 : 20, kLeFaBreiteZeichen);
        art.aZellen[1] = NeueZelle(art.nBand);
        SetZellFormat(art.aZellen[1], kLeFaStundenBreite, kLeFaBreiteFest);
        SetZellFormat(art.aZellen[1], 1, kLeFaDezimal);
        art.aZellen[2] = NeueZelle(art.nBand);
        SetZellFormat(art.aZellen[2], kLeFaWertBreite, kLeFaBreiteFest);
        if (i == 0) {
            SetZellFormat(art.aZellen[1], 0, kLeFaFett);
            SetZellFormat(art.aZellen[2], 0, kLeFaFett);
        }
    }
}

void CStundenWerteListe::Abschliessen()
{
    if (m_pElemente == nullptr) return;
    for (const CElement* element : m_pElemente->m_apElemente) {
        if (element == nullptr) continue;
        AddHtmlIndex(element->m_strName, element->m_strLangname);
        SchreibeElement(*element);
    }
}

void CStundenWerteListe::SchreibeZeile(const SZeilenArt& art, const std::string& name, double stunden, double wert)
{
    SetText(art.aZellen[0], name);
    SetZeit(art.aZellen[1], static_cast<long long>(stunden * 10));
    SetText(art.aZellen[2], LeFaWertText(wert));
    NeueZeile(art.nBand, kLeFaZeile);
}

void CStundenWerteListe::SchreibeBlock(const std::string& name, const CWertTabelle& tabelle,
                                       std::string (*eintragName)(const CElement*, const std::string&))
{
    const auto zehntel = static_cast<long long>(tabelle.GetStundenSumme() * 10);
    if (m_Optionen.nOhneDaten != 0 && zehntel == 0) return;
    SchreibeZeile(m_aArten[0], name, tabelle.GetStundenSumme(), tabelle.GetWertSumme());
    for (const auto& eintrag : tabelle.Eintraege()) {
        SchreibeZeile(m_aArten[1], eintragName(eintrag->pElement, eintrag->GetName()), eintrag->dStunden,
                      eintrag->dWert);
        if (m_Optionen.nMitKlassen == 0) continue;
        for (const auto& klasse : eintrag->unterTabelle.Eintraege()) {
            SchreibeZeile(m_aArten[2], klasse->GetName(), klasse->dStunden, klasse->dWert);
        }
    }
}

bool CStundenWerteListe::UntZaehlt(const CUnt& unt) const
{
    if (unt.IsGeloescht()) return false;
    return m_Optionen.nMitIgnorierten != 0 || (unt.m_nFlags & CUnt::kIgnoriert) == 0;
}

// ---- Teacher-subject list ------------------------------------------------------

CLeFaListe::CLeFaListe(const CElementPtrListe* lehrer, const CSeitenLayout* layout, const CSchrift* schrift)
    : CStundenWerteListe(lehrer, layout, schrift, 1)
{
}

void CLeFaListe::SammleLehrer(const CLe& lehrer, CWertTabelle& tabelle, const std::vector<CFa*>* gruppe) const
{
    for (CUnt* unt : lehrer.m_apUnterrichte) {
        if (unt == nullptr || !UntZaehlt(*unt)) continue;
        // A subject counts once per lesson, however many lines of the
        // teacher name it in a row.
        const CElement* letztesFach = nullptr;
        int start = 0;
        while (const CKoppZeile* zeile = unt->FindKoppZeile(&lehrer, &start)) {
            const CElement* fach = zeile->GetElement(*unt, 'F');
            if (fach == nullptr || fach == letztesFach) continue;
            letztesFach = fach;
            if (gruppe != nullptr && std::find(gruppe->begin(), gruppe->end(), fach) == gruppe->end()) continue;
            // The whole lesson's value for the teacher.
            const double wert = CUnt::WertFuerElement(unt, &lehrer, nullptr, 0);
            LeFaHinzufuegen(tabelle, fach, LeFaStunden(*unt), wert, m_Optionen.nMitKlassen != 0,
                            LeFaKlassen(*unt, *zeile));
        }
    }
}

void CLeFaListe::SchreibeLehrer(const CLe& lehrer)
{
    CWertTabelle tabelle;
    SammleLehrer(lehrer, tabelle);
    SchreibeBlock(lehrer.GetText(1) + " " + lehrer.m_strVorname, tabelle, LeFaNurName);
}

void CLeFaListe::SchreibeElement(const CElement& element)
{
    if (const auto* lehrer = dynamic_cast<const CLe*>(&element)) SchreibeLehrer(*lehrer);
}

// ---- Subject-teacher list ------------------------------------------------------

CFaLeListe::CFaLeListe(const CElementPtrListe* faecher, const CSeitenLayout* layout, const CSchrift* schrift)
    : CStundenWerteListe(faecher, layout, schrift, 2)
{
}

void CFaLeListe::SammleFach(const CFa& fach, CWertTabelle& tabelle) const
{
    for (const auto& eigen : TheUntListe().Unterrichte()) {
        CUnt* unt = eigen.get();
        if (unt == nullptr || !UntZaehlt(*unt) || unt->m_aKoppZeilen.empty()) continue;
        // Every line of the subject counts, also two with the same teacher.
        for (std::size_t j = 0; j < unt->m_aKoppZeilen.size(); ++j) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[j];
            const CElement* lehrer = zeile.GetElement(*unt, 'L');
            if (zeile.GetElement(*unt, 'F') != &fach || lehrer == nullptr) continue;
            const double wert = CUnt::KoppZeileWert(unt, lehrer, static_cast<int>(j), 0);
            LeFaHinzufuegen(tabelle, lehrer, LeFaStunden(*unt), wert, m_Optionen.nMitKlassen != 0,
                            LeFaKlassen(*unt, zeile));
        }
    }
}

void CFaLeListe::SchreibeFach(const CFa& fach)
{
    CWertTabelle tabelle;
    SammleFach(fach, tabelle);
    SchreibeBlock(fach.m_strLangname.empty() ? fach.m_strName : fach.m_strLangname, tabelle, LeFaNameMitVorname);
}

void CFaLeListe::SchreibeElement(const CElement& element)
{
    if (const auto* fach = dynamic_cast<const CFa*>(&element)) SchreibeFach(*fach);
}
