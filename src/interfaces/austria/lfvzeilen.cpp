// The lines of one teacher in the teaching-assignment file: a co-use line
// (SAM) per period of hours lent to another school, and an assignment line
// (SAZ) per entry and continuous stretch of days on which its lesson runs.
// Entries of kind 1 and 2 go to the log lines.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "base/schuljahrbasis.h"
#include "base/tagelaeufe.h"
#include "base/textrand.h"
#include "base/utf8.h"
#include "base/wertcodes.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/austria/lfvdatei.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untupis.h"
#include "views/klassenwert.h"

namespace {

constexpr int kMeldungMitverwendungsFach = 90260;  // "Die Gegenstandsbezeichnung %s bei einer Mitverwendung ..."
constexpr int kZwoelftel = 12;
constexpr double kHunderttausendstel = 0.00001;

std::string Gross(std::string_view text) { return MakeUpperNational(text); }

std::string OhneSemikolon(std::string_view text)
{
    std::string ergebnis(text);
    std::replace(ergebnis.begin(), ergebnis.end(), ';', ',');
    return ergebnis;
}

std::string Zeichen(char c) { return std::string(1, c == 0 ? ' ' : c); }

// The activity code and the teaching-obligation group code of a coupling
// line (the lesson record's fields 8 and 9 name its classes and teacher).
// Gap: a lesson keeps neither code of its coupling lines, so both stay empty.
std::pair<std::string, std::string> ZeilenCodes(const CUnt& /*unt*/, int /*zeile*/) { return {}; }

}  // namespace

std::vector<std::pair<int, int>> LfvTagesLaeufe(std::string muster)
{
    FuehrendeFErsetzen(muster);
    std::vector<std::pair<int, int>> laeufe;
    CTageLaeufe walk(muster);
    int von = 0;
    int bis = 0;
    while (walk.NextRun(von, bis) != 0) laeufe.emplace_back(von, bis);
    return laeufe;
}

int CLfvDatei::LehrerZeilen(CImExSatz& lehrerSatz)
{
    m_aZuweisungen.clear();
    m_aZuweisungen.reserve(50);
    m_aLogZeilen.clear();
    m_aLogZeilen.reserve(50);
    m_aMitverwendungen.clear();
    m_aMitverwendungen.reserve(20);
    auto* le = static_cast<CLe*>(lehrerSatz.m_pAktuell);
    if (le == nullptr) return 1;
    if (le->m_strStammschule.empty() || le->m_strStammschule == TheDaten().m_strSchulNummer) MitverwendungsZeilen(*le);
    const auto eintrag = m_LehrerPosten.find(le->m_strName);
    if (eintrag == m_LehrerPosten.end()) return m_aMitverwendungen.empty() ? 1 : 0;

    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int letzter = jahr.GetEnde().GetTag() - beginn;
    const bool hatVon = (le->m_nLeFlagsC & CLe::kEintrittLeer) == 0 && !le->m_Eintritt.IsEmpty();
    const bool hatBis = (le->m_nLeFlagsC & CLe::kAustrittLeer) == 0 && !le->m_Austritt.IsEmpty();
    const int von = hatVon ? le->m_Eintritt.GetTag() - beginn : 0;
    const int bis = hatBis ? le->m_Austritt.GetTag() - beginn : letzter;
    for (const CLfvPosten& posten : eintrag->second.m_aPosten) PostenZeilen(posten, von, bis);
    return 0;
}

void CLfvDatei::MitverwendungsZeilen(CLe& le)
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int ende = jahr.GetEnde().GetTag();
    std::vector<CKlassenWert> perioden;
    le.MitverwendungenSammeln(beginn, ende, perioden);
    for (const CKlassenWert& periode : perioden) {
        std::string zeile = "5;";
        AppendFeld(zeile, KommaZahl("%06.3f", periode.m_nWert * kHunderttausendstel), 0, 0);
        const bool ganzesJahr = periode.m_nVonTag == beginn && periode.m_nBisTag == ende;
        AppendFeld(zeile, ganzesJahr ? std::string() : TagText(periode.m_nVonTag), 0, 0);
        AppendFeld(zeile, ganzesJahr ? std::string() : TagText(periode.m_nBisTag), 0, 0);
        AppendFeld(zeile, periode.m_strText, 0, 0);
        std::string code;
        if (periode.m_pFa != nullptr) {
            CFa& fa = *periode.m_pFa;
            if (fa.IsIgnoriert()) {
                code = GegKbz(fa, false);
                if (code.empty()) code = Gross(fa.m_strName);
                if (code != "MV" && code != "MVZ") {
                    m_MvFrage.Show(FormatLinguaText(kMeldungMitverwendungsFach, 1, fa.m_strName.c_str()));
                    code = "MVZ";
                }
            } else {
                code = "MV";
            }
        }
        AppendFeld(zeile, code, 4, 0);
        m_aMitverwendungen.push_back(std::move(zeile));
    }
}

void CLfvDatei::PostenZeilen(const CLfvPosten& posten, int lehrerVon, int lehrerBis)
{
    CUnt& unt = *posten.m_pUnt;
    const CKoppZeile& linie = unt.m_aKoppZeilen[static_cast<std::size_t>(posten.m_nZeile)];
    CImExSatz satz(kImExUntZeile);
    satz.SetSubPositionen(posten.m_nZeile, 0, -1);
    unt.WriteImEx(satz);
    m_bLogSchalter = posten.m_nArt != CLfvPosten::kDatei;

    std::vector<CKla*> klassen;
    linie.GetKlassen(unt, klassen);
    std::erase(klassen, nullptr);
    CKla* kla = klassen.empty() ? nullptr : klassen.front();
    auto* fa = dynamic_cast<CFa*>(linie.GetElement(unt, 'F'));
    const CElement* le = linie.GetElement(unt, 'L');
    std::string code = posten.m_strCode;
    const std::string name10 = Gross(satz.GetFeld(CUntFeld::Fach));
    const auto [taetigkeit, lvgCode] = ZeilenCodes(unt, posten.m_nZeile);

    std::string zusatz;
    const std::size_t klammer = code.find('(');
    const bool hatZusatz = klammer != std::string::npos;
    if (hatZusatz) {
        const std::size_t zu = code.find(')', klammer + 1);
        zusatz = code.substr(klammer + 1, zu == std::string::npos ? std::string::npos : zu - klammer - 1);
        code = std::string(OhneLeerraumAmEnde(std::string_view(code).substr(0, klammer)));
    } else {
        zusatz = taetigkeit;
    }

    bool kust = false;
    bool aktiv = false;
    const auto aktivNachFach = [fa] { return fa != nullptr && (fa->IsIgnoriert() || HatElementMerkmal(fa, "Zz")); };
    if (kla != nullptr && !Gross(kla->m_strName).starts_with("FS") &&
        (kla->IsIgnoriert() || KlassenNamenArt(kla->m_strName) == 0)) {
        if (Gross(kla->m_strName) == "KUST") {
            kust = true;
            aktiv = aktivNachFach();
        } else {
            aktiv = true;
        }
    } else {
        aktiv = aktivNachFach();
    }

    std::string lvg = Gross(lvgCode);
    if (lvg == "0") return;
    if (lvg.empty()) {
        lvg = "  ";
    } else if (lvg.front() == 'L') {
        lvg.erase(0, 1);
        if (!lvg.empty() && lvg.back() == 'H') lvg.pop_back();
    }

    std::string erster = "4;";
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%05d", unt.m_nNummer % 100000);
    AppendFeld(erster, nummer, 5, 0);
    std::string jgKl;
    std::string schf;
    if (!kust) {
        jgKl = Gross(posten.m_strGruppe);
        if (aktiv) {
            const bool ord = name10 == "ORD" || code == "ORD";
            const bool stufe = !posten.m_strGruppe.empty() && std::isdigit(static_cast<unsigned char>(posten.m_strGruppe.front())) != 0;
            if (!(ord && stufe && (kla == nullptr || !kla->IsIgnoriert()))) jgKl.clear();
        }
        if (kla != nullptr && !jgKl.empty() && kla->m_pAbt != nullptr) schf = std::string(Utf8Anfang(kla->m_pAbt->m_strName, 4));
    }
    AppendFeld(erster, jgKl, 6, 0);
    AppendFeld(erster, schf, 0, 0);
    if (hatZusatz) kust = true;

    std::string gegKbz;
    std::string gegKi;
    if (!aktiv || kust) {
        gegKbz = code.empty() ? name10 : code;
        gegKi = code.empty() ? std::string() : name10;
        if (GleicheKbz(gegKi, gegKbz)) gegKi.clear();
    }
    AppendFeld(erster, gegKbz, 4, 0);
    AppendFeld(erster, gegKi, 6, 0);
    AppendFeld(erster, lvg, 2, 0);
    const CUntUpis* upis = unt.m_pUpis.get();
    AppendFeld(erster, upis != nullptr ? Zeichen(upis->m_cK) : " ", 0, 0);
    std::string ztaet;
    if (kust) {
        ztaet = Gross(zusatz);
    } else if (aktiv) {
        ztaet = code.empty() ? name10 : code;
    }
    AppendFeld(erster, ztaet, 4, 0);
    double stunden = 0;
    satz.GetFeldInt(CUntFeld::Wochenstunden, stunden);
    AppendFeld(erster, KommaZahl("%05.2f", stunden / kZwoelftel), 0, 0);
    const double wert = CUnt::WertFuerElement(&unt, le, nullptr, 0) * kHunderttausendstel;
    AppendFeld(erster, KommaZahl("%06.3f", wert), 0, 0);
    AppendFeld(erster, upis != nullptr ? Zeichen(upis->m_cF) : " ", 0, 0);
    AppendFeld(erster, upis != nullptr ? Zeichen(upis->m_cT) : " ", 0, 0);
    AppendFeld(erster, upis != nullptr ? Zeichen(upis->m_cA) : " ", 0, 0);
    AppendFeld(erster, "", 0, 0);
    AppendFeld(erster, upis != nullptr ? Zeichen(upis->m_cP) : " ", 0, 0);
    std::int32_t maennlich = 0;
    std::int32_t weiblich = 0;
    satz.GetFeldInt(CUntFeld::Maennlich, maennlich);
    satz.GetFeldInt(CUntFeld::Weiblich, weiblich);
    if ((maennlich > 0 || weiblich > 0) && posten.m_nKlassen == 1 && kla != nullptr && KlassenNamenArt(kla->m_strName) != 2) {
        // Counts above those a class does not give fall back to the class's.
        const bool mOhne = (kla->m_nKlaFlagsA & CKla::kMaennlichLeer) != 0;
        const bool wOhne = (kla->m_nKlaFlagsA & CKla::kWeiblichLeer) != 0;
        if ((mOhne && maennlich > kla->m_nMaennlich) || (wOhne && weiblich > kla->m_nWeiblich)) {
            maennlich = kla->m_nMaennlich;
            weiblich = kla->m_nWeiblich;
        }
    }
    if (maennlich == 0 && weiblich == 0) {
        AppendFeld(erster, "", 0, 0);
        AppendFeld(erster, "", 0, 0);
    } else {
        char anzahl[16];
        std::snprintf(anzahl, sizeof anzahl, "%02d", maennlich);
        AppendFeld(erster, anzahl, 0, 0);
        std::snprintf(anzahl, sizeof anzahl, "%02d", weiblich);
        AppendFeld(erster, anzahl, 0, 0);
    }
    AppendFeld(erster, "", 0, 0);

    std::string rest;
    AppendFeld(rest, OhneSemikolon(satz.GetFeld(CUntFeld::Text)), 30, 0);
    AppendFeld(rest, upis != nullptr ? OhneSemikolon(Utf8Anfang(upis->m_strErlass, 24)) : std::string(), 0, 0);
    AppendFeld(rest, " ", 0, 0);
    AppendFeld(rest, "", 0, 0);
    AppendFeld(rest, "", 0, 0);
    AppendFeld(rest, "", 0, 0);
    unt.CalcWertFaktor();
    const std::string_view zeilenCode = WertCodeZeichen(linie.m_szWert);
    const std::string_view untCode = WertCodeZeichen(unt.m_szWert);
    const bool ohneFaktor = Getrimmt(zeilenCode).empty() && Getrimmt(untCode).empty();
    std::string vzF;
    std::string faktor;
    if (!ohneFaktor) {
        double zahl = 0;
        if (linie.IsWertFix() || unt.IsWertFix()) {
            vzF = " ";
            zahl = wert;
        } else {
            vzF = "*";
            zahl = ParseWertCode(untCode, 9, kWertCodeTausendstel) * kHunderttausendstel *
                   ParseWertCode(zeilenCode, 9, kWertCodeTausendstel) * kHunderttausendstel;
        }
        faktor = KommaZahl("%06.3f", std::abs(zahl));
    }
    AppendFeld(rest, vzF, 0, 0);
    AppendFeld(rest, faktor, 0, 0);

    const int beginn = AktuellesSchuljahr().GetBeginn().GetTag();
    const int letzter = AktuellesSchuljahr().GetEnde().GetTag() - beginn;
    const bool hatEnde = (unt.m_nLeer & CUnt::kLeerBis) == 0 && !unt.m_BisDatum.IsEmpty();
    std::vector<std::string>& ziel = m_bLogSchalter ? m_aLogZeilen : m_aZuweisungen;
    for (auto [von, bis] : LfvTagesLaeufe(satz.GetFeld(CUntFeld::Gueltigkeit))) {
        if (hatEnde) bis = std::min(bis, unt.m_BisDatum.GetTag() - beginn);
        if (!kust && !aktiv) {
            von = std::max(von, posten.m_nVon);
            bis = std::min(bis, posten.m_nBis);
        }
        von = std::max(von, lehrerVon);
        bis = std::min(bis, lehrerBis);
        if (von > bis) continue;
        std::string zeile = erster;
        if (von == 0 && bis == letzter) {
            zeile += ";;";
        } else {
            AppendFeld(zeile, TagText(beginn + von), 0, 0);
            AppendFeld(zeile, TagText(beginn + bis), 0, 0);
        }
        ziel.push_back(zeile + rest);
    }
}
