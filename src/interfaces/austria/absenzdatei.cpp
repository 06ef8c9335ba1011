#include "interfaces/austria/absenzdatei.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/austria/atberichte.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/le.h"
#include "substitution/absenz.h"
#include "substitution/lehrerabsenzen.h"

namespace {

constexpr int kAbsfVnrBreite = 10;

}  // namespace

CAbsenzDatei::CAbsenzDatei(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) {}

void CAbsenzDatei::WriteKopf()
{
    const std::tm uhr = ReportUhr(m_Uhr);
    std::string zeile = "ABSF    ;";
    AppendFeld(zeile, SchulNummerText(TheDaten().m_strSchulNummer), 0, 0);
    AppendFeld(zeile, SchuljahrText(), 0, 0);
    AppendFeld(zeile, UhrDatumText(uhr), 0, 0);
    AppendFeld(zeile, UhrZeitText(uhr), 0, 0);
    AppendFeld(zeile, "", 0, 0);
    AppendFeld(zeile, ErstellerText(), 0, 0);
    m_strZeile = zeile;
    WriteLine(m_strZeile);
}

int CAbsenzDatei::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExLehrer) return 0;
    auto* le = static_cast<CLe*>(satz.m_pAktuell);
    if (le == nullptr || le->m_strName.starts_with('?') || IstNullKennung(*le) || le->IstFremdlehrer()) return 1;

    WriteLine("SAL;VNR;WDVH;ABWHZ;");
    std::string zeile = "1;";
    const std::string vnr = satz.GetFeld(CLeFeld::PersonalNr);
    if (vnr.empty()) {
        AppendFeld(zeile, ErzeugeVnr(m_nVnrZaehler, TheDaten().m_strSchulNummer), kAbsfVnrBreite, 0);
        ++m_nVnrZaehler;
        AppendFeld(zeile, "0", 0, 0);
    } else {
        AppendFeld(zeile, vnr, kAbsfVnrBreite, 0);
        AppendFeld(zeile, vnr.size() > static_cast<std::size_t>(kAbsfVnrBreite) ? vnr.substr(kAbsfVnrBreite, 1) : "0", 0, 0);
    }
    std::vector<CAbsenz*> absenzen;
    const int anzahl = LehrerAbsenzenListe(*le, absenzen);
    char abwhz[16];
    std::snprintf(abwhz, sizeof abwhz, "%03d", anzahl);
    AppendFeld(zeile, abwhz, 0, 0);
    m_strZeile = zeile;
    WriteLine(m_strZeile);

    WriteLine("SAA;ABSGR;VON;BIS;SIG;");
    for (const CAbsenz* absenz : absenzen) {
        const int von = absenz->GetErsterGanzerTag();
        const int bis = absenz->GetLetzterGanzerTag();
        if (bis < von) continue;
        zeile = "2;";
        AppendFeld(zeile, absenz->GetATBezugsCode(), 0, 0);
        AppendFeld(zeile, TagText(von), 0, 0);
        AppendFeld(zeile, TagText(bis), 0, 0);
        AppendFeld(zeile, "", 0, 0);
        m_strZeile = zeile;
        WriteLine(m_strZeile);
    }
    return 0;
}
