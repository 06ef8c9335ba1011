// A lesson sequence's "0F" record of the data file: writing and reading.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "model/abtzustand.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/satzzaehler.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kUntfolgBreite = 204;
constexpr int kUntfolgErstesKomma = 4;
constexpr int kErsteUnt = 4;
// The counter of the block that sums the records' characters.
constexpr std::size_t kSummenZaehler = 7;

// Message 10157 ("Unterricht einer Gleichzeitigkeits-Bedingung hat
// abweichende Doppelstunden") and its key.
constexpr int kDoppelAbweichend = 10157;
constexpr int kDoppelAbweichendSchluessel = 67;

// The kind-'2' check that the lessons' double-period ranges overlap: the
// reference is the lesson with the narrowest range seen since the last
// mismatch.
class CDoppelPruefung {
public:
    explicit CDoppelPruefung(const CUntFolg& folge) : m_Folge(folge) {}

    void Pruefe(const CUnt& unt)
    {
        if ((unt.m_nFlags & CUnt::kKeineAnalyse) != 0) return;
        if (unt.m_nStunden / 2 != m_Folge.m_nGleichzeitig / 2) return;
        if (m_pReferenz == nullptr) {
            m_pReferenz = &unt;
            return;
        }
        if (unt.m_nDoppelMax < m_pReferenz->m_nDoppelMin || m_pReferenz->m_nDoppelMax < unt.m_nDoppelMin) {
            // One message with the sequence and the two lessons' numbers.
            char nummern[48];
            std::snprintf(nummern, sizeof nummern, ": %d, %d", m_pReferenz->m_nNummer, unt.m_nNummer);
            AutoMeldungIdTexts(kDoppelAbweichend, m_Folge.GetText(1), LinguaText(kTextUnterricht, 1) + nummern,
                               kDoppelAbweichendSchluessel);
            m_pReferenz = nullptr;
            return;
        }
        if (unt.m_nDoppelMax - unt.m_nDoppelMin < m_pReferenz->m_nDoppelMax - m_pReferenz->m_nDoppelMin) {
            m_pReferenz = &unt;
        }
    }

private:
    const CUntFolg& m_Folge;
    const CUnt* m_pReferenz = nullptr;
};

// The sequence marks of the first three lessons of a kind-'1' sequence.
constexpr std::array<std::uint8_t, 3> kFolgeMarken{CUnt::kFlag1, CUnt::kFlag5, CUnt::kFlag9};

// A kind-'1' sequence marks its first three lessons by their position; the
// old format's kind '3' marks its first lesson and every further member.
void Markiere(CUnt& unt, char art, std::size_t position)
{
    if (art == CUntFolg::kFolge) {
        if (position < kFolgeMarken.size()) unt.m_nFlags2 |= kFolgeMarken[position];
        return;
    }
    if (art != CUntFolg::kAltFolge) return;
    if (position == 0) {
        unt.m_nZustand4 |= CUnt::kZ4FolgeErster;
    } else {
        unt.m_nZustand5 |= CUnt::kZ5FolgeMitglied;
    }
}

}  // namespace

void CUntFolg::WriteRecord(CAsciZeilen& zeilen) const
{
    if (IsGeloescht() || m_apUnterrichte.empty()) return;
    const int zeile = zeilen.AddLine("0F", kUntfolgBreite);
    ++TheSatzZaehler().m_nFolgeSaetze;
    zeilen.InsertLineChar(zeile, m_cArt, 2);
    int spalte = zeilen.PutFeld(zeile, kUntfolgErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strName);
    if (m_cArt == kKursband) {
        const std::string text = std::to_string(m_nGleichzeitig) + "~" + ((m_nFlags1 & kFixiert) != 0 ? "1" : "0");
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, text);
    } else {
        spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    }
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    for (const CUnt* unt : m_apUnterrichte) {
        if (!unt->IsGeloescht()) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, unt->m_nNummer);
    }
    // The check sum counts the line as it is stored.
    std::string gespeichert = zeilen.Zeilen()[static_cast<std::size_t>(zeile)];
    while (!gespeichert.empty() && gespeichert.back() == ' ') gespeichert.pop_back();
    while (!gespeichert.empty() && gespeichert.back() == ',') gespeichert.pop_back();
    TheSatzZaehler().m_aBlock[kSummenZaehler] += static_cast<std::uint32_t>(CAsciZeilen::ZeichenSumme(gespeichert));
}

CUntFolg* AddUniqueFolg(std::vector<std::unique_ptr<CUntFolg>>& liste, std::unique_ptr<CUntFolg> folge)
{
    for (std::size_t i = 0; i < liste.size();) {
        if (liste[i]->m_strName == folge->m_strName && liste[i]->m_nPeriode == folge->m_nPeriode) {
            folge->m_strName += "A";
            i = 0;
        } else {
            ++i;
        }
    }
    liste.push_back(std::move(folge));
    return liste.back().get();
}

void ReadUntFolg(std::string_view line, int periode)
{
    const char art = line.size() > 2 ? line[2] : CUntFolg::kKursband;
    auto folge = std::make_unique<CUntFolg>(art);
    folge->m_strName = GetFeld(line, 1);
    if (art == CUntFolg::kKursband) {
        const std::string feld = GetFeld(line, 2);
        folge->m_nGleichzeitig = static_cast<std::uint8_t>(SplitPartInt(feld, 1, '~'));
        if ((SplitPartInt(feld, 2, '~') & 1) != 0) folge->m_nFlags1 |= CUntFolg::kFixiert;
    }

    // Every lesson field up to the first empty one; the writer writes as
    // many as the sequence has.
    // A file read into the open school names its lessons by their numbers
    // in that file: they go through the renumbering table, and only lessons
    // of the imported department are taken.
    const bool import = IsAbtImport();
    const CAbtZustand* abteilung = import ? &TheAbtZustand() : nullptr;
    CDoppelPruefung pruefung(*folge);
    for (int feld = kErsteUnt;; ++feld) {
        const std::string text = GetFeld(line, feld);
        if (text.empty()) break;
        int nummer = TextToInt(text);
        if (import) {
            nummer = CAbtZustand::MapUntNr(nummer);
            if (nummer == 0) continue;
        }
        // A sequence of a period names that period's copies, which need
        // not be in the lesson list while the file is read.
        CUnt* unt = GetPeriodenZahl() >= 2 && !import ? GetUntPer(nummer, periode) : nullptr;
        if (unt == nullptr) unt = TheUntListe().FindByNr(nummer, 0);
        if (unt == nullptr) continue;
        if (abteilung != nullptr && abteilung->m_pAbteilung != nullptr && !abteilung->IsUntInAbt(*unt)) continue;
        if (art == CUntFolg::kKursband) pruefung.Pruefe(*unt);
        const std::size_t position = folge->m_apUnterrichte.size();
        folge->m_apUnterrichte.push_back(unt);
        Markiere(*unt, art, position);
        unt->m_pFolge = folge.get();
    }
    if (folge->m_apUnterrichte.empty()) return;

    if (GetPeriodenZahl() >= 2 && !import) {
        ThePeriodenVerw().FolgeGelesen(std::move(folge), periode);
        return;
    }
    AddUniqueFolg(TheDaten().m_apUntFolgen, std::move(folge));
}
