#include "interfaces/other/geptabellen.h"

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
std::string GepElstty(const CImExSatz& satz) { return satz.GetFeld(16) == "K" ? "D" : "G"; }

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

void CGepInd::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "NUMIND", 10, 0);
    AddFeld('C', "AINOMU", 20, 0);
    AddFeld('C', "AIPREN", 15, 0);
    AddFeld('C', "AINOMN", 20, 0);
    AddFeld('D', "AINADD", 8, 0);
    AddFeld('C', "AICIVI", 2, 0);
    AddFeld('C', "AISEXE", 1, 0);
}

int CGepInd::DoFelder(int richtung)
{
    Text(richtung, "NUMIND", m_strNumind);
    Text(richtung, "AINOMU", m_strAinomu);
    Text(richtung, "AIPREN", m_strAipren);
    Text(richtung, "AINOMN", m_strAinomn);
    DateFeldByName(richtung, "AINADD", m_Ainadd);
    Text(richtung, "AICIVI", m_strAicivi);
    Text(richtung, "AISEXE", m_strAisexe);
    return 0;
}

int CGepInd::ToRecord(CImExSatz& satz)
{
    // Matched by the import key; a new teacher gets a short name of its own.
    satz.SetZeile(1, m_strNumind, CImExSatz::kFeldErsetzen);
    satz.SetFeld(5, m_strAinomu);
    satz.SetFeld(20, m_strAipren);
    satz.SetFeld(21, m_strAicivi);
    satz.SetFeld(25, m_strNumind);
    satz.SetFeld(3, m_strNumind);
    satz.SetFeld(0, MakeLehrerKurzname(m_strAinomu, m_strAipren));
    return 0;
}

// ---- Rooms ----

void CGepSal::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "SALCOD", 5, 0);
    AddFeld('C', "SALGRO", 5, 0);
    AddFeld('C', "SALLOC", 2, 0);
    AddFeld('N', "SALCAP", 3, 0);
    AddFeld('C', "SALCOM", 20, 0);
}

int CGepSal::DoFelder(int richtung)
{
    Text(richtung, "SALCOD", m_strSalcod);
    Text(richtung, "SALGRO", m_strSalgro);
    Text(richtung, "SALLOC", m_strSalloc);
    Real(richtung, "SALCAP", m_dSalcap);
    Text(richtung, "SALCOM", m_strSalcom);
    return 0;
}

int CGepSal::FromRecord(CImExSatz& satz)
{
    m_strSalcod = satz.GetFeld(0);
    m_strSalgro.clear();
    m_strSalloc = satz.GetFeld(5);
    m_dSalcap = GepZahlVon(satz.GetFeld(20));
    m_strSalcom = satz.GetFeld(7);
    return 0;
}

int CGepSal::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strSalcod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(5, m_strSalloc);
    satz.SetFeldInt(20, static_cast<int>(m_dSalcap));
    satz.SetFeld(7, m_strSalcom);
    satz.SetFeld(0, m_strSalcod);
    return 0;
}

// ---- Subjects ----

int CGepTmt::DoFelder(int richtung)
{
    Text(richtung, "MATIMN", m_strMatimn);
    Text(richtung, "MATILC", m_strMatilc);
    Text(richtung, "MATILL", m_strMatill);
    return 0;
}

int CGepTmt::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strMatimn, CImExSatz::kFeldErsetzen);
    satz.SetFeld(0, m_strMatimn);
    satz.SetFeld(5, m_strMatilc);
    satz.SetFeld(7, m_strMatill);
    return 0;
}

// ---- Classes ----

int CGepDiv::DoFelder(int richtung)
{
    Text(richtung, "DIVCOD", m_strDivcod);
    Text(richtung, "DIVLIB", m_strDivlib);
    Real(richtung, "DIVEFPR", m_dDivefpr);
    Real(richtung, "DIVEFCO", m_dDivefco);
    Real(richtung, "DIVEFDC", m_dDivefdc);
    return 0;
}

int CGepDiv::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strDivcod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(10, "{D}");
    if (!m_strDivlib.empty()) satz.SetFeld(5, m_strDivlib);
    if (static_cast<int>(m_dDivefdc) != 0) satz.SetFeldInt(23, static_cast<int>(m_dDivefdc));
    return 0;
}

// ---- Lesson groups ----

void CGepAlt::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "ALTCOD", 3, 0);
    AddFeld('C', "ALTLIC", 10, 0);
    AddFeld('C', "ALTLIL", 40, 0);
    AddFeld('N', "ALTNUM", 2, 0);
}

int CGepAlt::DoFelder(int richtung)
{
    Text(richtung, "ALTCOD", m_strAltcod);
    Text(richtung, "ALTLIC", m_strAltlic);
    Text(richtung, "ALTLIL", m_strAltlil);
    Real(richtung, "ALTNUM", m_dAltnum);
    return 0;
}

int CGepAlt::FromRecord(CImExSatz& satz)
{
    const std::string gep = satz.GetFeld(10);
    if (gep.empty()) {
        Ablehnen(kGepUnterrichtsGruppe, satz.GetFeld(0));
        return 1;
    }
    m_strAltcod = satz.GetFeld(0);
    m_strAltlil = satz.GetFeld(4);
    m_dAltnum = GepZahlVon(GetKlammerGruppe(gep, 1));
    m_strAltlic = GetKlammerGruppe(gep, 2);
    return 0;
}

int CGepAlt::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strAltcod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(0, m_strAltcod);
    // The group's long name; its GEP text replaces the foreign data, so a
    // second import brings the GEP's current values.
    satz.SetFeld(4, m_strAltlil);
    satz.SetFeld(10, "{" + GepZahlText("%2.0f", m_dAltnum) + "}{" + m_strAltlic + "}");
    return 0;
}

// ---- Class groups ----

void CGepGro::DefineFelderBE(bool belgisch)
{
    CDbfTabelle::DefineFelder();
    if (belgisch) {
        AddFeld('C', "GROCOD", 13, 0);
        AddFeld('N', "GROEFF", 2, 0);
        AddFeld('C', "GROANFF", 4, 0);
        return;
    }
    AddFeld('C', "GROCOD", 8, 0);
    AddFeld('C', "GROLIB", 20, 0);
    AddFeld('N', "GROEFPR", 2, 0);
    AddFeld('N', "GROEFCO", 2, 0);
    AddFeld('N', "GROEFDC", 2, 0);
    AddFeld('C', "GROLED", 1, 0);
}

int CGepGro::DoFelder(int richtung)
{
    Text(richtung, "GROCOD", m_strGrocod);
    Text(richtung, "GROLIB", m_strGrolib);
    Real(richtung, "GROEFPR", m_dGroefpr);
    Real(richtung, "GROEFCO", m_dGroefco);
    Real(richtung, "GROEFDC", m_dGroefdc);
    Text(richtung, "GROLED", m_strGroled);
    return 0;
}

int CGepGro::FromRecord(CImExSatz& satz)
{
    m_strGrocod = satz.GetFeld(0);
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

void CGepGpd::DefineFelderBE(bool belgisch)
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "GROCOD", belgisch ? 13 : 8, 0);
    AddFeld('C', "DIVCOD", 5, 0);
    if (belgisch) {
        AddFeld('N', "DIVEFF", 2, 0);
        return;
    }
    AddFeld('N', "GPDEFPR", 2, 0);
    AddFeld('N', "GPDEFCO", 2, 0);
    AddFeld('N', "GPDEFDC", 2, 0);
}

int CGepGpd::DoFelder(int richtung)
{
    Text(richtung, "GROCOD", m_strGrocod);
    Text(richtung, "DIVCOD", m_strDivcod);
    Real(richtung, "GPDEFPR", m_dGpdefpr);
    Real(richtung, "GPDEFCO", m_dGpdefco);
    Real(richtung, "GPDEFDC", m_dGpdefdc);
    return 0;
}

int CGepGpd::FromRecord(CImExSatz& satz)
{
    m_dGpdefpr = m_dGpdefco = m_dGpdefdc = 0;
    const std::string gruppe = satz.GetFeld(0);
    const std::string liste = satz.GetFeld(3);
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
    CDbfTabelle::DefineFelder();
    AddFeld('C', "MENNUM", 5, 0);
    AddFeld('C', "MATIMN", 5, 0);
    if (!belgisch) AddFeld('C', "PRGELE", 1, 0);
    AddFeld('C', "MOCOCO", 2, 0);
    AddFeld('C', "ELSTCO", belgisch ? 13 : 8, 0);
    AddFeld('C', "ELSTTY", 1, 0);
    AddFeld('N', "MENHEN", 5, 2);
    AddFeld('N', "MENHAG", 5, 2);
    AddFeld('N', "MENHPO", 5, 2);
    AddFeld('C', "NUMIND", 10, 0);
}

int CMenTabelle::DoFelder(int richtung)
{
    Text(richtung, "MENNUM", m_strMennum);
    Text(richtung, "MATIMN", m_strMatimn);
    Text(richtung, "PRGELE", m_strPrgele);
    Text(richtung, "MOCOCO", m_strMococo);
    Text(richtung, "ELSTCO", m_strElstco);
    Text(richtung, "ELSTTY", m_strElstty);
    Real(richtung, "MENHEN", m_dMenhen);
    Real(richtung, "MENHAG", m_dMenhag);
    Real(richtung, "MENHPO", m_dMenhpo);
    Text(richtung, "NUMIND", m_strNumind);
    return 0;
}

int CGepMen::FromRecord(CImExSatz& satz)
{
    const std::string text = satz.GetFeld(15);
    if (text.empty() && !m_bBelgisch) {
        Ablehnen(kGepUnterrichtNr, satz.GetFeld(0));
        return 1;
    }
    m_strMennum = GepMennum(satz);
    m_strPrgele = GetKlammerGruppe(text, 1);
    if (m_strPrgele.empty()) m_strPrgele = " ";
    m_strMococo = GetKlammerGruppe(text, 2);
    if (m_strMococo.empty()) m_strMococo = "  ";
    m_dMenhen = GepZahlVon(satz.GetFeld(5)) / kGepZwoelftel;
    const std::string menhag = GetKlammerGruppe(text, 4);
    m_dMenhag = menhag.empty() ? m_dMenhen : GepZahlVon(menhag);
    m_dMenhpo = GepZahlVon(GetKlammerGruppe(text, 5));
    m_strMatimn = satz.GetFeld(10);
    m_strElstco = satz.GetFeld(8);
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
    satz.SetFeld(0, m_strMennum);
    satz.SetFeld(3, m_strMennum);
    satz.SetFeld(10, m_strMatimn);
    satz.SetFeld(15, "{" + m_strPrgele + "}{" + m_strMococo + "}{" + m_strElstty + "}{" + GepZahlText("%f", m_dMenhag) +
                         "}{" + GepZahlText("%f", m_dMenhpo) + "}{" + m_strMennum + "}");
    satz.SetFeld(8, m_strElstco);
    satz.SetFeldInt(5, static_cast<int>(m_dMenhen));
    satz.SetFeld(9, m_strNumind);
    return 0;
}

// ---- Scheduled lessons ----

void CGepCou::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "MENNUM", 5, 0);
    AddFeld('C', "COUJOU", 1, 0);
    AddFeld('C', "COUSEQ", 2, 0);
    AddFeld('C', "ALTCOD", 3, 0);
    AddFeld('N', "ALTNUM", 2, 0);
    AddFeld('C', "SALCOD", 5, 0);
}

int CGepCou::DoFelder(int richtung)
{
    Text(richtung, "MENNUM", m_strMennum);
    Text(richtung, "COUJOU", m_strCoujou);
    Text(richtung, "COUSEQ", m_strCouseq);
    Text(richtung, "ALTCOD", m_strAltcod);
    Real(richtung, "ALTNUM", m_dAltnum);
    Text(richtung, "SALCOD", m_strSalcod);
    return 0;
}

int CGepCou::FromRecord(CImExSatz& satz)
{
    if (satz.GetFeld(15).empty()) {
        Ablehnen(kGepUnterrichtNr, satz.GetFeld(0));
        return 1;
    }
    m_strCoujou = satz.GetFeld(22);
    m_strCouseq = std::to_string(GepZahlVon(satz.GetFeld(23)) / kGepSequenz);
    m_strAltcod = GepGruppeDesUnterrichts(satz);
    if (m_strAltcod.empty()) m_strAltcod = "H";
    // The same lesson number as in the lesson table.
    m_strMennum = GepMennum(satz);
    m_dAltnum = GepZahlVon(GetKlammerGruppe(GepGruppenText(m_strAltcod), 1));
    m_strSalcod = satz.GetFeld(21);
    return 0;
}

void CCouBelgisch::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    AddFeld('C', "COUJOU", 1, 0);
    AddFeld('C', "COUSEQ", 3, 0);
    AddFeld('C', "COUNBSQ", 2, 0);
    AddFeld('C', "MATIMN", 5, 0);
    AddFeld('C', "MOCOCO", 2, 0);
    AddFeld('C', "ELSTCO", 14, 0);
    AddFeld('C', "ELSTTY", 1, 0);
    AddFeld('C', "NUMIND", 10, 0);
    AddFeld('C', "SALCOD", 5, 0);
}

int CCouBelgisch::DoFelder(int richtung)
{
    Text(richtung, "COUJOU", m_strCoujou);
    Text(richtung, "COUSEQ", m_strCouseq);
    Text(richtung, "COUNBSQ", m_strCounbsq);
    Text(richtung, "MATIMN", m_strMatimn);
    Text(richtung, "MOCOCO", m_strMococo);
    Text(richtung, "ELSTCO", m_strElstco);
    Text(richtung, "ELSTTY", m_strElstty);
    Text(richtung, "NUMIND", m_strNumind);
    Text(richtung, "SALCOD", m_strSalcod);
    return 0;
}

int CGepCouBE::FromRecord(CImExSatz& satz)
{
    m_strCoujou = satz.GetFeld(22);
    m_strCouseq = std::to_string(GepZahlVon(satz.GetFeld(23)) / kGepSequenz);
    m_strCounbsq = "1";
    m_strMatimn = satz.GetFeld(10);
    m_strMococo = GetKlammerGruppe(satz.GetFeld(15), 2);
    m_strElstco = satz.GetFeld(8);
    m_strElstty = GepElstty(satz);
    const CLe* le = GepLehrerDerZeile(satz);
    m_strNumind = GepPersonalNr(le);
    if (m_strNumind.empty()) m_strNumind = GepKurzname(le);
    m_strSalcod = satz.GetFeld(21);
    return 0;
}
