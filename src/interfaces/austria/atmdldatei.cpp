#include "interfaces/austria/atmdldatei.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/lokalzeit.h"
#include "base/taginfo.h"
#include "base/utf8.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/austria/fmddatei.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "substitution/monatsfachliste.h"
#include "values/mitverwendung.h"

namespace mdldatei {

constexpr std::int32_t kZwanzigStunden = 2000000;
constexpr std::int32_t kEineStunde = 100000;

constexpr std::string_view kKopfLehrer = "SAL;VNR;WDVH;QUASI;ANZSA2;ANZSA3;ANZSA4;ANZSA5;ANZSA6;BESRG;";
constexpr std::string_view kKopfWoche =
    "SAW;WOCHE;WERTV;WERTT;SUPPV;SUPPT;SUPPB;SOLL_W;L_W;G_VZ;G_W;A_NSUP;A_EST;E_MDL;ABZUG;HINW;WERTISTG;RES2;";
constexpr std::string_view kKopfWochenStatistik = "SAE;WOCHE;SWERTV;SWERTT;SWERTN;SWERTSF;SWERTSFN;SWERTA;";
constexpr std::string_view kKopfWerte = "SAM;O_K;WERT;LVG;";
constexpr std::string_view kKopfStatistik = "SAS;ANZUSTL;ANZUSTK;ANZUSTT;GEGKBZ;JG_KL;SCHF;KZUNT;KZENTF;KZVERT;K;ABSGR;";
constexpr std::string_view kKopfFaecher = "SAF;GEGKBZ;VON;BIS;STD;WERT;SCHUSTU;ANZM;ANZW;F;K;";

// The layout date of the records, in the form of the compiler's __DATE__.
constexpr std::string_view kVersionsDatum = "Mar 22 2006";

std::string Zahl(const char* format, int wert)
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

// KZUNT, KZENTF and KZVERT of a statistics entry's kind letter.
std::array<char, 3> Kennzeichen(char art)
{
    switch (art) {
    case 'U': return {'N', ' ', ' '};
    case 'S': return {'S', ' ', ' '};
    case 'E': return {'E', 'e', ' '};
    case 'F': return {'E', 'k', ' '};
    case 'L': return {'E', 'l', ' '};
    case 'X': return {'E', 'u', ' '};
    case 'B': return {'V', ' ', 'b'};
    case 'C': return {'V', ' ', 'u'};
    case 'M': return {'V', ' ', 'm'};
    case 'a':
    case 'c':
    case 'f': return {'V', ' ', 'c'};
    case 'g': return {'V', ' ', 'g'};
    default: return {' ', ' ', ' '};
    }
}

}  // namespace mdldatei

std::string MDLWert(std::int32_t wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%06.3f", wert * 0.00001);
    const std::string ergebnis = text;
    return ergebnis == "-0.000" ? "00.000" : ergebnis;
}

std::string ExportKurzname(const CElement* element)
{
    if (element == nullptr) return {};
    std::string name = GetAliasName(element, -1, 0);
    if (name.empty()) name = element->m_strName;
    return MakeUpperNational(name);
}

std::string MdlVersionsDatum()
{
    constexpr std::string_view monate = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string_view datum = mdldatei::kVersionsDatum;
    const std::size_t monat = monate.find(datum.substr(0, 3)) / 3 + 1;
    std::string tag(datum.substr(4, 2));
    if (tag[0] == ' ') tag[0] = '0';
    char text[16];
    std::snprintf(text, sizeof text, "%.4s%02d%s", datum.substr(7, 4).data(), static_cast<int>(monat), tag.c_str());
    return text;
}

CATMDLDatei::CATMDLDatei(std::filesystem::path pfad, bool september, int ausgabeArt, bool fremdlehrer)
    : CImExFile(kExport, std::move(pfad)), m_bSeptember(september), m_nAusgabeArt(ausgabeArt), m_bFremdlehrer(fremdlehrer)
{
    m_Uhr = LokaleZeitteile(std::time(nullptr)).value_or(std::tm{});
}

void CATMDLDatei::SchreibeKopf()
{
    std::string zeile = "MDLPERIN;";
    AppendFeld(zeile, SchulNummerText(TheDaten().m_strSchulNummer), 0, 0);
    AppendFeld(zeile, SchuljahrText(), 0, 0);
    AppendFeld(zeile, mdldatei::Zahl("%02d", m_nMonat), 0, 0);
    AppendFeld(zeile, UhrDatumText(m_Uhr), 0, 0);
    AppendFeld(zeile, UhrZeitText(m_Uhr), 0, 0);
    AppendFeld(zeile, "", 0, 0);
    AppendFeld(zeile, ErstellerText(), 0, 0);
    AppendFeld(zeile, MdlVersionsDatum(), 0, 0);
    WriteLine(zeile);
}

int CATMDLDatei::Schreiben()
{
    if (m_pKonten == nullptr) return 0;
    int geschrieben = 0;
    for (const auto& konto : *m_pKonten) {
        if (konto == nullptr || konto->GetLehrer() == nullptr) continue;
        if (SchreibeLehrer(*konto)) ++geschrieben;
    }
    return geschrieben;
}

bool CATMDLDatei::SchreibeLehrer(const CMonatsKonto& konto)
{
    CLe& lehrer = ElementFuerMonat(*konto.GetLehrer(), m_nMonat);
    std::vector<CMonatsFach> faecher;
    int anz2 = m_bSeptember ? 0 : konto.GetWochenAnzahl();
    int anz3 = anz2;
    int anz4 = static_cast<int>(konto.m_aK.size()) + 1;
    int anz5 = static_cast<int>(konto.m_aStatistik.size());
    int anz6 = MonatsFachListe(lehrer, m_nMonat, faecher);
    if (m_nAusgabeArt == kNurMdl) {
        anz5 = 0;
    } else if (m_nAusgabeArt == kNurStatistik) {
        anz2 = anz3 = anz4 = anz6 = 0;
    } else if (lehrer.IstFremdlehrer() != m_bFremdlehrer) {
        if (anz5 == 0) return false;
        anz2 = anz3 = anz4 = anz6 = 0;
    }
    if (m_bSeptember) anz5 = 0;
    if (anz2 == 0 && anz3 == 0 && anz4 == 0 && anz5 == 0 && anz6 == 0) return false;

    std::string satz = "1;";
    const std::string& vnr = lehrer.m_strPersonalNr;
    if (vnr.size() >= 11) {
        AppendFeld(satz, vnr.substr(0, 10), 0, 0);
        AppendFeld(satz, vnr.substr(10, 1), 0, 0);
    } else {
        AppendFeld(satz, vnr, 10, 0);
        AppendFeld(satz, "0", 0, 0);
    }
    AppendFeld(satz, lehrer.IstQuasi() ? "J" : "", 0, 0);
    for (const int anzahl : {anz2, anz3, anz4, anz5, anz6}) AppendFeld(satz, mdldatei::Zahl("%03d", anzahl), 0, 0);
    AppendFeld(satz, lehrer.m_strStatus, 6, 0);
    WriteLine(mdldatei::kKopfLehrer);
    WriteLine(satz);

    WriteLine(mdldatei::kKopfWoche);
    if (!m_bSeptember) {
        for (int i = 0; i < anz2 && i < konto.GetWochenAnzahl(); ++i) SchreibeWoche(lehrer, konto.GetWoche(i));
    }
    WriteLine(mdldatei::kKopfWochenStatistik);
    if (!m_bSeptember) {
        for (int i = 0; i < anz2 && i < konto.GetWochenAnzahl(); ++i) SchreibeWochenStatistik(konto.GetWoche(i));
    }
    WriteLine(mdldatei::kKopfWerte);
    if (anz4 > 0) {
        std::string zeile = "4;O;";
        AppendFeld(zeile, MDLWert(konto.m_nOWert), 0, 0);
        AppendFeld(zeile, "2 ", 0, 0);
        WriteLine(zeile);
        for (const CMonatsKEintrag& k : konto.m_aK) {
            zeile = "4;K;";
            AppendFeld(zeile, MDLWert(k.m_nWert), 0, 0);
            AppendFeld(zeile, k.m_strLvg, 2, 0);
            WriteLine(zeile);
        }
    }
    WriteLine(mdldatei::kKopfStatistik);
    if (!m_bSeptember && anz5 > 0) {
        for (const CMonatsStatistik& eintrag : konto.m_aStatistik) SchreibeStatistik(eintrag);
    }
    WriteLine(mdldatei::kKopfFaecher);
    for (int i = 0; i < anz6; ++i) {
        const CMonatsFach& fach = faecher[static_cast<std::size_t>(i)];
        const CUnt& unt = *fach.m_pUnt;
        const CKoppZeile& linie = unt.m_aKoppZeilen[static_cast<std::size_t>(fach.m_nZeile)];
        std::string zeile = "6;";
        AppendFeld(zeile, ExportKurzname(linie.GetElement(unt, 'F')), 4, 0);
        AppendFeld(zeile, TagText(fach.m_nVon), 0, 0);
        AppendFeld(zeile, TagText(fach.m_nBis), 0, 0);
        AppendFeld(zeile, mdldatei::Zahl("%02d", fach.m_nStunden), 0, 0);
        AppendFeld(zeile, KommaZahl("%06.3f", fach.m_nWert * 0.00001), 0, 0);
        std::vector<CKla*> klassen;
        linie.GetKlassen(unt, klassen);
        const CKla* erste = klassen.empty() ? nullptr : klassen.front();
        const bool stufe = erste != nullptr && erste->m_nJahrgang != 0 && (erste->m_nKlaFlagsB & CKla::kJahrgangLeer) == 0;
        AppendFeld(zeile, stufe ? mdldatei::Zahl("%2d", erste->m_nJahrgang) : "", 0, 0);
        const int maennlich = (linie.m_nFlags & CKoppZeile::kAnzahl1Leer) != 0 ? 0 : linie.m_nSchueler1;
        const int weiblich = (linie.m_nFlags & CKoppZeile::kAnzahl2Leer) != 0 ? 0 : linie.m_nSchueler2;
        const bool anzahlen = maennlich != 0 || weiblich != 0;
        AppendFeld(zeile, anzahlen ? mdldatei::Zahl("%02d", maennlich) : "", 0, 0);
        AppendFeld(zeile, anzahlen ? mdldatei::Zahl("%02d", weiblich) : "", 0, 0);
        const auto* erweiterung = unt.m_pStatistikAT.get();
        AppendFeld(zeile, std::string(1, erweiterung != nullptr ? erweiterung->m_acCodes[1] : ' '), 0, 0);
        AppendFeld(zeile, std::string(1, erweiterung != nullptr ? erweiterung->m_acCodes[2] : ' '), 0, 0);
        WriteLine(zeile);
    }
    return true;
}

void CATMDLDatei::SchreibeWoche(const CLe& lehrer, const CLeVtrKonto& woche)
{
    std::string zeile = "2;";
    AppendFeld(zeile, mdldatei::Zahl("%02d", CTagInfo(woche.m_nVonTag).m_nKW), 0, 0);
    std::int32_t abzugMdl = 0;
    const std::int32_t mdl = woche.GetMDL(lehrer, abzugMdl);
    const std::int32_t v = std::max<std::int32_t>(0, mdl - abzugMdl);
    const std::int32_t soll = woche.m_nSoll;
    const std::int32_t grenze = mdldatei::kZwanzigStunden - soll;
    std::int32_t wertT = 0;
    std::int32_t wertV = v;
    if (!lehrer.IstQuasi() && !lehrer.TestAtDienstKz() && grenze > 0) {
        wertT = std::min(v, grenze);
        wertV = v - wertT;
    }
    const std::int32_t s = std::max<std::int32_t>(
        0, woche.m_nHalbVtr * mdldatei::kEineStunde / 2 - woche.m_nVtrUnbezahlt + woche.m_nVtrBezahlt);
    const std::int32_t grenze2 = mdldatei::kZwanzigStunden - woche.m_nL;
    std::int32_t suppT = 0;
    std::int32_t suppV = s;
    if (!lehrer.TestAtDienstKz() && !lehrer.IstQuasi() && soll < mdldatei::kZwanzigStunden && grenze2 > 0) {
        suppT = std::min(s, grenze2);
        suppV = s - suppT;
    }
    for (const std::int32_t wert : {wertV, wertT, suppV, suppT, woche.m_nSuppB, soll, woche.m_nL}) {
        AppendFeld(zeile, MDLWert(wert), 0, 0);
    }
    AppendFeld(zeile, woche.m_nGlaettung < 0 ? "-" : "+", 0, 0);
    AppendFeld(zeile, MDLWert(std::abs(woche.m_nGlaettung)), 0, 0);
    const std::int32_t nsup = (woche.m_nVtrBezahlt >= woche.m_nVtrUnbezahlt ? woche.m_nVtrUnbezahlt : 0) + woche.m_nErzN;
    for (const std::int32_t wert : {nsup, woche.m_nAEst, abzugMdl, woche.GetAbzug(lehrer)}) {
        AppendFeld(zeile, MDLWert(wert), 0, 0);
    }
    AppendFeld(zeile, std::string(1, woche.m_cHinweis), 0, 0);
    AppendFeld(zeile, MDLWert(woche.m_nWertIstG), 0, 0);
    AppendFeld(zeile, "", 0, 0);
    WriteLine(zeile);
}

void CATMDLDatei::SchreibeWochenStatistik(const CLeVtrKonto& woche)
{
    std::string zeile = "3;";
    AppendFeld(zeile, mdldatei::Zahl("%02d", CTagInfo(woche.m_nVonTag).m_nKW), 0, 0);
    for (const std::int32_t wert :
         {woche.m_nSWertV, woche.m_nSWertT, woche.m_nSWertN, woche.m_nSWertSF, woche.m_nSWertSFN, woche.m_nSWertA}) {
        AppendFeld(zeile, MDLWert(wert), 0, 0);
    }
    WriteLine(zeile);
}

void CATMDLDatei::SchreibeStatistik(const CMonatsStatistik& eintrag)
{
    std::string zeile = "5;";
    for (const int anzahl : {eintrag.m_nAnzahl1, eintrag.m_nAnzahl2, eintrag.m_nAnzahl3}) {
        AppendFeld(zeile, mdldatei::Zahl("%03d", anzahl) + ".00", 0, 0);
    }
    AppendFeld(zeile, ExportKurzname(eintrag.m_pFa), 4, 0);
    std::string jgKl;
    std::string schf;
    if (eintrag.m_pKla != nullptr && KlassenNamenArt(eintrag.m_pKla->m_strName) == 1) {
        const std::string alias = ElementAliasName(eintrag.m_pKla);
        jgKl = MakeUpperNational(alias.empty() ? eintrag.m_pKla->m_strName : alias);
        if (!alias.empty() && eintrag.m_pKla->m_pAbt != nullptr) {
            schf = std::string(Utf8Anfang(eintrag.m_pKla->m_pAbt->m_strName, 4));
        }
    }
    AppendFeld(zeile, jgKl, 6, 0);
    AppendFeld(zeile, schf, 4, 0);
    for (const char kz : mdldatei::Kennzeichen(eintrag.m_cArt)) AppendFeld(zeile, std::string(1, kz), 0, 0);
    AppendFeld(zeile, std::string(1, eintrag.m_cZweiter), 0, 0);
    if (eintrag.m_strGrund.empty()) {
        AppendFeld(zeile, "", 0, 0);
    } else {
        AppendFeld(zeile, eintrag.m_strGrund, 3, 0);
    }
    WriteLine(zeile);
}

void CATMDLDatei::SchreibeFMD(int jahr, int monat)
{
    WriteLine(FmdKopf(TheDaten().m_strSchulNummer, jahr, monat));
    if (m_pKonten == nullptr) return;
    for (const auto& konto : *m_pKonten) {
        const CLe* lehrer = konto != nullptr ? konto->GetLehrer() : nullptr;
        if (lehrer == nullptr) continue;
        for (const CLeVtrKonto& woche : konto->m_aWochen) {
            int kw = 0;
            int kwJahr = 0;
            TheSchuljahr().GetKWVonSchulwoche(woche.m_nSchulwoche, kw, kwJahr);
            WriteLine(FmdLehrerZeile(lehrer->m_strPersonalNr, kw, woche.m_nVtrBezahlt / mdldatei::kEineStunde,
                                     woche.m_nAnzOrd / mdldatei::kEineStunde, woche.m_strTage, woche.m_nHalbVtr));
        }
    }
}
