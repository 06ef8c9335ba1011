#include "courses/kursdaten_pflege.h"

#include <algorithm>
#include <memory>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "courses/detail/kursdaten_hilfen.h"
#include "model/kla.h"
#include "model/kursdaten.h"
#include "model/unthilfen.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

using kursdaten::Hat;

// "Folgende Unterrichte sollen aus der Studenten-Kurs-Wahl entfernt
// werden:" and the lines after it.
constexpr int kFrageAusWahl = 11525;
constexpr int kFrageTextAnzahl = 6511;
constexpr int kZeileAnzahlUnterrichte = 4;
constexpr int kZeileAnzahlStudenten = 5;
// "Die Optimierung kann nicht gestartet werden, da es Unterricht" ...
constexpr int kMeldungLeereKurse = 10081;
constexpr int kLeereTextUnterricht = 6024;
constexpr int kZeileUnterrichte = 4;

std::string FrageZeile(int nr, int zeile) { return LinguaText(nr, zeile) + '\n'; }

// The question's lines after its first.
std::string AusWahlFrage(const std::vector<CUnt*>& unterrichte, const std::vector<CElement*>* elemente)
{
    std::string text = LinguaText(kFrageTextAnzahl, kZeileAnzahlUnterrichte) + ": " + std::to_string(unterrichte.size()) + '\n';
    std::string nummern;
    std::size_t eintraege = 0;
    std::vector<const CKla*> klassen;
    for (std::size_t i = 0; i < unterrichte.size(); ++i) {
        const CUnt* unt = unterrichte[i];
        if (unt == nullptr) continue;
        if (!nummern.empty()) nummern += ", ";
        nummern += std::to_string(unt->m_nNummer);
        const CElement* element = elemente != nullptr && i < elemente->size() ? (*elemente)[i] : nullptr;
        if (element != nullptr) nummern += '/' + element->m_strName;
        if (unt->m_pSchueler == nullptr) continue;
        eintraege += unt->m_pSchueler->m_apStudenten.size();
        for (const CStudent* student : unt->m_pSchueler->m_apStudenten) {
            if (student != nullptr && student->m_pKlasse != nullptr && !Hat(klassen, student->m_pKlasse)) {
                klassen.push_back(student->m_pKlasse);
            }
        }
    }
    text += nummern + '\n';
    if (eintraege > 0) {
        text += FrageZeile(kFrageAusWahl, 2);
        text += LinguaText(kFrageTextAnzahl, kZeileAnzahlStudenten) + ": " + std::to_string(eintraege) + '\n';
        text += FrageZeile(kFrageAusWahl, 3);
        std::string namen;
        for (const CKla* klasse : klassen) {
            if (!namen.empty()) namen += ", ";
            namen += klasse->m_strName;
        }
        text += namen + '\n';
    }
    text += FrageZeile(kFrageAusWahl, 4);
    text += LinguaText(kFrageAusWahl, 5);
    return text;
}

}  // namespace

int RemoveKursStudent(CUnt& unt, const CStudent& student)
{
    if (unt.m_pSchueler == nullptr) return 0;
    auto& liste = unt.m_pSchueler->m_apStudenten;
    const auto stelle = std::find(liste.begin(), liste.end(), &student);
    if (stelle == liste.end()) return 0;
    liste.erase(stelle);
    ++TheKursDaten().m_nEntfernteStudenten;
    return 1;
}

void FindBaenderMitUnt(const CUnt* unt, std::vector<CUntFolg*>& baender)
{
    baender.reserve(10);
    FindUntFolgen(unt, baender, kFolgenNurBaender);
    std::erase_if(baender, [](const CUntFolg* band) { return band->IsGeloescht(); });
}

std::string GetBandText(const CUnt* unt)
{
    std::string text;
    if (unt == nullptr) return text;
    std::vector<CUntFolg*> baender;
    FindBaenderMitUnt(unt, baender);
    for (const CUntFolg* band : baender) {
        if (!text.empty()) text += ", ";
        text += band->m_strName;
    }
    return text;
}

bool RemoveKurseAusWahlen(const std::vector<CUnt*>& unterrichte, const std::vector<CElement*>* elemente)
{
    if (unterrichte.empty()) return false;
    // A negative number names one line of the text.
    constexpr int kErsteZeile = -(kFrageAusWahl * 100 + 1);
    if (ShowMeldung(kErsteZeile, AusWahlFrage(unterrichte, elemente), 0, {}, 0, MB_YESNO) != IDYES) return false;
    for (CUnt* unt : unterrichte) {
        if (unt != nullptr) unt->SetSchuelerListe(0);
    }
    TheUntListe().SetAenderung(CUntListe::kKurswahlen);
    CleanupKursWahlen();
    return true;
}

void CleanupKursWahlen()
{
    const auto ohneListe = [](const CUnt* unt) { return unt != nullptr && unt->m_pSchueler == nullptr; };
    for (CStudent* student : kursdaten::AlleStudenten()) {
        const std::vector<std::shared_ptr<CWal>> wahlen = student->m_apWahlen;
        for (const auto& wal : wahlen) {
            if (ohneListe(wal->m_pKurs)) DetachKurs(*wal, *student);
            std::erase_if(wal->m_aEintraege, [&](const CWalEintrag& e) { return ohneListe(e.m_pKurs); });
            if (wal->m_aEintraege.empty()) student->DeleteWahl(wal.get());
        }
    }
}

bool CheckLeereKurse()
{
    std::vector<CUnt*> leere;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt != nullptr && !unt->IsGeloescht() && unt->m_pSchueler != nullptr && unt->m_pSchueler->m_apStudenten.empty()) {
            leere.push_back(unt.get());
        }
    }
    if (leere.empty()) return true;
    const std::string text = LinguaText(kLeereTextUnterricht, 1) + ": " + std::to_string(leere.front()->m_nNummer) + ",...\n" +
                             LinguaText(kLeereTextUnterricht, kZeileUnterrichte) + ' ' + std::to_string(leere.size());
    if (ShowMeldung(kMeldungLeereKurse, text, 0, {}, 0, MB_YESNO) != IDYES) return false;
    for (CUnt* unt : leere) unt->SetSchuelerListe(0);
    TheUntListe().SetAenderung(CUntListe::kKurswahlen);
    return true;
}
