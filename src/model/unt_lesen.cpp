// Reading a lesson from the data file: the head record "0U" and the
// sub-records that follow it ("UN", the element lists, "Uz", "UZ", "UT",
// "US"). Element names are looked up in the lists of their kinds, which the
// file holds before its lessons.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/detail/satzspalten.h"
#include "model/detail/untsatzspalten.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

using satzspalten::Aufgefuellt;
using satzspalten::FelderAb;
using namespace untsatz;

namespace {

CLeseZustand::CUntSerie& UntLeseSerie() { return TheLeseZustand().m_UntSerie; }

// The element as a T: a list holds elements of exactly its kind's class,
// which a type comparison confirms without walking the class tree; any
// other element goes through dynamic_cast as before.
template <class T>
T* UntElementAls(CElement* element)
{
    if (element != nullptr && typeid(*element) == typeid(T)) return static_cast<T*>(element);
    return dynamic_cast<T*>(element);
}

// The element of the name in the list of its kind; an unknown name is
// reported (the reading-error box) and gives null, an empty name or the
// placeholder "." gives null without a report.
template <class T>
T* Finde(char art, std::string_view name)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return nullptr;
    return UntElementAls<T>(liste->FindByName(name, CElListe::kNameMeldung | CElListe::kNameMeldung2));
}

// A code character of the "UN" record; 0 for one up to blank.
char Kennzeichen(char zeichen) { return static_cast<unsigned char>(zeichen) > ' ' ? zeichen : 0; }

// The weekly periods a count may reach for double periods.
int DoppelGrenze(const CUnt& unt) { return unt.m_nStunden / 2 + 2; }

// The record padded to `laenge` columns: the line itself when it is that
// long already (the document pads the lines it reads), else a padded copy
// in `puffer`.
std::string_view UntZeileAufgefuellt(std::string_view satz, std::size_t laenge, std::string& puffer)
{
    if (satz.size() >= laenge) return satz;
    puffer = Aufgefuellt(satz, laenge);
    return puffer;
}

// Field `n` of a record's fields.
CFeldText UntFeld(const CFeldZeile& felder, int n) { return felder.Text(n); }

// The lesson's rooms of a placement: fields `erstes` on, one per room row.
void LiesRaeume(const CUnt& unt, const CFeldZeile& felder, int erstes, CUntStd& std)
{
    std::vector<CRaum*> raeume;
    raeume.reserve(unt.m_aRaumZeilen.size());
    for (std::size_t i = 0; i < unt.m_aRaumZeilen.size(); ++i) {
        raeume.push_back(Finde<CRaum>('R', UntFeld(felder, erstes + static_cast<int>(i))));
    }
    std.m_apRaeume = std::move(raeume);
}

}  // namespace

CUnt::CUnt(std::string_view satz)
{
    TheLeseZustand().m_pUnt = this;
    Reset();
    ReadKopfSatz(satz);
}

// ---- "0U" ---------------------------------------------------------------------------

void CUnt::ReadKopfSatz(std::string_view satz)
{
    // The series of the lesson before is emptied in place: its lists keep
    // their memory for this lesson's records.
    CLeseZustand::CUntSerie& serie = UntLeseSerie();
    serie.m_apVorLe.clear();
    serie.m_aRaumZeile.clear();
    serie.m_bUrGelesen = false;
    const CFeldZeile felder(FelderAb(satz, kKopfFelderAb));

    m_nNummer = TextToInt(UntFeld(felder, kKopfNummer));
    m_pGru = Finde<CGru>('G', UntFeld(felder, kKopfGruppe));
    // Several lesson groups: the lesson keeps one validity range per group.
    m_GruBereiche.reset();
    const CFeldText gruppenFeld = UntFeld(felder, kKopfGruppen);
    const std::string_view gruppen = gruppenFeld.Sicht();
    if (gruppen.find(kGruppenTrenner) != std::string_view::npos) {
        std::map<CGru*, CZeitbereich*> bereiche;
        std::size_t anfang = 0;
        while (anfang <= gruppen.size()) {
            const std::size_t ende = std::min(gruppen.find(kGruppenTrenner, anfang), gruppen.size());
            if (CGru* gru = Finde<CGru>('G', gruppen.substr(anfang, ende - anfang))) {
                bereiche.emplace(gru, nullptr);
            }
            anfang = ende + 1;
        }
        if (!bereiche.empty()) m_GruBereiche = std::move(bereiche);
    }
    m_strText1 = UntFeld(felder, kKopfText1);
    m_pBeschreibung = Finde<CBeschreibung>('=', UntFeld(felder, kKopfBeschreibung));
    PutFixedString(UntFeld(felder, kKopfWert), m_szWert.data(), static_cast<int>(m_szWert.size()), 1);

    const CFeldText vordergrund = UntFeld(felder, kKopfVordergrund);
    const CFeldText hintergrund = UntFeld(felder, kKopfHintergrund);
    if (!vordergrund.empty() || !hintergrund.empty()) {
        m_nFlags2 |= kEigeneFarben;
        m_nVordergrund = static_cast<std::uint32_t>(TextToInt(vordergrund));
        m_nHintergrund = static_cast<std::uint32_t>(TextToInt(hintergrund));
        if (m_nVordergrund == m_nHintergrund) {
            m_nVordergrund = kSchwarz;
            m_nHintergrund = kWeiss;
        }
    }
    SetzeBits(m_nLeer, kLeerVon, felder.DatumFeld(kKopfVon, m_VonDatum, kDatumLeerBeginn) != 0);
    SetzeBits(m_nLeer, kLeerBis, felder.DatumFeld(kKopfBis, m_BisDatum, kDatumLeerEnde) != 0);
    m_strText2 = UntFeld(felder, kKopfText2);
    m_strText3 = UntFeld(felder, kKopfText3);
    ParseStatText();
    ReadFlagLetters(UntFeld(felder, kKopfFlags));

    m_strCodes.clear();
    for (const char c : UntFeld(felder, kKopfCodes)) {
        if (static_cast<unsigned char>(c) > ' ') m_strCodes += c;
    }
    const CFeldText feld15 = UntFeld(felder, kKopfFeld15);
    m_nFeld15Nr = static_cast<std::uint8_t>(SplitPartInt(feld15, 1));
    if (m_nFeld15Nr != 0) m_nFeld15Wert = static_cast<std::int16_t>(SplitPartInt(feld15, 2));

    if (TextToInt(UntFeld(felder, kKopfBloecke)) != 0) {
        m_aBloecke.clear();
        for (int n = kKopfBloecke;; ++n) {
            const int laenge = TextToInt(UntFeld(felder, n));
            if (laenge == 0) break;
            m_aBloecke.push_back(static_cast<std::uint8_t>(laenge));
        }
    }
}

// ---- "UN" ---------------------------------------------------------------------------

void CUnt::ReadUN(std::string_view satz)
{
    std::string puffer;
    const std::string_view zeile = UntZeileAufgefuellt(satz, kUNLaenge, puffer);
    const char* text = zeile.data();

    ParseFixedByte(text + kUNStunden, 2, m_nStunden, 0, kStundenAlt, 0);
    if (TheDaten().m_nKopfVersion >= kVersionStunden250 &&
        zeile.compare(kUNStunden250, 3, "   ") != 0) {
        ParseFixedByte(text + kUNStunden250, 3, m_nStunden, 0, kStundenNeu, 0);
    }
    const int grenze = DoppelGrenze(*this);
    SetzeBits(m_nLeer, kLeerDoppelMin, ParseFixedByte(text + kUNDoppelMin, 2, m_nDoppelMin, 0, grenze, 0) != 0);
    SetzeBits(m_nLeer, kLeerDoppelMax,
              ParseFixedByte(text + kUNDoppelMax, 2, m_nDoppelMax, m_nDoppelMin, grenze, 0) != 0);
    std::uint8_t block = 0;
    SetzeBits(m_nLeer, kLeerBlock, ParseFixedByte(text + kUNBlock, 2, block, 0, m_nStunden, 0) != 0);
    if (block > 0 && m_aBloecke.empty()) m_aBloecke.push_back(block);
    SetzeBits(m_nLeer, kLeerRaumStunden,
              ParseFixedByte(text + kUNRaumStunden, 2, m_nRaumStunden, 0, m_nStunden, m_nStunden) != 0);
    SetzeBits(m_nLeer, kLeerPrioritaet,
              ParseFixedByte(text + kUNPrioritaet, 1, m_nPrioritaet, 0, 9, kPrioritaetStandard) != 0);
    // The writer leaves a code character up to blank out, so blank columns
    // mean "not given": 0, and for the subject-sequence codes their
    // not-given bits, as for a lesson whose placements are prepared. Every
    // lesson, placed or not, then takes its subject's sequence codes.
    m_cFolgeKla = Kennzeichen(zeile[kUNFolgeKla]);
    m_cFolgeLe = Kennzeichen(zeile[kUNFolgeLe]);
    SetzeBits(m_nZustand1, kZ1FolgeKlaLeer, m_cFolgeKla == 0);
    SetzeBits(m_nZustand1, kZ1FolgeLeLeer, m_cFolgeLe == 0);
    m_cKollision = Kennzeichen(zeile[kUNKollision]);
    if (const char code = zeile[kUNCode]; static_cast<unsigned char>(code) > ' ') {
        if (m_strCodes.empty()) m_strCodes += code;
        m_strCodes[0] = code;
    }
    SetzeBits(m_nLeer, kLeerNummernFeld,
              ParseFixedShort(text + kUNNummernFeld, 4, m_nNummernFeld, 0, kMaxNummernFeld, 0) != 0);

    const bool minuten1 = zeile.compare(kUNMinuten, kUNMinutenBreite, std::string(kUNMinutenBreite, ' ')) != 0;
    const bool minuten2 =
        zeile.compare(kUNMinutenGesamt, kUNMinutenGesamtBreite, std::string(kUNMinutenGesamtBreite, ' ')) != 0;
    if (m_pMinStd == nullptr && (minuten1 || minuten2)) m_pMinStd = std::make_unique<CUntStdListe>();
    if (m_pMinStd != nullptr) {
        m_pMinStd->m_nMinuten = static_cast<std::int16_t>(ParseFixedMinutes(text + kUNMinuten, kUNMinutenBreite));
        m_pMinStd->m_nMinutenGesamt = ParseFixedMinutes(text + kUNMinutenGesamt, kUNMinutenGesamtBreite);
    }
}

// ---- "Uf", "Uk", "Ul", "Ur", "Us" --------------------------------------------------

void CUnt::ReadElementListe(std::string_view satz)
{
    // The first placement record prepares the placements again.
    if (CUntListe* liste = GetUntListe()) liste->ClearAenderung(CUntListe::kStdVorbereitet);
    if (satz.size() < 2) return;
    const char buchstabe = satz[1];
    const bool wunsch = buchstabe == 's';
    const char art = wunsch ? 'R' : static_cast<char>(std::toupper(static_cast<unsigned char>(buchstabe)));
    const CFeldZeile felder(FelderAb(satz, kKopfFelderAb));
    CLeseZustand::CUntSerie& serie = UntLeseSerie();
    if (buchstabe == 'r' && !serie.m_bUrGelesen) {
        serie.m_aRaumZeile.clear();
        serie.m_bUrGelesen = true;
    }
    // Every name of the record is looked up in the one list of its kind.
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return;

    for (int paar = 0; paar < kMaxPaare; ++paar) {
        const int feld = kErstesPaarFeld + 2 * paar;
        const CFeldText name = UntFeld(felder, feld);
        if (name.empty()) {
            // The wanted rooms of the rows before the last stay open.
            if (wunsch && static_cast<std::size_t>(paar) < m_aRaumZeilen.size()) continue;
            break;
        }
        CElement* element = liste->FindByName(name, CElListe::kNameMeldung | CElListe::kNameMeldung2);
        if (element == nullptr) continue;
        const CFeldText zweiter = UntFeld(felder, feld + 1);
        switch (buchstabe) {
        case 'f':
            if (auto* fa = UntElementAls<CFa>(element)) m_apFa.push_back(fa);
            break;
        case 'k':
            if (auto* kla = UntElementAls<CKla>(element)) {
                m_apKla.push_back(kla);
                if (!zweiter.empty()) {
                    m_aKlaZeichen.resize(m_apKla.size(), ' ');
                    m_aKlaZeichen.back() = static_cast<std::uint8_t>(zweiter.Sicht().front());
                }
            }
            break;
        case 'l':
            if (auto* le = UntElementAls<CLe>(element); le != nullptr && std::find(m_apLe.begin(), m_apLe.end(), le) == m_apLe.end()) {
                m_apLe.push_back(le);
                serie.m_apVorLe.push_back(Finde<CLe>('L', zweiter));
            }
            break;
        case 'r':
            if (auto* raum = UntElementAls<CRaum>(element)) {
                CUntRaumZeile zeile;
                zeile.m_pRaum = raum;
                m_aRaumZeilen.push_back(zeile);
                serie.m_aRaumZeile.resize(static_cast<std::size_t>(paar) + 1, -1);
                serie.m_aRaumZeile[static_cast<std::size_t>(paar)] = static_cast<int>(m_aRaumZeilen.size()) - 1;
            }
            break;
        case 's':
            if (auto* raum = UntElementAls<CRaum>(element);
                raum != nullptr && static_cast<std::size_t>(paar) < serie.m_aRaumZeile.size()) {
                const int index = serie.m_aRaumZeile[static_cast<std::size_t>(paar)];
                if (index < 0) break;
                if (m_aRaumZeilen.size() <= static_cast<std::size_t>(index)) {
                    m_aRaumZeilen.resize(static_cast<std::size_t>(index) + 1);
                }
                m_aRaumZeilen[static_cast<std::size_t>(index)].m_pWunschRaum = raum;
            }
            break;
        default:
            return;
        }
    }
}

// ---- "Uz" ---------------------------------------------------------------------------

void CUnt::ReadUz(std::string_view satz)
{
    std::string puffer;
    const std::string_view zeile = UntZeileAufgefuellt(satz, kUzLaenge, puffer);
    const char* text = zeile.data();
    CKoppZeile kz;

    int le = ParseFixedInt(text + kUzLe, 2);
    if (le < 0 || static_cast<std::size_t>(le) > m_apLe.size()) le = 0;
    kz.m_nLeIndex = static_cast<std::uint8_t>(le);
    const std::vector<CLe*>& vorLe = UntLeseSerie().m_apVorLe;
    if (le != 0 && static_cast<std::size_t>(le) <= vorLe.size()) kz.m_pVorLe = vorLe[static_cast<std::size_t>(le) - 1];

    const int klassen = static_cast<int>(m_apKla.size());
    const int von = ParseFixedInt(text + kUzKlaVon, 2);
    const int bis = std::min(ParseFixedInt(text + kUzKlaBis, 2), klassen);
    if (von >= 1 && von <= klassen) {
        if (bis >= von) kz.m_aKlaIndex.reserve(static_cast<std::size_t>(bis - von + 1));
        for (int k = von; k <= bis; ++k) kz.m_aKlaIndex.push_back(static_cast<std::uint8_t>(k));
    }
    int fa = ParseFixedInt(text + kUzFa, 2);
    if (fa < 0 || static_cast<std::size_t>(fa) > m_apFa.size()) fa = 0;
    kz.m_nFaIndex = static_cast<std::uint8_t>(fa);
    int raum = ParseFixedInt(text + kUzRaum, 2);
    if (raum < 0 || static_cast<std::size_t>(raum) > m_aRaumZeilen.size()) raum = 0;
    kz.m_nRaumIndex = static_cast<std::uint8_t>(raum);
    kz.m_cCode = zeile[kUzCode];
    SetzeBits(kz.m_nFlags, CKoppZeile::kAnzahl1Leer,
              ParseFixedShort(text + kUzSchueler1, 4, kz.m_nSchueler1, 0, kMaxSchueler, 0) != 0);
    SetzeBits(kz.m_nFlags, CKoppZeile::kAnzahl2Leer,
              ParseFixedShort(text + kUzSchueler2, 4, kz.m_nSchueler2, 0, kMaxSchueler, 0) != 0);
    kz.m_cZeile = zeile[kUzZeile];

    const CFeldZeile felder(FelderAb(satz, kUzFelderAb));
    kz.m_strText1 = UntFeld(felder, kUzText1);
    if (kz.m_strText1 == m_strText1) kz.m_strText1.clear();
    PutFixedString(UntFeld(felder, kUzWert), kz.m_szWert.data(), static_cast<int>(kz.m_szWert.size()), 1);
    kz.m_strText2 = UntFeld(felder, kUzText2);
    const CFeldText teile = UntFeld(felder, kUzTeile);
    kz.m_nNummer = SplitPartInt(teile, 1);
    kz.m_strText3 = SplitPart(teile, 2);
    kz.m_strText4 = SplitPart(teile, 3);
    kz.ReadFlagLetters(UntFeld(felder, kUzFlags));
    for (int n = kUzKlassen;; ++n) {
        const int k = TextToInt(UntFeld(felder, n));
        if (k == 0) break;
        kz.m_aKlaIndex.push_back(static_cast<std::uint8_t>(k));
    }
    // A lesson mostly has one coupling line per teacher.
    if (m_aKoppZeilen.empty()) m_aKoppZeilen.reserve(std::max<std::size_t>(m_apLe.size(), 1));
    m_aKoppZeilen.push_back(std::move(kz));
}

// ---- "UZ" ---------------------------------------------------------------------------

void CUnt::ReadUZ(std::string_view satz)
{
    ClearStunden();
    std::string puffer;
    const std::string_view zeile = UntZeileAufgefuellt(satz, kUZLaenge, puffer);
    const CFeldZeile felder(FelderAb(satz, kUZFelderAb));
    std::array<int, 4> zahlen{};
    ParseSlashInts(UntFeld(felder, kUZZeit), zahlen);
    bool neu = false;
    CUntStd* std = PlaceAt(zahlen[0], zahlen[1], zahlen[2], neu);
    if (std == nullptr) return;
    SetzeBits(std->m_nFlags, CUntStd::kFixiert, ParseFixedInt(zeile.data() + kUZFix, 1) != 0);
    LiesRaeume(*this, felder, kUZRaeume, *std);
}

// ---- "UT" ---------------------------------------------------------------------------

void CUnt::ReadUT(std::string_view satz)
{
    ClearStunden();
    if (m_pMinStd == nullptr) m_pMinStd = std::make_unique<CUntStdListe>();
    const std::string zeile = Aufgefuellt(satz, kUZLaenge);
    const CFeldZeile felder(FelderAb(satz, kUZFelderAb));
    const std::string zeit = PadRightText(UntFeld(felder, kUZZeit), kUTZeitLaenge);

    const int tag = zeit[0] - '0';
    const CZeitraster& raster = TheZeitraster();
    if (tag < 1 || tag > raster.GetTage() || zeit[1] != '-') return;
    std::uint16_t beginn = 0;
    std::uint16_t laenge = 0;
    ParseHhmm(beginn, zeit.data() + kUTBeginn);
    ParseFixedTime(laenge, zeit.data() + kUTLaenge, 4, 0);
    if (beginn == 0 || laenge == 0) return;
    if (m_pMinStd->m_nSpanne == 0) m_pMinStd->m_nSpanne = static_cast<std::int16_t>(laenge);

    const CZrTagDef* tagDef = raster.GetTagDef(tag);
    if (tagDef == nullptr || beginn < tagDef->m_aBereich[0] || beginn + laenge > tagDef->m_aBereich[1]) return;
    // Nothing starts before the first five-minute step.
    if (beginn < kErsteMinute) return;
    // The entry counts five-minute steps from the earliest start.
    CUntStd std;
    std.m_nTag = static_cast<std::uint8_t>(tag);
    std.m_nBeginn = static_cast<std::uint16_t>(MinutenZuSchritten(beginn));
    std.m_nLaenge = static_cast<std::uint16_t>(laenge / kMinutenProSchritt);
    SetzeBits(std.m_nFlags, CUntStd::kFixiert, ParseFixedInt(zeile.data() + kUZFix, 1) != 0);
    LiesRaeume(*this, felder, kUZRaeume, std);
    m_pMinStd->Add(std);
}

// ---- "US" ---------------------------------------------------------------------------

void CUnt::ReadUS(std::string_view satz)
{
    SetSchuelerListe(1);
    CUntSchueler& liste = *m_pSchueler;
    const std::string zeile = Aufgefuellt(satz, kUSLaenge);
    SetzeBits(liste.m_nLeer, CUntSchueler::kMinimumLeer,
              ParseFixedShort(zeile.data() + kUSMinimum, 4, liste.m_nMinimum, 0, kMaxSchueler, 0) != 0);
    SetzeBits(liste.m_nLeer, CUntSchueler::kMaximumLeer,
              ParseFixedShort(zeile.data() + kUSMaximum, 4, liste.m_nMaximum, 0, kMaxSchueler, kMaxSchueler) != 0);
    const CFeldZeile felder(FelderAb(satz, kUSFelderAb));
    for (int n = kUSErsterStudent; n <= kUSLetzterStudent; ++n) {
        const CFeldText name = UntFeld(felder, n);
        if (name.empty()) break;
        CStudent* student = Finde<CStudent>('T', name);
        if (student == nullptr) continue;
        std::vector<CStudent*>& studenten = liste.m_apStudenten;
        if (std::find(studenten.begin(), studenten.end(), student) == studenten.end()) studenten.push_back(student);
    }
}
