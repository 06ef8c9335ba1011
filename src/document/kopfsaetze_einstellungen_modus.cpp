// "AA30": the working mode of the saved file, the minute-timetable
// planning's values and the substitution planning's settings.

#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "model/kopfwerte.h"
#include "model/minuteneinstellungen.h"
#include "model/vertretungsdienste.h"
#include "model/vtreinstellungen.h"

namespace kopf {

namespace {

// The option bits that flag columns carry.
struct OptionSpalte {
    int spalte;
    std::uint8_t CVtrEinstellungen::*byte;
    std::uint8_t bit;
};
constexpr OptionSpalte kOptionSpalten[] = {
    {kOption6, &CVtrEinstellungen::m_nOptionen, 0x40},    {kOption7, &CVtrEinstellungen::m_nOptionen, 0x80},
    {kOption2Bit6, &CVtrEinstellungen::m_nOptionen2, 0x40}, {kOption4, &CVtrEinstellungen::m_nOptionen, 0x10},
    {kOption3, &CVtrEinstellungen::m_nOptionen, 0x08},    {kOption5, &CVtrEinstellungen::m_nOptionen, 0x20},
};

// The flags of the counting page, by column.
struct FlagSpalte {
    int spalte;
    bool CVtrEinstellungen::*flag;
};
constexpr FlagSpalte kFlagSpalten[] = {
    {kPausenaufsichten, &CVtrEinstellungen::m_bPausenaufsichtenZaehlen},
    {kStundenMinuten, &CVtrEinstellungen::m_bStundenMinuten},
    {kBetreuungenHalb, &CVtrEinstellungen::m_bBetreuungenHalb},
    {kEntfallMitGrund, &CVtrEinstellungen::m_bEntfallNurMitGrund},
};

// The counting digits: the lowest bit of the digit; a character below '0'
// (a blank) gives the value of `leer`.
struct ZiffernSpalte {
    int spalte;
    bool CVtrEinstellungen::*flag;
    bool leer;
};
constexpr ZiffernSpalte kZiffernSpalten[] = {
    {kZaehleVertretungen, &CVtrEinstellungen::m_bZaehleVertretungen, true},
    {kZaehleSondereinsaetze, &CVtrEinstellungen::m_bZaehleSondereinsaetze, true},
    {kZaehleFreisetzungen, &CVtrEinstellungen::m_bZaehleFreisetzungen, true},
    {kZaehleEntfaelle, &CVtrEinstellungen::m_bZaehleEntfaelle, true},
    {kZaehleWerte, &CVtrEinstellungen::m_bZaehleWerte, false},
    {kZaehleBezahlte, &CVtrEinstellungen::m_bZaehleBezahlte, false},
};

// Items 8 to 11 of field 2: single bits of the option bytes, and a byte.
constexpr int kWerteItems = 7;

// Fields 8 to 11: the counting period (0 to 3), the maximum counter (as the
// page reads three characters), the switches of the absence header and day
// texts (bits 3 to 7), the automatic substitution subject (0 or 1).
constexpr int kZeitraumMax = 3;
constexpr int kMaxZaehlerMin = -99;
constexpr int kMaxZaehlerMax = 999;
constexpr int kKopfSchalterBits = 0xF8;

std::string WerteListe(const CVtrEinstellungen& vtr)
{
    std::string text;
    for (const std::uint16_t wert : vtr.m_aWerte) text += std::to_string(wert) + "~";
    text += std::to_string((vtr.m_nOptionen2 >> 7) & 1) + "~" + std::to_string(vtr.m_nOptionenWeitere) + "~" +
            std::to_string((vtr.m_nOptionen3 >> 2) & 1) + "~" + std::to_string((vtr.m_nOptionen3 >> 3) & 1);
    return text;
}

void SetzeBit(std::uint8_t& byte, std::uint8_t bit, bool an)
{
    byte = static_cast<std::uint8_t>(an ? byte | bit : byte & ~bit);
}

void LeseWerteListe(CVtrEinstellungen& vtr, std::string_view feld)
{
    for (int i = 0; i < kWerteItems; ++i) {
        vtr.m_aWerte[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(SplitPartInt(feld, i + 1));
    }
    SetzeBit(vtr.m_nOptionen2, 0x80, SplitPartInt(feld, kWerteItems + 1) != 0);
    vtr.m_nOptionenWeitere = static_cast<std::uint8_t>(SplitPartInt(feld, kWerteItems + 2));
    SetzeBit(vtr.m_nOptionen3, 0x04, SplitPartInt(feld, kWerteItems + 3) != 0);
    SetzeBit(vtr.m_nOptionen3, 0x08, SplitPartInt(feld, kWerteItems + 4) != 0);
}

// A time field; 0 is written as "0" where a blank field would read back as
// another default.
std::string Minuten(int minuten, int breite, int standard)
{
    std::string feld(static_cast<std::size_t>(breite), ' ');
    PutFixedTime(minuten, feld.data(), breite);
    if (minuten == 0 && standard != 0) feld.back() = '0';
    return feld;
}

}  // namespace

void LeseModusSatz(std::string_view line)
{
    const std::string z = PadRightText(line, kKommaAA30 + 1);
    const auto zeichen = [&](int spalte) { return z[static_cast<std::size_t>(spalte)]; };
    CVtrEinstellungen& vtr = TheVtrEinstellungen();
    CMinutenEinstellungen& minuten = TheMinutenEinstellungen();

    if (zeichen(kModus) == '1') minuten.m_bMinutenModus = true;
    if (zeichen(kModus) == '2') vtr.m_bVertretungsModus = true;
    ParseFixedTime(minuten.m_nStdLaenge, z.data() + kStdLaenge, kStdLaengeBreite, 0);
    for (std::size_t i = 0; i < kMinutenSpalten.size(); ++i) {
        ParseFixedTime(minuten.*CMinutenEinstellungen::kSatzWerte[i], z.data() + kMinutenSpalten[i], kMinutenBreite,
                       CMinutenEinstellungen::kSatzStandard[i]);
    }

    for (const FlagSpalte& f : kFlagSpalten) vtr.*f.flag = zeichen(f.spalte) == '1';
    TheKopfWerte().m_bDbSchalter = zeichen(kDbSchalter) == '1';
    for (const OptionSpalte& o : kOptionSpalten) SetzeBit(vtr.*o.byte, o.bit, zeichen(o.spalte) == '1');
    for (const ZiffernSpalte& d : kZiffernSpalten) {
        const char c = zeichen(d.spalte);
        vtr.*d.flag = c < '0' ? d.leer : (c & 1) != 0;
    }
    const char pausen = zeichen(kPausenEinstellungen);
    vtr.m_nPausenEinstellungen = pausen < '0' ? 1 : pausen - '0';

    const std::string_view felder = FelderAb(line, kFelderAA30);
    vtr.SetZustaendeText(GetFeld(felder, 1));
    if (const std::string werte = GetFeld(felder, 2); !werte.empty()) {
        LeseWerteListe(vtr, werte);
        vtr.m_strText = GetFeld(felder, 3);
    }
    vtr.m_nProzent1 = ZahlIn(felder, 4, 100, kProzentMin, kProzentMax);
    vtr.m_nProzent2 = ZahlIn(felder, 5, 100, kProzentMin, kProzentMax);
    vtr.m_nZaehlerGrenze1 = ZahlIn(felder, 6, -1, -1, kGrenzeMax);
    vtr.m_nZaehlerGrenze2 = ZahlIn(felder, 7, -1, -1, kGrenzeMax);
    // Fields 8 to 11 (files before them keep the defaults).
    vtr.m_nZaehlZeitraum = ZahlIn(felder, 8, 1, 0, kZeitraumMax);
    vtr.m_nMaxZaehler = ZahlIn(felder, 9, 10, kMaxZaehlerMin, kMaxZaehlerMax);
    vtr.m_nKopfSchalter = static_cast<std::uint8_t>(ZahlIn(felder, 10, 0, 0, 0xFF) & kKopfSchalterBits);
    vtr.m_bFachAutomatisch = ZahlIn(felder, 11, 0, 0, 1) != 0;
}

void WriteModusSatz(CAsciZeilen& zeilen)
{
    const CVtrEinstellungen& vtr = TheVtrEinstellungen();
    const CMinutenEinstellungen& minuten = TheMinutenEinstellungen();
    const int i = zeilen.AddLine("AA30", kBreiteAA30);
    const auto setze = [&](int spalte, char c) { zeilen.PutText(i, std::string(1, c), spalte); };
    const auto ziffer = [](int wert) { return static_cast<char>('0' + (wert < 0 ? 0 : wert > 9 ? 9 : wert)); };

    const bool vertretung = IstVertretungAktiv() || vtr.m_bVertretungsModus;
    setze(kModus, vertretung ? '2' : minuten.m_bMinutenModus ? '1' : '0');
    zeilen.PruefeZeit(i, minuten.m_nStdLaenge, kStdLaengeBreite);
    zeilen.PutText(i, Minuten(minuten.m_nStdLaenge, kStdLaengeBreite, 0), kStdLaenge);
    for (std::size_t k = 0; k < kMinutenSpalten.size(); ++k) {
        const std::uint16_t wert = minuten.*CMinutenEinstellungen::kSatzWerte[k];
        zeilen.PruefeZeit(i, wert, kMinutenBreite);
        zeilen.PutText(i, Minuten(wert, kMinutenBreite, CMinutenEinstellungen::kSatzStandard[k]), kMinutenSpalten[k]);
    }
    for (const FlagSpalte& f : kFlagSpalten) {
        if (vtr.*f.flag) setze(f.spalte, '1');
    }
    setze(kDbSchalter, '1');
    for (const OptionSpalte& o : kOptionSpalten) {
        if ((vtr.*o.byte & o.bit) != 0) setze(o.spalte, '1');
    }
    for (const ZiffernSpalte& d : kZiffernSpalten) setze(d.spalte, vtr.*d.flag ? '1' : '0');
    setze(kPausenEinstellungen, ziffer(vtr.m_nPausenEinstellungen));

    int spalte = zeilen.PutFeld(i, kKommaAA30, kPutLeer);
    spalte = zeilen.PutFeld(i, spalte, kPutText, vtr.ZustaendeText());
    spalte = zeilen.PutFeld(i, spalte, kPutText, WerteListe(vtr));
    spalte = zeilen.PutFeld(i, spalte, kPutText, vtr.m_strText);
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, vtr.m_nProzent1);
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, vtr.m_nProzent2);
    // A limit of 0 is written as "0": an empty field reads back as none.
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(vtr.m_nZaehlerGrenze1));
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(vtr.m_nZaehlerGrenze2));
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(vtr.m_nZaehlZeitraum));
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(vtr.m_nMaxZaehler));
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(vtr.m_nKopfSchalter & kKopfSchalterBits));
    zeilen.PutFeld(i, spalte, kPutText, ZahlText(vtr.m_bFachAutomatisch ? 1 : 0));
}

std::string_view FelderAb(std::string_view line, int spalte)
{
    return line.size() > static_cast<std::size_t>(spalte) ? line.substr(static_cast<std::size_t>(spalte))
                                                          : std::string_view();
}

std::string ZahlText(int wert) { return std::to_string(wert); }

int ZahlIn(std::string_view felder, int n, int standard, int minimum, int maximum)
{
    const int wert = GetIntFeld(felder, n, standard);
    return wert < minimum ? minimum : wert > maximum ? maximum : wert;
}

}  // namespace kopf
