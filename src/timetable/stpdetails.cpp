#include "timetable/stpdetails.h"

#include <algorithm>
#include <array>

#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "base/zahlen.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "timetable/stp.h"

namespace {

constexpr int StpCode(int nummer, int zeile) { return -(nummer * 100 + zeile); }

// The values every position list offers between its "none" and its "own
// page" item: below (1, 5, 4) and beside (2, 6) the plan.
std::vector<CLageEintrag> StpLageListe(int keine, int eigeneSeite)
{
    const int unter = StpCode(50201, 4);
    const int neben = StpCode(50201, 5);
    return {{keine, 0}, {unter, 1}, {unter, 5}, {unter, 4}, {neben, 2}, {neben, 6}, {eigeneSeite, 8}};
}

std::size_t StpLageNr(StpLage lage) { return static_cast<std::size_t>(lage); }

constexpr std::array<StpLage, 3> kStpPositionen = {StpLage::kLegende, StpLage::kUnterricht, StpLage::kKuerzel};

int StpZahlIn(std::string_view text, int low, int high) { return Clamp(low, TextToInt(text), high); }

// What an overview layout shows in its columns and rows edits: week
// overview 11 its own counts, 20 and 30 those of the other overviews; in
// minute mode the weekdays per sheet replace the columns (20) or the rows.
struct CStpUebersichtArt {
    int CStp::*spalten;
    int CStp::*zeilen;
    int spaltenMin;
    bool tageInSpalten;
    int titel;
    int spaltenText;
    int zeilenText;
};

CStpUebersichtArt StpUebersichtArtVon(int layout)
{
    switch (layout) {
    case 11:
        return {&CStp::m_nSpalten11, &CStp::m_nZeilen11, 2, false, StpCode(19007, 3), StpCode(16005, 3), StpCode(16005, 2)};
    case 20:
        return {&CStp::m_nSpaltenUebersicht, &CStp::m_nZeilenUebersicht, 1, true, StpCode(19009, 3), StpCode(16005, 5),
                StpCode(16005, 4)};
    default:
        return {&CStp::m_nSpaltenUebersicht, &CStp::m_nZeilenUebersicht, 1, false, StpCode(19011, 3), StpCode(16005, 6),
                StpCode(16005, 2)};
    }
}

}  // namespace

std::string StpCodeText(int code)
{
    if (code >= 0) return {};
    return LinguaText(-code / 100, -code % 100);
}

const std::vector<CLageEintrag>& LageEintraege(StpLage lage)
{
    static const std::array<std::vector<CLageEintrag>, 4> listen = {
        StpLageListe(StpCode(16004, 2), StpCode(16004, 8)),
        StpLageListe(StpCode(50203, 2), StpCode(16004, 9)),
        StpLageListe(StpCode(50203, 1), StpCode(16004, 9)),
        std::vector<CLageEintrag>{{StpCode(50203, 1), 0}, {-1, 3}, {StpCode(6033, 1), 1}, {StpCode(6031, 1), 2}},
    };
    return listen[StpLageNr(lage)];
}

std::string LageSuffix(int wert)
{
    const bool c = (wert & 4) != 0;
    if ((wert & 1) != 0) return c ? " (B+C)" : " (B)";
    if ((wert & 2) != 0) return c ? " (A+C)" : " (A)";
    return c ? " (C)" : "";
}

std::string LageEintragText(StpLage lage, const CLageEintrag& eintrag)
{
    std::string text = eintrag.text == -1 ? StpCodeText(StpCode(6033, 1)) + " + " + StpCodeText(StpCode(6031, 1))
                                          : StpCodeText(eintrag.text);
    if (lage != StpLage::kKuerzelArt) text += LageSuffix(eintrag.wert);
    return text;
}

int LageIndex(StpLage lage, int wert)
{
    const auto& liste = LageEintraege(lage);
    const auto it = std::find_if(liste.begin(), liste.end(), [wert](const CLageEintrag& e) { return e.wert == wert; });
    return it == liste.end() ? 0 : static_cast<int>(it - liste.begin());
}

std::uint8_t& LageWert(CStp& stp, StpLage lage)
{
    switch (lage) {
    case StpLage::kLegende:
        return stp.m_nLegendenLage;
    case StpLage::kUnterricht:
        return stp.m_nUntListenLage;
    case StpLage::kKuerzel:
        return stp.m_nKuerzelLage;
    case StpLage::kKuerzelArt:
        break;
    }
    return stp.m_nKuerzelArt;
}

int LageAendern(CStp& stp, StpLage lage, std::uint8_t wert)
{
    LageWert(stp, lage) = wert;
    if (lage == StpLage::kKuerzelArt) return 0;
    int geaendert = 0;
    for (const StpLage andere : kStpPositionen) {
        if (andere == lage) continue;
        std::uint8_t& alt = LageWert(stp, andere);
        const auto neu = static_cast<std::uint8_t>(alt & ~wert);
        if (neu == alt) continue;
        alt = neu;
        geaendert |= 1 << StpLageNr(andere);
    }
    return geaendert;
}

bool WochenModusMoeglich(const CStp& stp) { return (stp.m_nBisTag - stp.m_nVonTag + 1 + 6) / 7 >= 2; }

std::vector<CMask0*> UntAnsichten(char art)
{
    std::vector<CMask0*> ansichten;
    for (const auto& maske : TheAnsichtenVerw().GetMasken()) {
        const char eigene = maske->m_cArt == 'A' ? 'L' : maske->m_cArt;
        if (maske->GetTyp() == masktyp::kUn && eigene == art) ansichten.push_back(maske.get());
    }
    return ansichten;
}

CMask0* DruckDetailsOeffnen(CStp& stp, const std::vector<CMask0*>& ansichten)
{
    CMask0* gewaehlt = nullptr;
    if (stp.m_cArt == 'K' || stp.m_cArt == 'L') {
        gewaehlt = TheAnsichtenVerw().FindMask0(stp.m_strUntAnsicht, masktyp::kUn, stp.m_cArt);
        if (gewaehlt == nullptr && ansichten.size() >= 2) gewaehlt = ansichten.front();
    } else {
        stp.m_nUntListenLage = 0;
    }
    UntAnsichtSetzen(stp, gewaehlt);
    for (const StpLage lage : kStpPositionen) LageWert(stp, lage) &= 0x0F;
    return gewaehlt;
}

void UntAnsichtSetzen(CStp& stp, const CMask0* ansicht)
{
    if (ansicht != nullptr) {
        stp.m_strUntAnsicht = ansicht->m_strName;
    } else {
        stp.m_strUntAnsicht.clear();
        stp.m_nUntListenLage = 0;
    }
}

void DruckDetailsSpeichern(CStp& stp, const CDruckDetailsEingabe& eingabe)
{
    stp.m_nPlaeneNebeneinander = StpZahlIn(eingabe.nebeneinander, 1, 10);
    stp.m_nPlaeneUntereinander = StpZahlIn(eingabe.untereinander, 1, 10);
    stp.m_nLegendenSpalten = StpZahlIn(eingabe.legendenSpalten, 1, 10);
    stp.m_nKuerzelSpalten = StpZahlIn(eingabe.kuerzelSpalten, 1, 10);
    stp.m_nPlaeneProSeite = stp.m_nPlaeneNebeneinander * stp.m_nPlaeneUntereinander;
    stp.SetFlag(CStp::kOhneAlias, !eingabe.alias);
    stp.SetFlag(CStp::kLegendeRahmen, eingabe.legendeRahmen);
    stp.SetFlag(CStp::kKuerzelRahmen, eingabe.kuerzelRahmen);
    stp.SetFlag(CStp::kWochenModus, eingabe.woche);
    stp.SetFlag(CStp::kNeueSeiteJeElement, eingabe.neueSeite);
    stp.m_nKuerzelArt = eingabe.kuerzelArt;
}

CUebersichtAnzeige UebersichtAnzeige(const CStp& stp, bool minuten)
{
    const CStpUebersichtArt art = StpUebersichtArtVon(stp.GetLayoutCode());
    const int tageText = StpCode(16214, 2);
    const bool tageSpalten = minuten && art.tageInSpalten;
    const bool tageZeilen = minuten && !art.tageInSpalten;
    CUebersichtAnzeige anzeige;
    anzeige.titel = art.titel;
    anzeige.spaltenText = tageSpalten ? tageText : art.spaltenText;
    anzeige.spalten = tageSpalten ? stp.m_nTageProSeite : stp.*art.spalten;
    anzeige.zeilenText = tageZeilen ? tageText : art.zeilenText;
    anzeige.zeilen = tageZeilen ? stp.m_nTageProSeite : stp.*art.zeilen;
    if (minuten) {
        anzeige.nachText = art.tageInSpalten ? StpCode(50205, 2) : StpCode(50205, 3);
        anzeige.nachWert = art.tageInSpalten ? stp.m_nNachZeilen : stp.m_nNachSpalten;
    }
    return anzeige;
}

void UebersichtDetailsSpeichern(CStp& stp, const CUebersichtEingabe& eingabe, bool minuten, int tage)
{
    const int layout = stp.GetLayoutCode();
    const CStpUebersichtArt art = StpUebersichtArtVon(layout);
    const int tageMax = std::max(1, tage);
    if (minuten && art.tageInSpalten) {
        stp.m_nTageProSeite = StpZahlIn(eingabe.spalten, 1, tageMax);
    } else {
        stp.*art.spalten = StpZahlIn(eingabe.spalten, art.spaltenMin, 999);
    }
    if (minuten && !art.tageInSpalten) {
        stp.m_nTageProSeite = StpZahlIn(eingabe.zeilen, 1, tageMax);
    } else {
        stp.*art.zeilen = StpZahlIn(eingabe.zeilen, 2, 999);
    }
    stp.SetFlag(CStp::kLegendenBlatt, eingabe.legende);
    stp.m_nLegendenSpalten = StpZahlIn(eingabe.legendenSpalten, 1, 10);
    if (minuten) {
        stp.SetFlag(CStp::kTageswechsel, eingabe.tageswechsel);
        if (layout == 11 || layout == 30) {
            stp.m_nNachSpalten = eingabe.nachZeilen;
        } else if (layout == 20) {
            stp.m_nNachZeilen = eingabe.nachZeilen;
        }
    } else {
        stp.m_nNachZeilen = eingabe.nachZeilen;
        stp.m_nNachSpalten = eingabe.nachSpalten;
    }
}

void StatistikDetailsSpeichern(CStp& stp, const CStatistikEingabe& eingabe)
{
    stp.m_nZeilenKopfStil = (eingabe.stil == 2 || eingabe.stil == 3) ? eingabe.stil : 1;
    switch (stp.m_nFormat) {
    case 91:
        stp.SetFlag(CStp::kJahr91, eingabe.jahr);
        break;
    case 92:
        stp.m_nNamenProZeile = StpZahlIn(eingabe.zahl, 2, 30);
        break;
    case 94: {
        const int zeiten = TextToInt(eingabe.zahl);
        stp.m_nZeitenProZeile = zeiten == 0 ? 0 : Clamp(2, zeiten, 30);
        stp.m_nPlaeneProSeite94 = StpZahlIn(eingabe.plaene, 0, 99);
        stp.SetFlag(CStp::kJahr94, eingabe.jahr);
        break;
    }
    default:
        break;
    }
}
