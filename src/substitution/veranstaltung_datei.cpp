// An event in the data file: the "0W" record and its element lists.
//
// "0W" fields: 1 number (0 is read as 999999), 2 reason, 3 text, 4 first
// day, 5 last day, 6 the flag byte (without the marks that live only
// while the program runs), 7 empty, 8 first period (default 1), 9 last
// period (default the periods per day). "Wa": the numbers of the event's
// absences from field 1 on. "Wk", "Wt", "Wl", "Wr": the element names from
// field 1 on.
//
// An absence made by an event names the event in its own "0A" record too
// (its event number); "Wa" is the event's side of that link. The absences
// are written before the events, so "Wa" finds them when it is read; an
// absence it names takes the event (older files without "Wa" are linked
// from the absences' event numbers after reading).

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "substitution/absenz.h"
#include "model/absenzgrund.h"
#include "model/zeitraster.h"
#include "substitution/satzfelder.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"

namespace {

constexpr int kVaSatzBreite = 400;
constexpr int kVaErstesKomma = 3;
constexpr int kVaOhneNummer = 999999;
// Flags that are not stored.
constexpr std::uint8_t kVaFluechtig =
    CVeranstaltung::kGeaendert | CVeranstaltung::kUngueltig | CVeranstaltung::kImportiert | CVeranstaltung::kNeu;

enum VeranstaltungFeld : int {
    kVaNummer = 1,
    kVaGrund,
    kVaText,
    kVaVon,
    kVaBis,
    kVaFlags,
    kVaLeer,
    kVaStundeVon,
    kVaStundeBis,
};

}  // namespace

std::unique_ptr<CVeranstaltung> CVeranstaltung::FromRecord(std::string_view line)
{
    auto veranstaltung = std::make_unique<CVeranstaltung>();
    CVeranstaltung& va = *veranstaltung;
    const CFeldZeile felder(line);
    va.m_nNummer = felder.IntFeld(kVaNummer);
    if (va.m_nNummer == 0) va.m_nNummer = kVaOhneNummer;
    va.m_pGrund = dynamic_cast<CAbsenzGrund*>(SatzElement('W', felder.Feld(kVaGrund)));
    va.m_strText = felder.Feld(kVaText);
    felder.DatumFeld(kVaVon, va.m_Von);
    felder.DatumFeld(kVaBis, va.m_Bis);
    va.m_nFlags = static_cast<std::uint8_t>(felder.IntFeld(kVaFlags) & ~kVaFluechtig);
    va.m_nStundeVon = felder.IntFeld(kVaStundeVon, 1);
    va.m_nStundeBis = felder.IntFeld(kVaStundeBis, TheZeitraster().m_nStundenProTag);
    CTavero& tavero = TheTavero();
    if ((tavero.m_Flags2 & CTavero::kImport) != 0) va.m_nFlags |= kImportiert;
    tavero.m_pAktVeranstaltung = &va;
    return veranstaltung;
}

void CVeranstaltung::ReadUnterSatz(std::string_view line)
{
    if (line.size() < 2) return;
    if (line[1] == 'a') {
        ReadAbsenzNummern(CFeldZeile(line));
        return;
    }
    const char art = line[1] == 'k' ? 'K' : line[1] == 't' ? 'T' : line[1] == 'l' ? 'L' : line[1] == 'r' ? 'R' : ' ';
    if (art == ' ') return;
    Liste(art) = ReadNamenFelder(CFeldZeile(line), 1, art);
}

void CVeranstaltung::WriteRecord(CAsciZeilen& zeilen) const
{
    if (IsGeloescht()) return;
    const int zeile = zeilen.AddLine("0W", kVaSatzBreite);
    int spalte = zeilen.PutFeld(zeile, kVaErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nNummer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pGrund));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_Von.IsEmpty() ? 0 : m_Von.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_Bis.IsEmpty() ? 0 : m_Bis.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nFlags & ~kVaFluechtig);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nStundeVon);
    zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nStundeBis);
    bool mitAbsenzen = false;
    for (const CAbsenz* absenz : m_apAbsenzen) mitAbsenzen = mitAbsenzen || !absenz->IsGeloescht();
    if (mitAbsenzen) {
        const int wa = zeilen.AddLine("Wa", kVaSatzBreite);
        spalte = zeilen.PutFeld(wa, kVaErstesKomma, kPutLeer);
        for (const CAbsenz* absenz : m_apAbsenzen) {
            if (!absenz->IsGeloescht()) spalte = zeilen.PutFeld(wa, spalte, kPutZahl, {}, absenz->m_nNummer);
        }
    }
    const std::pair<const char*, const std::vector<CElement*>*> listen[] = {
        {"Wk", &m_apKlassen}, {"Wt", &m_apKlTeile}, {"Wl", &m_apLehrer}, {"Wr", &m_apRaeume}};
    for (const auto& [tag, elemente] : listen) {
        if (elemente->empty()) continue;
        const int unter = zeilen.AddLine(tag, kVaSatzBreite);
        PutNamenFelder(zeilen, unter, zeilen.PutFeld(unter, kVaErstesKomma, kPutLeer), *elemente);
    }
}

void CVeranstaltung::ReadAbsenzNummern(const CFeldZeile& felder)
{
    CTavero& tavero = TheTavero();
    for (int feld = 1;; ++feld) {
        if (felder.Feld(feld).empty()) break;
        int nummer = felder.IntFeld(feld);
        // An import gives its absences numbers of this document.
        if (const auto neu = tavero.m_Umnummerung.find(nummer); neu != tavero.m_Umnummerung.end()) nummer = neu->second;
        AddAbsenz(tavero.GetAbsenz(nummer));
    }
}

void CVeranstaltung::AddAbsenz(CAbsenz* absenz)
{
    if (absenz == nullptr || std::find(m_apAbsenzen.begin(), m_apAbsenzen.end(), absenz) != m_apAbsenzen.end()) return;
    m_apAbsenzen.push_back(absenz);
    absenz->m_pVeranstaltung = this;
    absenz->m_nVeranstNr = m_nNummer;
}
