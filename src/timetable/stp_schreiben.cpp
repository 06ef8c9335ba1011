// Writing a timetable format as its group of records: "0S", "ST", "SU",
// "St", the page layout "DR", the base font "Ft", twelve "Fr" records of
// the part fonts and one "Fr" record per field of the four field lists.
// Fixed columns hold their number only when it is not 0, unless a column
// is always written.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"

namespace {

void StpZiffer(CAsciZeilen& zeilen, int zeile, int spalte, bool eins)
{
    zeilen.PutText(zeile, eins ? "1" : "0", spalte);
}

// A number at its fixed column, limited to what the column holds (the
// reader limits it no less): a wider value would refuse the whole store.
void StpZahlSchreiben(CAsciZeilen& zeilen, int zeile, int wert, int spalte, int breite)
{
    int groesste = 9;
    for (int i = 1; i < breite; ++i) groesste = groesste * 10 + 9;
    zeilen.PutDatum(zeile, std::clamp(wert, 0, groesste), spalte, breite);
}

void StpEinsWennGesetzt(CAsciZeilen& zeilen, int zeile, int spalte, int wert)
{
    if (wert != 0) zeilen.PutText(zeile, "1", spalte);
}

// The minute settings as "d~d~hhmm~hhmm~nnn~nnn".
std::string StpMinutenText(const CStp& stp)
{
    const auto uhr = [](int minuten) { return (minuten / 60) * 100 + minuten % 60; };
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%d~%d~%04d~%04d~%03d~%03d", std::clamp(stp.m_nErsterTag, 0, 9),
                  std::clamp(stp.m_nLetzterTag, 0, 9), uhr(stp.m_nErsteMinute), uhr(stp.m_nLetzteMinute),
                  std::clamp(stp.m_nMinErsteStunde, 0, 999), std::clamp(stp.m_nMinLetzteStunde, 0, 999));
    return text.data();
}

// The minute settings are written when they narrow the grid's days.
bool StpMinutenSchreiben(const CStp& stp)
{
    const CZeitraster& raster = TheZeitraster();
    return stp.m_nErsterTag > 1 || stp.m_nErsteMinute > raster.m_nTagBeginn ||
           (stp.m_nLetzteMinute > 0 && stp.m_nLetzteMinute < raster.m_nTagEnde) ||
           (stp.m_nLetzterTag > 0 && stp.m_nLetzterTag < raster.GetTage());
}

}  // namespace

void CStp::WriteFormat(CAsciZeilen& zeilen)
{
    BeforeWrite();

    int zeile = zeilen.AddLine("0S", 3);
    int spalte = zeilen.PutFeld(zeile, 3, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strLangname);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strElement);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_DatumVon.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_DatumBis.GetTag());
    for (int i = 0; i < 3; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    zeilen.PutFeld(zeile, spalte, kPutText, FormatFlagLetters());

    zeile = zeilen.AddLine("ST", 0);
    zeilen.PutText(zeile, std::string(1, m_cArt), 2);
    zeilen.PutText(zeile, std::to_string(std::clamp(m_nFormat, 0, 999)), 3);
    zeilen.PutText(zeile, std::to_string(std::min<int>(m_nFixierung, 9)), 6);
    StpZiffer(zeilen, zeile, 7, (m_nFlags & kOffen) != 0);
    StpEinsWennGesetzt(zeilen, zeile, 8, m_nOption3);
    StpEinsWennGesetzt(zeilen, zeile, 9, m_nOption4);
    StpZiffer(zeilen, zeile, 10, (m_nFlags & kMinimiert) != 0);
    StpEinsWennGesetzt(zeilen, zeile, 11, m_nOption2);
    StpEinsWennGesetzt(zeilen, zeile, 12, m_nOption1);
    StpZahlSchreiben(zeilen, zeile, m_nSichtSpalten, 13, 3);
    StpZahlSchreiben(zeilen, zeile, m_nDruckWert1, 16, 4);
    StpZahlSchreiben(zeilen, zeile, m_nSelSpalte, 20, 3);
    StpZahlSchreiben(zeilen, zeile, m_nSpalten11, 23, 4);
    StpZahlSchreiben(zeilen, zeile, m_nSpaltenUebersicht, 27, 4);
    StpZahlSchreiben(zeilen, zeile, m_nUebFussnotenSpalten, 31, 2);
    StpZahlSchreiben(zeilen, zeile, m_nLegendenSpalten, 33, 2);
    StpZahlSchreiben(zeilen, zeile, m_nSichtZeilen, 35, 3);
    StpZahlSchreiben(zeilen, zeile, m_nDruckWert2, 38, 4);
    StpZahlSchreiben(zeilen, zeile, m_nSelZeile, 42, 3);
    StpZahlSchreiben(zeilen, zeile, m_nKopfZeilen, 45, 1);
    StpZahlSchreiben(zeilen, zeile, m_nZeilen11, 46, 3);
    StpZahlSchreiben(zeilen, zeile, m_nZeilenUebersicht, 49, 3);
    StpZahlSchreiben(zeilen, zeile, m_nKopfArt, 52, 1);
    StpEinsWennGesetzt(zeilen, zeile, 53, m_nGespeichertFlag);
    StpZahlSchreiben(zeilen, zeile, m_nRevision, 57, 1);
    StpZiffer(zeilen, zeile, 58, (m_nZeitOptionen & 0x01) != 0);
    StpZiffer(zeilen, zeile, 59, (m_nZeitOptionen & 0x02) != 0);
    StpZahlSchreiben(zeilen, zeile, m_nTageProSeite, 60, 1);
    StpZahlSchreiben(zeilen, zeile, m_nNachZeilen, 63, 3);
    StpZahlSchreiben(zeilen, zeile, m_nNachSpalten, 66, 3);

    zeile = zeilen.AddLine("SU", 0);
    StpZahlSchreiben(zeilen, zeile, m_nKopfStil, 10, 4);
    StpZahlSchreiben(zeilen, zeile, m_nBelegtStil, 14, 4);
    StpZahlSchreiben(zeilen, zeile, m_nFreiStil, 18, 4);
    StpZahlSchreiben(zeilen, zeile, m_nPlaeneUntereinander, 22, 2);
    StpZahlSchreiben(zeilen, zeile, m_nPlaeneNebeneinander, 24, 2);
    StpZahlSchreiben(zeilen, zeile, m_nLetztePeriode, 26, 2);
    StpZahlSchreiben(zeilen, zeile, m_nErstePeriode, 28, 2);
    StpZahlSchreiben(zeilen, zeile, m_nLetzteWochenStunde, 30, 3);
    StpZahlSchreiben(zeilen, zeile, m_nErsteWochenStunde, 33, 3);
    StpZahlSchreiben(zeilen, zeile, m_nNamenProZeile, 36, 3);
    StpZahlSchreiben(zeilen, zeile, m_nZeitenProZeile, 39, 3);
    StpZahlSchreiben(zeilen, zeile, m_nPlaeneProSeite94, 42, 2);
    StpZahlSchreiben(zeilen, zeile, m_nLegendenLage, 44, 3);
    StpZahlSchreiben(zeilen, zeile, m_nUntListenLage, 47, 3);
    StpZahlSchreiben(zeilen, zeile, m_nKuerzelLage, 50, 3);
    StpZahlSchreiben(zeilen, zeile, m_nKuerzelArt, 53, 3);
    StpZahlSchreiben(zeilen, zeile, m_nKuerzelSpalten, 56, 3);
    StpZahlSchreiben(zeilen, zeile, m_nZeilenKopfStil, 59, 2);
    StpZahlSchreiben(zeilen, zeile, m_nListenWert, 61, 2);

    zeile = zeilen.AddLine("St", 3);
    spalte = zeilen.PutFeld(zeile, 3, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nX, m_nY));
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = StpMinutenSchreiben(*this) ? zeilen.PutFeld(zeile, spalte, kPutText, StpMinutenText(*this))
                                        : zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strUntAnsicht);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nBreite, m_nHoehe));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nZeilenKopfBreite, m_nZeilenHoehe));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nSpaltenBreite, m_nKopfHoehe));
    spalte = (m_nFlags & kMinimiert) != 0 ? zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nMinX, m_nMinY))
                                          : zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    for (int i = 0; i < 3; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_aPane[static_cast<std::size_t>(i)]);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    const CBild* bild = GetBild();
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, bild != nullptr ? bild->ToText(1) : std::string());
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, bild != nullptr ? bild->ToText(2) : std::string());
    for (const int wert : m_aGespeichert) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, wert);
    for (const int wert : m_aZaehler) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, wert);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nLetzterWert);
    for (const int wert : {m_Html.nZeilenKopfBreite, m_Html.nZeilenKopfAusrichtung, m_Html.nSpaltenBreite,
                           m_Html.nZellenHoehe, m_Html.nErweitert, m_Html.nGanzeBreite, m_Html.nUmbruch,
                           m_Html.nStundeAusrichtung}) {
        spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, wert);
    }

    m_SeitenLayout.WriteRecord(zeilen);
    m_aSchriften[kBasisSchrift].WriteRecord(zeilen);

    const auto teil = [this](int index) -> const CSchrift& {
        return m_aSchriften[static_cast<std::size_t>(kSchriftA + index)];
    };
    const CRect hoeheF{0, 0, 0, m_nZeilenHoeheF};
    const CRect hoeheH{0, 0, 0, m_nZeilenHoeheH};
    teil(0).WriteFormatRecord(zeilen, 'A', m_nProzentA, m_nZeichenA, &m_aBereiche[kBereichKurzname], {}, {}, {});
    teil(1).WriteFormatRecord(zeilen, 'B', m_nProzentB, m_nZeichenB, &m_aBereiche[kBereichLangname], {}, {}, {});
    teil(2).WriteFormatRecord(zeilen, 'C', m_nProzentC, 0, &m_aBereiche[kBereichPeriode], {}, {}, {});
    teil(3).WriteFormatRecord(zeilen, 'D', m_nProzentD, 0, &m_aBereiche[kBereichZeit], {}, {}, {});
    teil(4).WriteFormatRecord(zeilen, 'E', m_nProzentE, m_nZeichenE, nullptr, {}, {}, {});
    teil(5).WriteFormatRecord(zeilen, 'F', m_nProzentF, 0, &hoeheF, {}, {}, {});
    teil(6).WriteFormatRecord(zeilen, 'G', m_nProzentG, 0, nullptr, {}, {}, {});
    teil(7).WriteFormatRecord(zeilen, 'H', m_nProzentH, 0, &hoeheH, {}, {}, {});
    teil(8).WriteFormatRecord(zeilen, 'I', m_nProzentI, 0, nullptr, {}, {}, {});
    m_aSchriften[kLegendenSchrift].WriteFormatRecord(zeilen, 'M', m_nProzentLegende, 0, nullptr, {}, {}, {});
    m_aSchriften[kLupenSchrift].WriteFormatRecord(zeilen, 'N', m_nProzentLupe, 0, nullptr, {}, {}, {});
    m_aSchriften[kTitelSchrift].WriteFormatRecord(zeilen, 'P', m_nProzentTitel, 0, nullptr, {}, {}, {});

    for (const char buchstabe : {'K', 'L', 'R', 'U'}) {
        FeldListe& liste = *GetFeldListe(buchstabe);
        NormalizeFeldListe(liste);
        for (const auto& feld : liste) {
            const CRect lage{feld->m_nX, feld->m_nY, feld->m_nX + feld->m_nBreite, feld->m_nY};
            const std::string art{feld->m_cArt, static_cast<char>('0' + feld->m_nIndex % 10), ' '};
            feld->m_Schrift.WriteFormatRecord(zeilen, buchstabe, feld->m_nProzent, feld->m_nMaxZeichen, &lage, art,
                                              feld->OptionLetters(), feld->m_strText);
        }
    }
}
