#include "interfaces/difuntexport.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/minutentext.h"
#include "interfaces/difuntfelder.h"
#include "model/beschreibung.h"
#include "interfaces/difdatei.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/wertsummebasis.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

// The weekly-period counters of the classes and teachers have room for
// indexes 1 to 99; index 0 stands for "none" and stays 0.
constexpr std::size_t kZaehler = 100;
// The minute timetable counts its starts in five-minute steps from 3:00.
constexpr int kMinutenAb = 3 * 60;

// One visit of a coupling line: the positions (from 1; 0 none) that are in
// range of the lesson's arrays.
struct SDifZeile {
    std::size_t kopp = 0;  // coupling line, from 0
    std::size_t kla = 0;
    std::size_t le = 0;
    std::size_t fa = 0;
    std::size_t raum = 0;
};

template <class T>
T* Bei(const std::vector<T*>& elemente, std::size_t position)
{
    return position >= 1 && position <= elemente.size() ? elemente[position - 1] : nullptr;
}

// The text of a 9-character value code up to its first blank.
std::string WertText(const WertCode& code)
{
    const auto ende = std::find_if(code.begin(), code.end(), [](char c) { return c == ' ' || c == '\0'; });
    return {code.begin(), ende};
}

// Calls `besuch` for every class of every coupling line, or once with class
// 0 for a line without classes.
template <class F>
void JedeZeile(const CUnt& unt, F&& besuch)
{
    const std::size_t klassen = unt.m_apKla.size();
    for (std::size_t i = 0; i < unt.m_aKoppZeilen.size(); ++i) {
        const CKoppZeile& kz = unt.m_aKoppZeilen[i];
        if (kz.m_nLeIndex > unt.m_apLe.size()) continue;
        SDifZeile zeile;
        zeile.kopp = i;
        zeile.le = kz.m_nLeIndex;
        zeile.fa = kz.m_nFaIndex <= unt.m_apFa.size() ? kz.m_nFaIndex : 0;
        zeile.raum = kz.m_nRaumIndex <= unt.m_aRaumZeilen.size() ? kz.m_nRaumIndex : 0;
        if (kz.m_aKlaIndex.empty()) {
            besuch(zeile);
            continue;
        }
        for (const std::uint8_t kla : kz.m_aKlaIndex) {
            if (kla < 1 || kla > klassen) continue;
            zeile.kla = kla;
            besuch(zeile);
        }
    }
}

// A weekly-period counter: with a half period a counter above 0 stands for
// counter - 0.5.
void PutStunden(IDifDatei& datei, int stunden, bool halb)
{
    if (halb && stunden > 0) {
        datei.PutDecimal(stunden * 10 - 5, false, 1);
    } else {
        datei.PutInt(stunden);
    }
}

void PutZeichen(IDifDatei& datei, const std::string& text) { datei.PutChar(text.empty() ? ' ' : text.front()); }

}  // namespace

void WriteDifUnterricht(IDifDatei& datei, CUnt& unt)
{
    const bool halb = (unt.m_nFlags & CUnt::kHalbeStunde) != 0;
    std::array<int, kZaehler> klaStunden{};
    std::array<int, kZaehler> leStunden{};
    std::fill_n(klaStunden.begin() + 1, std::min(unt.m_apKla.size(), kZaehler - 1), unt.m_nStunden);
    std::fill_n(leStunden.begin() + 1, std::min(unt.m_apLe.size(), kZaehler - 1), unt.m_nStunden);

    int schueler = 0;
    for (const CKla* kla : unt.m_apKla) {
        if (kla != nullptr) schueler += kla->m_nWeiblich + kla->m_nMaennlich;
    }
    const int lehrer = static_cast<int>(unt.m_apLe.size());
    const int schnitt = lehrer > 0 ? (schueler + lehrer / 2) / lehrer : 0;
    std::string buchstaben;
    unt.WriteFlagLetters(buchstaben);

    JedeZeile(unt, [&](const SDifZeile& z) {
        using namespace difunt;
        const CKoppZeile& kz = unt.m_aKoppZeilen[z.kopp];
        CLe* le = Bei(unt.m_apLe, z.le);
        const CUntRaumZeile* raumZeile = z.raum > 0 ? &unt.m_aRaumZeilen[z.raum - 1] : nullptr;
        datei.NewLine();
        datei.PutInt(unt.m_nNummer);                                   // kNummer
        PutStunden(datei, unt.m_nStunden, halb);                       // kStunden
        if (z.kla > 0 && z.kla < kZaehler) {                           // kKlaStunden
            PutStunden(datei, klaStunden[z.kla], halb);
            klaStunden[z.kla] = 0;
        } else {
            datei.PutText({});
        }
        const std::size_t leZaehler = z.le < kZaehler ? z.le : 0;     // kLeStunden
        PutStunden(datei, leStunden[leZaehler], halb);
        if (leZaehler > 0) leStunden[leZaehler] = 0;
        datei.PutElement(Bei(unt.m_apKla, z.kla));                     // kKlasse
        datei.PutElement(le);                                          // kLehrer
        datei.PutElement(Bei(unt.m_apFa, z.fa));                       // kFach
        datei.PutElement(raumZeile != nullptr ? raumZeile->m_pRaum : nullptr);  // kRaum
        PutZeichen(datei, unt.m_strCodes);                             // kStatistik
        const bool ohneZahlen = (kz.m_nFlags & CKoppZeile::kAnzahl1Leer) != 0 &&
                                (kz.m_nFlags & CKoppZeile::kAnzahl2Leer) != 0;
        datei.PutInt(ohneZahlen ? schnitt : kz.GetSchueler());         // kSchueler
        CWertSummeBasis summe;
        if (le != nullptr) CUnt::WertFuerElement(&unt, le, &summe, 0);
        datei.PutDecimal(summe.m_nWert, le == nullptr, 5);             // kWert
        datei.PutElement(unt.m_pGru);                                  // kGruppe
        datei.PutText(kz.m_strText1);                                  // kZeilenText
        datei.PutText(WertText(kz.m_szWert));                          // kZeilenWertCode
        datei.PutDate(unt.m_VonDatum, false);                          // kVon
        datei.PutDate(unt.m_BisDatum, false);                          // kBis
        datei.PutDecimal(summe.JahresWertEinheiten(), le == nullptr, 5);  // kJahresWert
        datei.PutText(unt.m_strText1);                                 // kText
        const bool zeichen = z.kla > 0 && z.kla <= unt.m_aKlaZeichen.size();
        datei.PutChar(zeichen ? static_cast<char>(unt.m_aKlaZeichen[z.kla - 1]) : ' ');  // kKlaZeichen
        datei.PutElement(raumZeile != nullptr ? raumZeile->m_pWunschRaum : nullptr);    // kWunschRaum
        datei.PutElement(unt.m_pBeschreibung);                         // kBeschreibung
        const bool ohneFarben = (unt.m_nFlags2 & CUnt::kEigeneFarben) == 0;
        datei.PutIntOrEmpty(static_cast<int>(unt.m_nVordergrund), ohneFarben);  // kVordergrund
        datei.PutIntOrEmpty(static_cast<int>(unt.m_nHintergrund), ohneFarben);  // kHintergrund
        datei.PutText(buchstaben);                                     // kFlags
        datei.PutChar((unt.m_nZustand1 & CUnt::kZ1FolgeKlaLeer) != 0 ? ' ' : unt.m_cFolgeKla);  // kFolgeKla
        datei.PutChar((unt.m_nZustand1 & CUnt::kZ1FolgeLeLeer) != 0 ? ' ' : unt.m_cFolgeLe);    // kFolgeLe
        datei.PutChar(unt.m_cKollision);                               // kKollision
        datei.PutIntOrEmpty(unt.m_nDoppelMin, (unt.m_nLeer & CUnt::kLeerDoppelMin) != 0);  // kDoppelMin
        datei.PutIntOrEmpty(unt.m_nDoppelMax, (unt.m_nLeer & CUnt::kLeerDoppelMax) != 0);  // kDoppelMax
        const bool ohneBlock = (unt.m_nLeer & CUnt::kLeerBlock) != 0;
        const auto block = [&unt](std::size_t i) { return i < unt.m_aBloecke.size() ? unt.m_aBloecke[i] : 0; };
        datei.PutIntOrEmpty(block(0), ohneBlock);                      // kBlock1
        datei.PutIntOrEmpty(unt.m_nRaumStunden, (unt.m_nLeer & CUnt::kLeerRaumStunden) != 0);  // kRaumStunden
        datei.PutIntOrEmpty(unt.m_nPrioritaet, (unt.m_nLeer & CUnt::kLeerPrioritaet) != 0);    // kPrioritaet
        datei.PutChar(kz.m_cCode);                                     // kZeilenCode
        // A count not given stays empty: read back as 0 it would count as
        // given, and the line would lose the classes' average of column 10.
        datei.PutIntOrEmpty(kz.m_nSchueler1, (kz.m_nFlags & CKoppZeile::kAnzahl1Leer) != 0);  // kSchueler1
        datei.PutIntOrEmpty(kz.m_nSchueler2, (kz.m_nFlags & CKoppZeile::kAnzahl2Leer) != 0);  // kSchueler2
        datei.PutText(WertText(unt.m_szWert));                         // kWertCode
        datei.PutIntOrEmpty(block(1), ohneBlock);                      // kBlock2
        datei.PutIntOrEmpty(block(2), ohneBlock);                      // kBlock3
        datei.PutText(kz.m_strText2);                                  // kZeilenText2
        const int wert = CUnt::KoppZeileWert(&unt, nullptr, static_cast<int>(z.kopp), 0);
        datei.PutInt(wert);                                            // kZeilenWert
        datei.PutDecimal(wert, false, 5);                              // kZeilenWertDezimal
        datei.WriteLine();
    });
}

void WriteDifStundenplan(IDifDatei& datei, CUnt& unt)
{
    if ((unt.m_nFlags & CUnt::kIgnoriert) != 0) return;
    const bool minuten = IsMinutenStundenplan();
    const CZeitraster& raster = TheZeitraster();
    JedeZeile(unt, [&](const SDifZeile& z) {
        const auto kopf = [&](const CUntStd& eintrag) {
            datei.NewLine();
            datei.PutInt(unt.m_nNummer);
            datei.PutElement(Bei(unt.m_apKla, z.kla));
            datei.PutElement(Bei(unt.m_apLe, z.le));
            datei.PutElement(Bei(unt.m_apFa, z.fa));
            datei.PutElement(z.raum >= 1 && z.raum <= eintrag.m_apRaeume.size() ? eintrag.m_apRaeume[z.raum - 1] : nullptr);
        };
        if (minuten) {
            if (unt.m_pMinStd == nullptr) return;
            for (const auto& eintrag : unt.m_pMinStd->m_apStd) {
                if (eintrag == nullptr || !eintrag->HatTag()) continue;
                kopf(*eintrag);
                datei.PutInt(eintrag->m_nTag);
                datei.PutText(MinutesToText(kMinutenAb + eintrag->m_nBeginn * 5));
                datei.PutText(MinutesToText(eintrag->m_nLaenge * 5));
                datei.WriteLine();
            }
            return;
        }
        const std::size_t anzahl = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
        for (std::size_t i = 0; i < anzahl; ++i) {
            const CUntStd& eintrag = unt.m_aStd[i];
            const CZrStunde* slot = eintrag.IstPlatziert() ? raster.GetStunde(eintrag.m_nStunde) : nullptr;
            if (slot == nullptr) continue;
            kopf(eintrag);
            datei.PutInt(slot->m_nTag);
            datei.PutInt(raster.m_nErsteNummer + slot->m_nPeriode - 1);
            datei.PutText({});
            datei.WriteLine();
        }
    });
}
