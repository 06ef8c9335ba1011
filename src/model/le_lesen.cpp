// Reading a teacher: its main record, its flag letters and the records
// "LE", "Le", "BA", "BR", "FK", "VG", "Lp" and "Ls".

#include <algorithm>
#include <charconv>
#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "base/textrand.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzspalten.h"
#include "model/le.h"

using satzspalten::FelderAb;

using namespace klalespalten;

namespace {

constexpr int kMaxJahresSoll = 9999999;
constexpr int kMaxWochenSoll = 99999;
constexpr int kStandardJahresSollMax = 999999;
constexpr int kWochenSollZuschlag = 2000;  // the default maximum lies this much above the target
constexpr int kHunderttausend = 100000;
constexpr int kMaxAufsicht = 999;
// Files before data version 1 stored the week target in hundredths.
constexpr int kAlteWochenSoll = 2000;
constexpr int kAlterFaktor = 10;

// "Le" fields, counted from column 2.
enum LeFeld : int {
    kLeAbt2 = 1,
    kLeAbt3,
    kLePersonalNr,
    kLeStatus,
    kLeVorname,
    kLeTitel,
    kLeGeburt,
    kLeStammschule,
    kLeEntfallGrund,
    kLeBereitschaft,
    kLeSperre,
    kLeEintritt,
    kLeAustritt,
    kLeEmail,
    kLeTelefon,
    kLeStundensatz,
    kLeExternId,
    kLeHandy,
    kLeAbtListe = 20,
};
constexpr std::size_t kLeFelderAb = 2;

// "BA", "BR", "FK", "VG" fields are counted from column 8.
constexpr std::size_t kListeFelderAb = 8;
constexpr int kBAArtSpalte = 2;

// "Lp": numbers from field 6 on, counted from column 2.
constexpr int kLpErstesFeld = 6;
// "Ls": slots from field 1 on, counted from column 2; a slot is 16 bits.
constexpr int kLsErstesFeld = 1;
constexpr int kMaxSlot = 0xFFFF;

// "BF": grades at columns 2-3 and 4-5, fields counted from column 6.
constexpr std::size_t kBFLaenge = 6;
constexpr int kBFVon = 2;
constexpr int kBFBis = 4;
constexpr std::size_t kBFFelderAb = 6;
constexpr int kMaxKlassenstufe = 99;

// A field as a 64-bit decimal number; 0 when empty or not a number.
std::int64_t GetInt64Feld(std::string_view felder, int n)
{
    const std::string feld = GetFeld(felder, n);
    const std::string_view text = Getrimmt(feld);
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() ? wert : 0;
}

}  // namespace

namespace {
constexpr FlagBuchstabe kLeBuchstaben[] = {
    {'A', CLe::kFlagA},     {'B', CLe::kFlagB},        {'C', CLe::kFlagC},
    {'D', CLe::kFlagD},     {'n', CLe::kMaennlich},    {'W', CLe::kWeiblich},
};
}  // namespace

void CLe::WriteFlagLetters(std::string& text) const
{
    CKlaLe::WriteFlagLetters(text);
    AppendFlagLetters(text, m_nLeFlagsA, kLeBuchstaben);
}

void CLe::ReadFlagLetters(std::string_view text)
{
    CKlaLe::ReadFlagLetters(text);
    ReadFlagLetterBits(text, m_nLeFlagsA, kLeBuchstaben);
}

void CLe::ReadLE(std::string_view satz)
{
    const std::string zeile = satzspalten::Aufgefuellt(satz, kLELaenge);
    const char* text = zeile.data();

    SetzeBits(m_nLeFlagsB, kJahresSollLeer,
              ParseFixedIntRange(text + kLEJahresSoll, 6, m_nJahresSoll, 0, kMaxJahresSoll, 0) != 0);
    const bool altesFormat = TheDaten().m_nDatenVersion < 1;
    int wochenSoll = 0;
    SetzeBits(m_nLeFlagsB, kWochenSollLeer,
              ParseFixedIntRange(text + kLEWochenSoll, 5, wochenSoll, 0, kMaxWochenSoll,
                                 altesFormat ? kAlteWochenSoll : kStandardWochenSoll) != 0);
    if (altesFormat) wochenSoll *= kAlterFaktor;
    const char hundert = zeile[kLEWochenSollHundert];
    if (hundert > '0' && hundert <= '9') wochenSoll += (hundert - '0') * kHunderttausend;
    m_nWochenSoll = wochenSoll;

    SetzeBits(m_nLeFlagsB, kFolgeLeer, ParseFixedByte(text + kLEFolge, 2, m_nFolgeMax, 0, kKeineGrenze, kKeineGrenze) != 0);
    SetzeBits(m_nLeFlagsB, kHohlMinLeer, ParseFixedByte(text + kLEHohlMin, 2, m_nHohlMin, 0, kKeineGrenze, 0) != 0);
    SetzeBits(m_nLeFlagsB, kHohlMaxLeer,
              ParseFixedByte(text + kLEHohlMax, 2, m_nHohlMax, m_nHohlMin, kKeineGrenze, kKeineGrenze) != 0);
    // The break-supervision maximum stands in two places (older readers
    // knew only the two-column one); the larger value counts.
    int aufsichtAlt = 0;
    int aufsicht = 0;
    ParseFixedIntRange(text + kLEAufsichtAlt, 2, aufsichtAlt, 0, kMaxAufsicht, kMaxAufsicht);
    SetzeBits(m_nLeFlagsA, kAufsichtLeer,
              ParseFixedIntRange(text + kLEAufsicht, 3, aufsicht, 0, kMaxAufsicht, kMaxAufsicht) != 0);
    m_nAufsichtMax = static_cast<std::uint32_t>(std::max(aufsichtAlt, aufsicht));
    SetzeBits(m_nLeFlagsB, kTagesrandLeer,
              ParseFixedByte(text + kLETagesrand, 2, m_nTagesrandPause, 0, kKeineGrenze, 0) != 0);
    SetzeBits(m_nLeFlagsB, kWochenSollMaxLeer,
              ParseFixedIntRange(text + kLEWochenSollMax, 6, m_nWochenSollMax, 0, kMaxWochenSoll,
                                 m_nWochenSoll + kWochenSollZuschlag) != 0);
    SetzeBits(m_nLeFlagsB, kJahresSollMaxLeer,
              ParseFixedIntRange(text + kLEJahresSollMax, 6, m_nJahresSollMax, 0, kMaxJahresSoll,
                                 kStandardJahresSollMax) != 0);
    SetzeBits(m_nLeFlagsC, kHohlZeitLeer, satzspalten::LeseZeit(zeile, kLEHohlZeit, m_nHohlZeitMin, 0));
    SetzeBits(m_nLeFlagsC, kPausenZeitLeer, satzspalten::LeseZeit(zeile, kLEPausenZeit, m_nPausenZeitMax, kGanzerTag));
    SetzeBits(m_nLeFlagsC, kFolgeZeitLeer, satzspalten::LeseZeit(zeile, kLEFolgeZeit, m_nFolgeZeitMax, kGanzerTag));
}

void CLe::ReadLe(std::string_view satz, bool difImport)
{
    const CFeldZeile felder(FelderAb(satz, kLeFelderAb));
    // A department of the file; while an import runs also the department
    // found by its name (otherwise ResolveRefs links it).
    const auto abteilungDazu = [&](std::string name) {
        if (difImport) {
            CElListe* abteilungen = TheDaten().GetListe('M');
            auto* abt = abteilungen != nullptr ? dynamic_cast<CAbt*>(abteilungen->FindByName(name, 0)) : nullptr;
            if (abt != nullptr) m_apAbt.push_back(abt);
        }
        m_aAbtNamen.push_back(std::move(name));
    };
    // The second and third department (the first came with "SP").
    for (const int feld : {kLeAbt2, kLeAbt3}) {
        std::string name = felder.Feld(feld, kFeldTrenner);
        if (!name.empty()) abteilungDazu(std::move(name));
    }
    m_strPersonalNr = felder.Text(kLePersonalNr);
    m_strStatus = felder.Text(kLeStatus);
    m_strVorname = felder.Text(kLeVorname);
    m_strTitel = felder.Text(kLeTitel);
    SetzeBits(m_nLeFlagsC, kGeburtLeer, felder.DatumFeld(kLeGeburt, m_Geburtsdatum) != 0);
    m_strStammschule = felder.Text(kLeStammschule);
    m_strEntfallGrund = felder.Text(kLeEntfallGrund);
    m_nBereitschaftMax = static_cast<std::uint8_t>(felder.IntFeld(kLeBereitschaft));
    m_nVertretungsSperre = static_cast<std::uint8_t>(felder.IntFeld(kLeSperre));
    SetzeBits(m_nLeFlagsC, kEintrittLeer, felder.DatumFeld(kLeEintritt, m_Eintritt) != 0);
    SetzeBits(m_nLeFlagsC, kAustrittLeer, felder.DatumFeld(kLeAustritt, m_Austritt) != 0);
    m_strEmail = felder.Text(kLeEmail);
    m_strTelefon = felder.Text(kLeTelefon);
    SetzeBits(m_nLeFlagsC, kStundensatzLeer, felder.Feld(kLeStundensatz).empty());
    m_nStundensatz = felder.IntFeld(kLeStundensatz);
    m_strExternId = felder.Text(kLeExternId);
    m_strHandy = felder.Text(kLeHandy);

    // The whole department list, when the file gives it, replaces the
    // departments read so far.
    std::string name = felder.Feld(kLeAbtListe, kFeldTrenner);
    if (name.empty()) return;
    m_aAbtNamen.clear();
    m_apAbt.clear();
    for (int feld = kLeAbtListe; !name.empty(); name = felder.Feld(++feld, kFeldTrenner)) {
        abteilungDazu(std::move(name));
    }
}

void CLe::ReadBF(std::string_view satz)
{
    const std::string zeile = satzspalten::Aufgefuellt(satz, kBFLaenge);
    CLbef lbef;
    SetzeBits(lbef.m_nFlags, CLbef::kVonLeer,
              ParseFixedByte(zeile.data() + kBFVon, 2, lbef.m_nVon, 0, kMaxKlassenstufe, 0) != 0);
    SetzeBits(lbef.m_nFlags, CLbef::kBisLeer,
              ParseFixedByte(zeile.data() + kBFBis, 2, lbef.m_nBis, lbef.m_nVon, kMaxKlassenstufe, lbef.m_nVon) != 0);
    const std::string_view felder = FelderAb(satz, kBFFelderAb);
    lbef.m_strFach = GetFeld(felder, 1);
    lbef.m_nNummer = GetIntFeld(felder, 2);
    lbef.m_strText = GetFeld(felder, 3);
    m_aLbef.push_back(std::move(lbef));
}

void CLe::ReadBA(std::string_view satz)
{
    const std::string_view felder = FelderAb(satz, kListeFelderAb);
    CZuschlag taetigkeit;
    taetigkeit.m_nArt = satz.size() > kBAArtSpalte ? static_cast<unsigned char>(satz[kBAArtSpalte]) : ' ';
    taetigkeit.m_nWert = GetIntFeld(felder, 1);
    taetigkeit.m_nProzent = GetIntFeld(felder, 2);
    taetigkeit.m_strText = GetFeld(felder, 3);
    m_aZusatz.push_back(std::move(taetigkeit));
}

void CLe::ReadListenEintrag(std::unique_ptr<CLeListe>& liste, std::string_view satz, bool mitText4)
{
    const std::string_view felder = FelderAb(satz, kListeFelderAb);
    if (liste == nullptr) liste = std::make_unique<CLeListe>();
    CLeListenEintrag eintrag;
    eintrag.m_nNummer = GetInt64Feld(felder, 1);
    eintrag.m_strText1 = GetFeld(felder, 2);
    eintrag.m_strText2 = GetFeld(felder, 3);
    eintrag.m_nWert = GetIntFeld(felder, 4);
    GetDatumFeld(felder, 5, eintrag.m_Von);
    GetDatumFeld(felder, 6, eintrag.m_Bis);
    eintrag.m_strText3 = GetFeld(felder, 7);
    if (mitText4) eintrag.m_strText4 = GetFeld(felder, 8);
    liste->m_aEintraege.push_back(std::move(eintrag));
}

void CLe::ReadBR(std::string_view zeile) { ReadListenEintrag(m_pReduktionen, zeile, true); }
void CLe::ReadFK(std::string_view zeile) { ReadListenEintrag(m_pFunktionen, zeile, true); }
void CLe::ReadVG(std::string_view zeile) { ReadListenEintrag(m_pVorgaenge, zeile, false); }

void CLe::ReadLs(std::string_view satz)
{
    const std::string_view felder = FelderAb(satz, kLeFelderAb);
    for (int feld = kLsErstesFeld;; ++feld) {
        const int slot = GetIntFeld(felder, feld, 0);
        if (slot <= 0 || slot > kMaxSlot) break;
        const auto wert = static_cast<std::uint16_t>(slot);
        if (std::find(m_aAufsichtSperren.begin(), m_aAufsichtSperren.end(), wert) == m_aAufsichtSperren.end())
            m_aAufsichtSperren.push_back(wert);
    }
}

void CLe::ReadLp(std::string_view satz)
{
    const std::string_view felder = FelderAb(satz, kLeFelderAb);
    // Every number the writer stored, up to the first empty field or 0.
    for (int feld = kLpErstesFeld;; ++feld) {
        const int nummer = GetIntFeld(felder, feld, 0);
        if (nummer == 0) break;
        m_aLpListe.push_back(static_cast<std::uint16_t>(nummer));
    }
}
