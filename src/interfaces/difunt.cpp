#include "interfaces/difunt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "base/flagbits.h"
#include "base/linguaformat.h"
#include "base/textrand.h"
#include "base/wertcodes.h"
#include "interfaces/difuntfelder.h"
#include "interfaces/imexdatei.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/untstundengrenze.h"
#include "model/untzellen.h"

namespace {

// Bit 0 of a coupling line's flags: the line's value code fixes its value.
constexpr std::uint8_t kDifZeileWertFix = 0x01;

// Line of the import messages: a column names no element of its kind.
constexpr int kTextUnbekannt = 23;

// The element of the field in the list of the kind, as the kind's class. A
// lesson line makes no element: a name the list does not have refuses the
// line (the lesson would lose the reference without a word).
template <class T>
T* DifElement(const CImExFile& datei, int feld, char art)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return nullptr;
    CElement* element = datei.FindElement(feld, *liste);
    if (element == nullptr) {
        if (const std::string name = datei.GetField(feld); !Getrimmt(name).empty()) {
            datei.AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, kTextUnbekannt, feld, name.c_str()));
        }
    }
    return dynamic_cast<T*>(element);
}

// A decimal number of the field ('.' or ',' before the fraction); 0 for a
// field that is empty or holds no number.
double DifDezimal(std::string text)
{
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    std::string_view sicht(text);
    while (!sicht.empty() && sicht.front() == ' ') sicht.remove_prefix(1);
    if (!sicht.empty() && sicht.front() == '+') sicht.remove_prefix(1);
    double wert = 0;
    if (std::from_chars(sicht.data(), sicht.data() + sicht.size(), wert).ec != std::errc()) return 0;
    return wert;
}

// A character code the lesson keeps (33 to 127).
bool DifZeichenGueltig(char c) { return static_cast<unsigned char>(c) >= 33 && static_cast<unsigned char>(c) <= 127; }

// The blank flag's state as a reader's flag argument.
int DifLeer(std::uint8_t flags, std::uint8_t bit) { return (flags & bit) != 0 ? 1 : 0; }

}  // namespace

void ReadDifUntZeile(const CImExFile& datei, CDifUntZustand& zustand)
{
    std::int32_t nummer = 0;
    datei.GetInt(difunt::kNummer, nummer, 0);
    if (nummer < 1) return;
    if (nummer != zustand.m_nUnr) {
        if (zustand.m_nUnr != 0) EndDifUnt(zustand);
        zustand.m_nUnr = nummer;
        PrepareDifUnt(zustand);
        zustand.m_nZeile = 0;
    }
    ++zustand.m_nZeile;
    ReadDifUntElemente(datei, zustand);
    FindDifKoppZeile(zustand);
    ReadDifUntFelder(datei, zustand);
}

void EndDifUnt(CDifUntZustand& zustand)
{
    CUnt* unt = zustand.m_pUnt;
    if (unt == nullptr) return;
    // Each room row takes the rooms of the old row with the same planned
    // room: the old row of each new one, -1 for none.
    std::vector<int> alteZeile;
    std::vector<bool> vergeben(zustand.m_apAlteRaeume.size(), false);
    for (const CUntRaumZeile& zeile : unt->m_aRaumZeilen) {
        int gefunden = -1;
        for (std::size_t i = 0; i < zustand.m_apAlteRaeume.size(); ++i) {
            if (!vergeben[i] && zustand.m_apAlteRaeume[i] == zeile.m_pRaum) {
                vergeben[i] = true;
                gefunden = static_cast<int>(i);
                break;
            }
        }
        alteZeile.push_back(gefunden);
    }
    const auto raeumeUmsetzen = [&alteZeile](const CUntStd& alt, CUntStd& neu) {
        neu.m_apRaeume.assign(alteZeile.size(), nullptr);
        for (std::size_t j = 0; j < alteZeile.size(); ++j) {
            const int i = alteZeile[j];
            if (i >= 0 && static_cast<std::size_t>(i) < alt.m_apRaeume.size()) neu.m_apRaeume[j] = alt.m_apRaeume[static_cast<std::size_t>(i)];
        }
    };
    if (IsMinutenStundenplan()) {
        // The minute placements stay with the lesson; with their rooms in
        // the new rows they enter the minute timetable again.
        if (unt->m_pMinStd != nullptr) {
            for (const auto& eintrag : unt->m_pMinStd->m_apStd) {
                const CUntStd alt = *eintrag;
                raeumeUmsetzen(alt, *eintrag);
            }
        }
        unt->RegisterAll(0);
        zustand.m_apAlteRaeume.clear();
        return;
    }
    // The placements come back through the guard every lesson edit passes,
    // so they enter their elements' cells.
    const CUntZellAbgleich abgleich(*unt);
    if (!zustand.m_aAlteStd.empty()) {
        unt->m_aStd.clear();
        for (const CUntStd& alt : zustand.m_aAlteStd) {
            CUntStd& neu = unt->m_aStd.emplace_back(alt);
            neu.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
            raeumeUmsetzen(alt, neu);
        }
        // ResetStd keeps the entries among the lesson's earlier ones, which
        // it counts as a third of the array.
        unt->m_aStd.resize(3 * zustand.m_aAlteStd.size());
    }
    unt->ResetStd();
    zustand.m_aAlteStd.clear();
    zustand.m_apAlteRaeume.clear();
}

void PrepareDifUnt(CDifUntZustand& zustand)
{
    CUntListe& liste = TheUntListe();
    if (!zustand.m_bNummernGebaut) {
        for (const auto& vorhanden : liste.Unterrichte()) {
            if (!vorhanden->IsGeloescht()) zustand.m_Nummern.try_emplace(vorhanden->m_nNummer, vorhanden.get());
        }
        zustand.m_bNummernGebaut = true;
    }
    const auto gefunden = zustand.m_Nummern.find(zustand.m_nUnr);
    CUnt* unt = gefunden != zustand.m_Nummern.end() ? gefunden->second : nullptr;
    if (unt == nullptr) {
        unt = liste.Add(std::make_unique<CUnt>());
        unt->m_nNummer = zustand.m_nUnr;
        zustand.m_Nummern.emplace(unt->m_nNummer, unt);
    } else {
        // The lesson's old placements leave their cells through the guard
        // every lesson edit passes (a cell in collision goes to the next
        // lesson there); then its elements no longer list it.
        zustand.m_apAlteRaeume.clear();
        for (const CUntRaumZeile& zeile : unt->m_aRaumZeilen) zustand.m_apAlteRaeume.push_back(zeile.m_pRaum);
        if (IsMinutenStundenplan()) {
            unt->UnregisterAll(0);
        } else {
            zustand.m_aAlteStd = unt->m_aStd;
            const CUntZellAbgleich abgleich(*unt);
            unt->m_aStd.clear();
        }
        unt->RemoveFromAllElements();
    }
    zustand.m_pUnt = unt;
    zustand.m_nKoppZeile = -1;
    unt->m_nZustand4 |= CUnt::kZ4PlanBits;
    unt->m_apFa.clear();
    unt->m_apKla.clear();
    unt->m_aKoppZeilen.clear();
    unt->m_apLe.clear();
    unt->m_aStd.clear();
    unt->m_aRaumZeilen.clear();
    unt->m_aKlaZeichen.clear();
}

void ReadDifUntElemente(const CImExFile& datei, CDifUntZustand& zustand)
{
    CUnt& unt = *zustand.m_pUnt;
    // Weekly periods beyond what the data file holds (a half period counts
    // as a whole one) are refused and the lesson keeps its periods.
    const std::string stundenText = datei.GetField(difunt::kStunden);
    const double stunden = DifDezimal(stundenText);
    const double ganze = std::trunc(stunden);
    if (!(stunden >= 0 && std::ceil(stunden) <= MaxUntStunden())) {
        datei.AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 2, difunt::kStunden, stundenText.c_str(), 0,
                                               MaxUntStunden()));
    } else {
        unt.m_nStunden = static_cast<std::uint8_t>(static_cast<int>(ganze));
        if (stunden != ganze) {
            ++unt.m_nStunden;
            unt.m_nFlags |= CUnt::kHalbeStunde;
        }
    }

    zustand.m_nKlaIndex = DifElementIndex(unt.m_apKla, DifElement<CKla>(datei, difunt::kKlasse, 'K'));
    zustand.m_nLeIndex = DifElementIndex(unt.m_apLe, DifElement<CLe>(datei, difunt::kLehrer, 'L'));
    zustand.m_nFaIndex = DifElementIndex(unt.m_apFa, DifElement<CFa>(datei, difunt::kFach, 'F'));

    CRaum* raum = DifElement<CRaum>(datei, difunt::kRaum, 'R');
    CRaum* wunschRaum = DifElement<CRaum>(datei, difunt::kWunschRaum, 'R');
    if (raum == nullptr) raum = wunschRaum;
    zustand.m_nRaumIndex = 0;
    if (raum == nullptr) return;
    std::vector<CUntRaumZeile>& zeilen = unt.m_aRaumZeilen;
    auto it = std::find_if(zeilen.begin(), zeilen.end(), [raum](const CUntRaumZeile& z) { return z.m_pRaum == raum; });
    if (it == zeilen.end()) {
        CUntRaumZeile zeile;
        zeile.m_pRaum = raum;
        zeile.m_pWunschRaum = wunschRaum;
        it = zeilen.insert(zeilen.end(), zeile);
    }
    zustand.m_nRaumIndex = static_cast<int>(it - zeilen.begin()) + 1;
}

void FindDifKoppZeile(CDifUntZustand& zustand)
{
    std::vector<CKoppZeile>& zeilen = zustand.m_pUnt->m_aKoppZeilen;
    const auto kla = static_cast<std::uint8_t>(zustand.m_nKlaIndex);
    const auto passt = [&zustand, kla](const CKoppZeile& z) {
        return z.m_nLeIndex == zustand.m_nLeIndex &&
               std::find(z.m_aKlaIndex.begin(), z.m_aKlaIndex.end(), kla) == z.m_aKlaIndex.end() &&
               (z.m_nFaIndex == 0 || z.m_nFaIndex == zustand.m_nFaIndex) &&
               (z.m_nRaumIndex == 0 || z.m_nRaumIndex == zustand.m_nRaumIndex);
    };
    auto it = std::find_if(zeilen.begin(), zeilen.end(), passt);
    if (it == zeilen.end()) it = zeilen.emplace(zeilen.end());
    it->m_nLeIndex = static_cast<std::uint8_t>(zustand.m_nLeIndex);
    it->m_nFaIndex = static_cast<std::uint8_t>(zustand.m_nFaIndex);
    it->m_nRaumIndex = static_cast<std::uint8_t>(zustand.m_nRaumIndex);
    it->m_aKlaIndex.push_back(kla);
    zustand.m_nKoppZeile = static_cast<int>(it - zeilen.begin());
}

void ReadDifUntFelder(const CImExFile& datei, CDifUntZustand& zustand)
{
    using namespace difunt;
    CUnt& unt = *zustand.m_pUnt;
    CKoppZeile& kz = unt.m_aKoppZeilen[static_cast<std::size_t>(zustand.m_nKoppZeile)];

    char zeichen = ' ';
    datei.GetChar(kStatistik, zeichen);
    unt.m_strCodes.clear();
    if (DifZeichenGueltig(zeichen)) unt.m_strCodes += zeichen;
    if (zustand.m_nZeile == 1) datei.GetText(kText, unt.m_strText1);

    // The coupling line's code, student counts, texts and value code.
    datei.GetChar(kZeilenCode, kz.m_cCode);
    SetzeBits(kz.m_nFlags, CKoppZeile::kAnzahl1Leer,
              datei.GetShort(kSchueler1, kz.m_nSchueler1, DifLeer(kz.m_nFlags, CKoppZeile::kAnzahl1Leer)) != 0);
    SetzeBits(kz.m_nFlags, CKoppZeile::kAnzahl2Leer,
              datei.GetShort(kSchueler2, kz.m_nSchueler2, DifLeer(kz.m_nFlags, CKoppZeile::kAnzahl2Leer)) != 0);
    if ((kz.m_nFlags & CKoppZeile::kAnzahl1Leer) != 0 && (kz.m_nFlags & CKoppZeile::kAnzahl2Leer) != 0) {
        SetzeBits(kz.m_nFlags, CKoppZeile::kAnzahl1Leer, datei.GetShort(kSchueler, kz.m_nSchueler1, 1) != 0);
    }
    datei.GetText(kZeilenText, kz.m_strText1);
    datei.GetFixedText(kZeilenWertCode, kz.m_szWert.data(), static_cast<int>(kz.m_szWert.size()));
    if (kz.m_szWert != kWertCodeLeer) {
        const std::string_view code = WertCodeZeichen(kz.m_szWert);
        SetzeBits(kz.m_nFlags, kDifZeileWertFix, IsFixedWertCode(code, 9));
        // Reading a code is no value computation: the school's fixed-value
        // flag keeps its state.
        const bool wertFix = IsWertFix();
        kz.m_nWertFaktor = ParseWertCode(code, 9, kWertCodeTausendstel);
        SetWertFix(wertFix);
    }

    unt.m_pGru = DifElement<CGru>(datei, kGruppe, 'G');
    SetzeBits(unt.m_nLeer, CUnt::kLeerVon,
              datei.GetDate(kVon, unt.m_VonDatum, DifLeer(unt.m_nLeer, CUnt::kLeerVon), CImExFile::kRichtungBeginn) != 0);
    SetzeBits(unt.m_nLeer, CUnt::kLeerBis,
              datei.GetDate(kBis, unt.m_BisDatum, DifLeer(unt.m_nLeer, CUnt::kLeerBis), CImExFile::kRichtungEnde) != 0);

    zeichen = ' ';
    datei.GetChar(kKlaZeichen, zeichen);
    if (DifZeichenGueltig(zeichen) && zustand.m_nKlaIndex > 0) {
        const auto index = static_cast<std::size_t>(zustand.m_nKlaIndex);
        if (unt.m_aKlaZeichen.size() < index) unt.m_aKlaZeichen.resize(index, ' ');
        unt.m_aKlaZeichen[index - 1] = static_cast<std::uint8_t>(zeichen);
    }
    unt.m_pBeschreibung = DifElement<CBeschreibung>(datei, kBeschreibung, '=');
    SetzeBits(unt.m_nFlags2, CUnt::kEigeneFarben,
              datei.GetZahlenPaar(kVordergrund, unt.m_nVordergrund, unt.m_nHintergrund,
                                  DifLeer(unt.m_nFlags2, CUnt::kEigeneFarben)) != 0);
    std::string buchstaben;
    datei.GetText(kFlags, buchstaben);
    if (!buchstaben.empty()) unt.ReadFlagLetters(buchstaben);

    // A subject-sequence code read is a code given.
    zeichen = ' ';
    datei.GetChar(kFolgeKla, zeichen);
    if (zeichen != ' ') {
        unt.m_cFolgeKla = zeichen;
        unt.m_nZustand1 &= static_cast<std::uint8_t>(~CUnt::kZ1FolgeKlaLeer);
    }
    zeichen = ' ';
    datei.GetChar(kFolgeLe, zeichen);
    if (zeichen != ' ') {
        unt.m_cFolgeLe = zeichen;
        unt.m_nZustand1 &= static_cast<std::uint8_t>(~CUnt::kZ1FolgeLeLeer);
    }
    datei.GetChar(kKollision, unt.m_cKollision);

    const auto zahl = [&datei, &unt](int feld, std::uint8_t& ziel, std::uint8_t bit) {
        SetzeBits(unt.m_nLeer, bit, datei.GetByte(feld, ziel, DifLeer(unt.m_nLeer, bit)) != 0);
    };
    zahl(kDoppelMin, unt.m_nDoppelMin, CUnt::kLeerDoppelMin);
    zahl(kDoppelMax, unt.m_nDoppelMax, CUnt::kLeerDoppelMax);
    // The block list holds the lengths of the lesson's blocks, none of 0.
    std::uint8_t block = 0;
    zahl(kBlock1, block, CUnt::kLeerBlock);
    unt.m_aBloecke.clear();
    if (block > 0) unt.m_aBloecke.push_back(block);
    zahl(kRaumStunden, unt.m_nRaumStunden, CUnt::kLeerRaumStunden);
    zahl(kPrioritaet, unt.m_nPrioritaet, CUnt::kLeerPrioritaet);
    datei.GetFixedText(kWertCode, unt.m_szWert.data(), static_cast<int>(unt.m_szWert.size()));
    for (const int feld : {kBlock2, kBlock3}) {
        block = 0;
        datei.GetByte(feld, block, 0);
        if (block > 2) unt.m_aBloecke.push_back(block);
    }
    datei.GetText(kZeilenText2, kz.m_strText2);
}
