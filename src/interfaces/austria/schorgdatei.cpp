#include "interfaces/austria/schorgdatei.h"

#include <cstdio>
#include <string>
#include <utility>

#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "interfaces/austria/atberichte.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"

namespace {

constexpr const char* kSchorgSpaltenKopf = "JG_KL;SCHF;ANZSM;ANZSW;KLBEG;KLENDE;NGANZJ;KNAM;ED;EZ;TA;BA;SCHUSTU;RAUM;RES;";

// The name a class is reported under: its own alias name, else its short
// name, in upper case.
std::string SchorgSchluessel(CKla& kla)
{
    const std::string alias = ElementAliasName(&kla);
    return MakeUpperNational(alias.empty() ? kla.m_strName : alias);
}

// The short name of its department; one blank without one.
std::string SchorgAbteilung(const CKla& kla) { return kla.m_pAbt != nullptr ? kla.m_pAbt->m_strName : std::string(" "); }

int SchorgMaennlich(const CKla& kla) { return (kla.m_nKlaFlagsA & CKla::kMaennlichLeer) == 0 ? kla.m_nMaennlich : 0; }
int SchorgWeiblich(const CKla& kla) { return (kla.m_nKlaFlagsA & CKla::kWeiblichLeer) == 0 ? kla.m_nWeiblich : 0; }

// "%-2d", or two blanks for no students.
std::string SchorgAnzahl(int anzahl)
{
    if (anzahl < 1) return "  ";
    char text[16];
    std::snprintf(text, sizeof text, "%-2d", anzahl);
    return text;
}

}  // namespace

CSchorgDatei::CSchorgDatei(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) {}

std::tm CSchorgDatei::Uhr() const { return ReportUhr(m_Uhr); }

void CSchorgDatei::WriteKopf()
{
    std::string zeile = "SCHORG  ;";
    AppendFeld(zeile, SchulNummerText(TheDaten().m_strSchulNummer), 0, 0);
    AppendFeld(zeile, SchuljahrText(), 0, 0);
    char variante[16];
    std::snprintf(variante, sizeof variante, "%c;%02d", m_cVariante, m_nNummer % 100);
    // The field writer makes "P,03" of it.
    AppendFeld(zeile, variante, 0, 0);
    m_strZeile = zeile;
    WriteLine(m_strZeile);
}

void CSchorgDatei::WriteSpaltenKopf()
{
    m_strZeile = kSchorgSpaltenKopf;
    WriteLine(m_strZeile);
}

int CSchorgDatei::KlassenSammeln()
{
    m_aKlassen.clear();
    const CElListe* liste = TheDaten().GetListe('K');
    if (liste == nullptr) return 0;
    for (const auto& element : liste->Elemente()) {
        auto* kla = dynamic_cast<CKla*>(element.get());
        if (kla == nullptr || kla->IsGeloescht() || kla->IsIgnoriert() || KlassenNamenArt(kla->m_strName) != 1 ||
            IstAndereSchule(*kla)) {
            continue;
        }
        const std::string schluessel = SchorgSchluessel(*kla);
        const std::string abteilung = SchorgAbteilung(*kla);
        auto stelle = m_aKlassen.end();
        bool zusammen = false;
        for (auto it = m_aKlassen.begin(); it != m_aKlassen.end(); ++it) {
            const std::string andererSchluessel = SchorgSchluessel(*it->m_pKla);
            const std::string andereAbteilung = SchorgAbteilung(*it->m_pKla);
            if (andererSchluessel == schluessel && andereAbteilung == abteilung) {
                it->m_nMaennlich += SchorgMaennlich(*kla);
                it->m_nWeiblich += SchorgWeiblich(*kla);
                zusammen = true;
                break;
            }
            if (stelle == m_aKlassen.end() &&
                (andererSchluessel > schluessel || (andererSchluessel == schluessel && andereAbteilung > abteilung))) {
                stelle = it;
            }
        }
        if (!zusammen) m_aKlassen.insert(stelle, SKlasse{kla, 0, 0});
    }
    return static_cast<int>(m_aKlassen.size());
}

void CSchorgDatei::WriteKlassen()
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const std::string beginn = TagText(jahr.GetBeginn().GetTag());
    const std::string ende = TagText(jahr.GetEnde().GetTag());
    for (const SKlasse& eintrag : m_aKlassen) {
        CKla& kla = *eintrag.m_pKla;
        std::string zeile;
        AppendFeld(zeile, SchorgSchluessel(kla), 6, 0);
        AppendFeld(zeile, kla.m_pAbt != nullptr ? kla.m_pAbt->m_strName : std::string(), 4, 0);
        AppendFeld(zeile, SchorgAnzahl(SchorgMaennlich(kla) + eintrag.m_nMaennlich), 0, 0);
        AppendFeld(zeile, SchorgAnzahl(SchorgWeiblich(kla) + eintrag.m_nWeiblich), 0, 0);
        std::string von = KlasseHatVon(kla) ? TagText(kla.m_DatumVon.GetTag()) : beginn;
        std::string bis = KlasseHatBis(kla) ? TagText(kla.m_DatumBis.GetTag()) : ende;
        const bool ganzesJahr = von == beginn && bis == ende;
        if (ganzesJahr) {
            von.clear();
            bis.clear();
        }
        AppendFeld(zeile, von, 8, 0);
        AppendFeld(zeile, bis, 8, 0);
        AppendFeld(zeile, ganzesJahr ? " " : "J", 0, 0);
        AppendFeld(zeile, MakeUpperNational(kla.m_strName), 10, 0);
        const std::tm uhr = Uhr();
        AppendFeld(zeile, UhrDatumText(uhr), 0, 0);
        AppendFeld(zeile, UhrZeitText(uhr), 0, 0);
        AppendFeld(zeile, "", 4, 0);
        AppendFeld(zeile, ErstellerText(), 4, 0);
        const bool mitJahrgang = (kla.m_nKlaFlagsB & CKla::kJahrgangLeer) == 0;
        AppendFeld(zeile, mitJahrgang ? std::to_string(kla.m_nJahrgang) : std::string(), 2, 0);
        AppendFeld(zeile, "", 5, 0);
        AppendFeld(zeile, "", 15, 0);
        m_strZeile = zeile;
        WriteLine(m_strZeile);
        StepProgress();
    }
}
