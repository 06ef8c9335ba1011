#include "interfaces/other/geptabellen.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/textrand.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexgep.h"

namespace {

constexpr int kGepKeineDaten = -3000301;  // " enthält keine gültigen GEP-Daten."
constexpr int kGepExportNichtMoeglich = -3000401;
constexpr int kGepUnterrichtsGruppe = -3000101;
constexpr int kGepUnterrichtNr = -3000201;
constexpr int kGepZwoelftel = 12;
constexpr int kGepSequenz = 6;  // half a period in twelfths

std::string GepZahlText(const char* format, double wert)
{
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

int GepZahlVon(const std::string& text) { return std::atoi(text.c_str()); }

// "D" for a line of one class, "G" for a class group.
std::string GepElstty(const CImExSatz& satz) { return satz.GetFeld(CUntFeld::KlassenArt) == "K" ? "D" : "G"; }

// The fields of each table, declared once: what a table written declares
// and what a table read fills. The read-only tables declare no layout.

constexpr auto kIndFelder = std::to_array<CGepFeld<CGepInd>>({
    {'C', "NUMIND", 10, 0, &CGepInd::m_strNumind},
    {'C', "AINOMU", 20, 0, &CGepInd::m_strAinomu},
    {'C', "AIPREN", 15, 0, &CGepInd::m_strAipren},
    {'C', "AINOMN", 20, 0, &CGepInd::m_strAinomn},
    {'D', "AINADD", 8, 0, &CGepInd::m_Ainadd},
    {'C', "AICIVI", 2, 0, &CGepInd::m_strAicivi},
    {'C', "AISEXE", 1, 0, &CGepInd::m_strAisexe},
});

constexpr auto kSalFelder = std::to_array<CGepFeld<CGepSal>>({
    {'C', "SALCOD", 5, 0, &CGepSal::m_strSalcod},
    {'C', "SALGRO", 5, 0, &CGepSal::m_strSalgro},
    {'C', "SALLOC", 2, 0, &CGepSal::m_strSalloc},
    {'N', "SALCAP", 3, 0, &CGepSal::m_dSalcap},
    {'C', "SALCOM", 20, 0, &CGepSal::m_strSalcom},
});

constexpr auto kTmtFelder = std::to_array<CGepFeld<CGepTmt>>({
    {'C', "MATIMN", 0, 0, &CGepTmt::m_strMatimn},
    {'C', "MATILC", 0, 0, &CGepTmt::m_strMatilc},
    {'C', "MATILL", 0, 0, &CGepTmt::m_strMatill},
});

constexpr auto kDivFelder = std::to_array<CGepFeld<CGepDiv>>({
    {'C', "DIVCOD", 0, 0, &CGepDiv::m_strDivcod},
    {'C', "DIVLIB", 0, 0, &CGepDiv::m_strDivlib},
    {'N', "DIVEFPR", 0, 0, &CGepDiv::m_dDivefpr},
    {'N', "DIVEFCO", 0, 0, &CGepDiv::m_dDivefco},
    {'N', "DIVEFDC", 0, 0, &CGepDiv::m_dDivefdc},
});

constexpr auto kAltFelder = std::to_array<CGepFeld<CGepAlt>>({
    {'C', "ALTCOD", 3, 0, &CGepAlt::m_strAltcod},
    {'C', "ALTLIC", 10, 0, &CGepAlt::m_strAltlic},
    {'C', "ALTLIL", 40, 0, &CGepAlt::m_strAltlil},
    {'N', "ALTNUM", 2, 0, &CGepAlt::m_dAltnum},
});

// GEP: code, label, the three counts and the flag; Belgian: a longer code,
// the count and the first element's text, written empty.
constexpr auto kGroFelder = std::to_array<CGepFeld<CGepGro>>({
    {'C', "GROCOD", 8, 0, &CGepGro::m_strGrocod, 13},
    {'N', "GROEFF", 0, 0, {}, 2},
    {'C', "GROANFF", 0, 0, {}, 4},
    {'C', "GROLIB", 20, 0, &CGepGro::m_strGrolib, 0},
    {'N', "GROEFPR", 2, 0, &CGepGro::m_dGroefpr, 0},
    {'N', "GROEFCO", 2, 0, &CGepGro::m_dGroefco, 0},
    {'N', "GROEFDC", 2, 0, &CGepGro::m_dGroefdc, 0},
    {'C', "GROLED", 1, 0, &CGepGro::m_strGroled, 0},
});

constexpr auto kGpdFelder = std::to_array<CGepFeld<CGepGpd>>({
    {'C', "GROCOD", 8, 0, &CGepGpd::m_strGrocod, 13},
    {'C', "DIVCOD", 5, 0, &CGepGpd::m_strDivcod},
    {'N', "DIVEFF", 0, 0, {}, 2},
    {'N', "GPDEFPR", 2, 0, &CGepGpd::m_dGpdefpr, 0},
    {'N', "GPDEFCO", 2, 0, &CGepGpd::m_dGpdefco, 0},
    {'N', "GPDEFDC", 2, 0, &CGepGpd::m_dGpdefdc, 0},
});

constexpr auto kMenFelder = std::to_array<CGepFeld<CMenTabelle>>({
    {'C', "MENNUM", 5, 0, &CMenTabelle::m_strMennum},
    {'C', "MATIMN", 5, 0, &CMenTabelle::m_strMatimn},
    {'C', "PRGELE", 1, 0, &CMenTabelle::m_strPrgele, 0},
    {'C', "MOCOCO", 2, 0, &CMenTabelle::m_strMococo},
    {'C', "ELSTCO", 8, 0, &CMenTabelle::m_strElstco, 13},
    {'C', "ELSTTY", 1, 0, &CMenTabelle::m_strElstty},
    {'N', "MENHEN", 5, 2, &CMenTabelle::m_dMenhen},
    {'N', "MENHAG", 5, 2, &CMenTabelle::m_dMenhag},
    {'N', "MENHPO", 5, 2, &CMenTabelle::m_dMenhpo},
    {'C', "NUMIND", 10, 0, &CMenTabelle::m_strNumind},
});

constexpr auto kCouFelder = std::to_array<CGepFeld<CGepCou>>({
    {'C', "MENNUM", 5, 0, &CGepCou::m_strMennum},
    {'C', "COUJOU", 1, 0, &CGepCou::m_strCoujou},
    {'C', "COUSEQ", 2, 0, &CGepCou::m_strCouseq},
    {'C', "ALTCOD", 3, 0, &CGepCou::m_strAltcod},
    {'N', "ALTNUM", 2, 0, &CGepCou::m_dAltnum},
    {'C', "SALCOD", 5, 0, &CGepCou::m_strSalcod},
});

constexpr auto kCouBelgischFelder = std::to_array<CGepFeld<CCouBelgisch>>({
    {'C', "COUJOU", 1, 0, &CCouBelgisch::m_strCoujou},
    {'C', "COUSEQ", 3, 0, &CCouBelgisch::m_strCouseq},
    {'C', "COUNBSQ", 2, 0, &CCouBelgisch::m_strCounbsq},
    {'C', "MATIMN", 5, 0, &CCouBelgisch::m_strMatimn},
    {'C', "MOCOCO", 2, 0, &CCouBelgisch::m_strMococo},
    {'C', "ELSTCO", 14, 0, &CCouBelgisch::m_strElstco},
    {'C', "ELSTTY", 1, 0, &CCouBelgisch::m_strElstty},
    {'C', "NUMIND", 10, 0, &CCouBelgisch::m_strNumind},
    {'C', "SALCOD", 5, 0, &CCouBelgisch::m_strSalcod},
});

}  // namespace

std::string GetKlammerGruppe(std::string_view text, int n)
{
    if (n < 1) return {};
    std::string_view gruppe;
    for (int i = 0; i < n; ++i) {
        const std::size_t ende = text.find('}');
        if (ende == std::string_view::npos) {
            gruppe = {};
            continue;
        }
        gruppe = text.substr(0, ende + 1);
        text.remove_prefix(ende + 1);
    }
    if (gruppe.size() < 2) return {};
    return MakeUpperNational(gruppe.substr(1, gruppe.size() - 2));
}

void CGepTabelle::Ablehnen(int textNr, std::string_view name)
{
    m_aMeldungen.push_back(MeldungText(textNr) + " " + std::string(name) + MeldungText(kGepKeineDaten) + "\n" +
                           MeldungText(kGepExportNichtMoeglich));
}

// ---- Teachers ----

void CGepInd::DefineFelder() { FelderAnlegen<CGepInd>(kIndFelder); }

int CGepInd::DoFelder(int richtung)
{
    FelderTauschen(richtung, kIndFelder, *this);
    return 0;
}

int CGepInd::ToRecord(CImExSatz& satz)
{
    // Matched by the import key; a new teacher gets a short name of its own.
    satz.SetZeile(1, m_strNumind, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Langname, m_strAinomu);
    satz.SetFeld(CLeFeld::Vorname, m_strAipren);
    satz.SetFeld(CLeFeld::Titel, m_strAicivi);
    satz.SetFeld(CLeFeld::PersonalNr, m_strNumind);
    satz.SetFeld(CLeFeld::Alias, m_strNumind);
    satz.SetFeld(CElFeld::Name, MakeLehrerKurzname(m_strAinomu, m_strAipren));
    return 0;
}

// ---- Rooms ----

void CGepSal::DefineFelder() { FelderAnlegen<CGepSal>(kSalFelder); }

int CGepSal::DoFelder(int richtung)
{
    FelderTauschen(richtung, kSalFelder, *this);
    return 0;
}

int CGepSal::FromRecord(CImExSatz& satz)
{
    m_strSalcod = satz.GetFeld(CElFeld::Name);
    m_strSalgro.clear();
    m_strSalloc = satz.GetFeld(CElFeld::Langname);
    m_dSalcap = GepZahlVon(satz.GetFeld(CRaumFeld::Kapazitaet));
    m_strSalcom = satz.GetFeld(CElFeld::Text);
    return 0;
}

int CGepSal::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strSalcod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Langname, m_strSalloc);
    satz.SetFeldInt(CRaumFeld::Kapazitaet, static_cast<int>(m_dSalcap));
    satz.SetFeld(CElFeld::Text, m_strSalcom);
    satz.SetFeld(CElFeld::Name, m_strSalcod);
    return 0;
}

// ---- Subjects ----

int CGepTmt::DoFelder(int richtung)
{
    FelderTauschen(richtung, kTmtFelder, *this);
    return 0;
}

int CGepTmt::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strMatimn, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, m_strMatimn);
    satz.SetFeld(CElFeld::Langname, m_strMatilc);
    satz.SetFeld(CElFeld::Text, m_strMatill);
    return 0;
}

// ---- Classes ----

int CGepDiv::DoFelder(int richtung)
{
    FelderTauschen(richtung, kDivFelder, *this);
    return 0;
}

int CGepDiv::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strDivcod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Fremddaten, "{D}");
    if (!m_strDivlib.empty()) satz.SetFeld(CElFeld::Langname, m_strDivlib);
    if (static_cast<int>(m_dDivefdc) != 0) satz.SetFeldInt(CKlaFeld::Weiblich, static_cast<int>(m_dDivefdc));
    return 0;
}

// ---- Lesson groups ----

void CGepAlt::DefineFelder() { FelderAnlegen<CGepAlt>(kAltFelder); }

int CGepAlt::DoFelder(int richtung)
{
    FelderTauschen(richtung, kAltFelder, *this);
    return 0;
}

int CGepAlt::FromRecord(CImExSatz& satz)
{
    const std::string gep = satz.GetFeld(CElFeld::Fremddaten);
    if (gep.empty()) {
        Ablehnen(kGepUnterrichtsGruppe, satz.GetFeld(CFerienFeld::Name));
        return 1;
    }
    m_strAltcod = satz.GetFeld(CFerienFeld::Name);
    m_strAltlil = satz.GetFeld(CFerienFeld::Langname);
    m_dAltnum = GepZahlVon(GetKlammerGruppe(gep, 1));
    m_strAltlic = GetKlammerGruppe(gep, 2);
    return 0;
}

int CGepAlt::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strAltcod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CFerienFeld::Name, m_strAltcod);
    // The group's long name; its GEP text replaces the foreign data, so a
    // second import brings the GEP's current values.
    satz.SetFeld(CFerienFeld::Langname, m_strAltlil);
    satz.SetFeld(CElFeld::Fremddaten, "{" + GepZahlText("%2.0f", m_dAltnum) + "}{" + m_strAltlic + "}");
    return 0;
}

// ---- Class groups ----

void CGepGro::DefineFelderBE(bool belgisch) { FelderAnlegen<CGepGro>(kGroFelder, belgisch); }

int CGepGro::DoFelder(int richtung)
{
    FelderTauschen(richtung, kGroFelder, *this);
    return 0;
}

int CGepGro::FromRecord(CImExSatz& satz)
{
    m_strGrocod = satz.GetFeld(CAliasFeld::Name);
    m_strGrolib.clear();
    m_strGroled.clear();
    m_dGroefpr = m_dGroefco = m_dGroefdc = 0;
    return 0;
}

int CGepGro::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strGrocod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(0, m_strGrocod);
    return 0;
}

// ---- Class-group members ----

void CGepGpd::DefineFelderBE(bool belgisch) { FelderAnlegen<CGepGpd>(kGpdFelder, belgisch); }

int CGepGpd::DoFelder(int richtung)
{
    FelderTauschen(richtung, kGpdFelder, *this);
    return 0;
}

int CGepGpd::FromRecord(CImExSatz& satz)
{
    m_dGpdefpr = m_dGpdefco = m_dGpdefdc = 0;
    const std::string gruppe = satz.GetFeld(CAliasFeld::Name);
    const std::string liste = satz.GetFeld(CAliasFeld::Elemente);
    std::string_view namen = liste;
    while (!namen.empty()) {
        const std::size_t komma = namen.find(',');
        m_strGrocod = gruppe;
        m_strDivcod = std::string(Getrimmt(namen.substr(0, komma)));
        AppendRecord();
        namen = komma == std::string_view::npos ? std::string_view() : namen.substr(komma + 1);
    }
    return 1;
}

int CGepGpd::ToRecord(CImExSatz& satz)
{
    satz.SetFeld(0, m_strGrocod);
    satz.SetFeld(10, m_strDivcod);
    return 0;
}

// ---- Lessons ----

void CMenTabelle::DefineFelderBE(bool belgisch)
{
    m_bBelgisch = belgisch;
    FelderAnlegen<CMenTabelle>(kMenFelder, belgisch);
}

int CMenTabelle::DoFelder(int richtung)
{
    FelderTauschen(richtung, kMenFelder, *this);
    return 0;
}

int CGepMen::FromRecord(CImExSatz& satz)
{
    const std::string text = satz.GetFeld(CUntFeld::Fremddaten);
    if (text.empty() && !m_bBelgisch) {
        Ablehnen(kGepUnterrichtNr, satz.GetFeld(CUntFeld::Nummer));
        return 1;
    }
    m_strMennum = GepMennum(satz);
    m_strPrgele = GetKlammerGruppe(text, 1);
    if (m_strPrgele.empty()) m_strPrgele = " ";
    m_strMococo = GetKlammerGruppe(text, 2);
    if (m_strMococo.empty()) m_strMococo = "  ";
    m_dMenhen = GepZahlVon(satz.GetFeld(CUntFeld::Wochenstunden)) / kGepZwoelftel;
    const std::string menhag = GetKlammerGruppe(text, 4);
    m_dMenhag = menhag.empty() ? m_dMenhen : GepZahlVon(menhag);
    m_dMenhpo = GepZahlVon(GetKlammerGruppe(text, 5));
    m_strMatimn = satz.GetFeld(CUntFeld::Fach);
    m_strElstco = satz.GetFeld(CUntFeld::Klasse);
    m_strElstty = GepElstty(satz);
    const CLe* le = GepLehrerDerZeile(satz);
    m_strNumind = GepPersonalNr(le);
    return 0;
}

int CGepMen::ToRecord(CImExSatz& satz)
{
    // The teacher of field 9 is found by its import key.
    satz.SetSuchModus(kImExLehrer, 1);
    // Matched by the GEP number the lesson keeps as its key, so a second
    // import updates the lesson and never one the school numbered alike.
    satz.SetZeile(1, m_strMennum, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CUntFeld::Nummer, m_strMennum);
    satz.SetFeld(CUntFeld::Alias, m_strMennum);
    satz.SetFeld(CUntFeld::Fach, m_strMatimn);
    satz.SetFeld(CUntFeld::Fremddaten, "{" + m_strPrgele + "}{" + m_strMococo + "}{" + m_strElstty + "}{" +
                                           GepZahlText("%f", m_dMenhag) + "}{" + GepZahlText("%f", m_dMenhpo) + "}{" +
                                           m_strMennum + "}");
    satz.SetFeld(CUntFeld::Klasse, m_strElstco);
    satz.SetFeldInt(CUntFeld::Wochenstunden, static_cast<int>(m_dMenhen));
    satz.SetFeld(CUntFeld::Lehrer, m_strNumind);
    return 0;
}

// ---- Scheduled lessons ----

void CGepCou::DefineFelder() { FelderAnlegen<CGepCou>(kCouFelder); }

int CGepCou::DoFelder(int richtung)
{
    FelderTauschen(richtung, kCouFelder, *this);
    return 0;
}

int CGepCou::FromRecord(CImExSatz& satz)
{
    if (satz.GetFeld(CUntFeld::Fremddaten).empty()) {
        Ablehnen(kGepUnterrichtNr, satz.GetFeld(CUntFeld::Nummer));
        return 1;
    }
    m_strCoujou = satz.GetFeld(CUntStundeFeld::Tag);
    m_strCouseq = std::to_string(GepZahlVon(satz.GetFeld(CUntStundeFeld::Position)) / kGepSequenz);
    m_strAltcod = GepGruppeDesUnterrichts(satz);
    if (m_strAltcod.empty()) m_strAltcod = "H";
    // The same lesson number as in the lesson table.
    m_strMennum = GepMennum(satz);
    m_dAltnum = GepZahlVon(GetKlammerGruppe(GepGruppenText(m_strAltcod), 1));
    m_strSalcod = satz.GetFeld(CUntStundeFeld::Raum);
    return 0;
}

void CCouBelgisch::DefineFelder() { FelderAnlegen<CCouBelgisch>(kCouBelgischFelder); }

int CCouBelgisch::DoFelder(int richtung)
{
    FelderTauschen(richtung, kCouBelgischFelder, *this);
    return 0;
}

int CGepCouBE::FromRecord(CImExSatz& satz)
{
    m_strCoujou = satz.GetFeld(CUntStundeFeld::Tag);
    m_strCouseq = std::to_string(GepZahlVon(satz.GetFeld(CUntStundeFeld::Position)) / kGepSequenz);
    m_strCounbsq = "1";
    m_strMatimn = satz.GetFeld(CUntFeld::Fach);
    m_strMococo = GetKlammerGruppe(satz.GetFeld(CUntFeld::Fremddaten), 2);
    m_strElstco = satz.GetFeld(CUntFeld::Klasse);
    m_strElstty = GepElstty(satz);
    const CLe* le = GepLehrerDerZeile(satz);
    m_strNumind = GepPersonalNr(le);
    if (m_strNumind.empty()) m_strNumind = GepKurzname(le);
    m_strSalcod = satz.GetFeld(CUntStundeFeld::Raum);
    return 0;
}
