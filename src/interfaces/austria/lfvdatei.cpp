#include "interfaces/austria/lfvdatei.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/kennbuchstaben.h"
#include "base/lokalzeit.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/utf8.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"

namespace {

constexpr std::string_view kKopfzeilen[] = {
    "SAGR;GEGKBZ;UNTGR;JG_KL;SCHF;VON;BIS;ANZM;ANZW;KTEXT;",
    "SAGE;GEGKBZ;GEGIND;",
    "SAL;VNR;WDVH;DYKZ;SOLLST;VON;BIS;LFVZ;QUASI;MVSA5;",
    "SAZ;UNR;JG_KL;SCHF;GEGKBZ;GEGKI;LVG;K;ZTÄT;STD;WERT;F;T;A;ADAT;P;ANZM;ANZW;UG;VON;BIS;ZTEXT;ERLZAHL;KJW;VNR_V;"
    "WDVH_V;RES;VZ_F;FAKTOR;",
    "SAM;WERT;VON;BIS;DC_MV;GEGKBZ;",
};

constexpr int kVnrBreite = 10;

int SchuljahrBeginn() { return AktuellesSchuljahr().GetBeginn().GetTag(); }
int SchuljahrEnde() { return AktuellesSchuljahr().GetEnde().GetTag(); }

// VON and BIS of a range of days: both empty when it is the school year.
std::pair<std::string, std::string> VonBis(int von, int bis)
{
    if (von == SchuljahrBeginn() && bis == SchuljahrEnde()) return {};
    return {TagText(von), TagText(bis)};
}


}  // namespace

std::filesystem::path LfvLogPfad(const std::filesystem::path& datei)
{
    // Only the file name counts, so the log stays beside the file.
    const std::string name = datei.filename().string();
    const std::size_t punkt = name.find('.');
    const std::string log = punkt == std::string::npos ? name + ".log" : name.substr(0, punkt + 1) + "log";
    return datei.parent_path() / log;
}

CLfvDatei::CLfvDatei(char modus, std::filesystem::path pfad)
    : CImExFile(modus, std::move(pfad)), m_Log(kExport, {}), m_Frage(0, 48), m_MvFrage(0, 48)
{
    m_Uhr = LokaleZeitteile(std::time(nullptr)).value_or(std::tm{});
}

CLfvDatei::~CLfvDatei() = default;

int CLfvDatei::Open(int art)
{
    const int ergebnis = CImExFile::Open(art);
    if (ergebnis < 0) return ergebnis;
    m_LogPfad = LfvLogPfad(GetPfad());
    m_bLogOffen = false;
    if (m_LogPfad != GetPfad()) {
        m_Log.SetFileName(m_LogPfad);
        m_bLogOffen = m_Log.Open(0) == 0;
    }
    return ergebnis;
}

int CLfvDatei::Close()
{
    const int ergebnis = CImExFile::Close();
    if (m_bLogOffen) {
        m_Log.Close();
        m_bLogOffen = false;
    }
    return ergebnis;
}

void CLfvDatei::AppendFeld(std::string& zeile, std::string_view text, int breite, char ohneTrenner) const
{
    if (breite > 0 && !text.empty()) {
        const std::size_t zeichen = Utf8Zeichenzahl(text);
        const auto soll = static_cast<std::size_t>(breite);
        if (zeichen > soll) {
            zeile += Utf8Anfang(text, soll);
        } else {
            zeile += text;
            zeile.append(soll - zeichen, ' ');
        }
    } else {
        zeile += text;
    }
    if (ohneTrenner == 0) zeile += ';';
}

void CLfvDatei::WriteZeile(const std::string& zeile)
{
    if (zeile.empty()) return;
    if (m_bLogSchalter) {
        if (m_bLogOffen) m_Log.WriteLine(zeile);
        return;
    }
    WriteLine(zeile);
}

void CLfvDatei::WriteKopf(int n)
{
    if (n < 1 || n > static_cast<int>(std::size(kKopfzeilen))) return;
    m_strZeile = kKopfzeilen[static_cast<std::size_t>(n - 1)];
    WriteZeile(m_strZeile);
}

void CLfvDatei::WriteLfvt()
{
    m_bFachSaetze = HatSageAliase() || (m_bStatistikKbz && HatSageFaecher());
    std::string zeile;
    AppendFeld(zeile, "LFVT    ", 0, 0);
    AppendFeld(zeile, SchulNummerText(TheDaten().m_strSchulNummer), 0, 0);
    AppendFeld(zeile, SchuljahrText(), 0, 0);
    char variante[16];
    std::snprintf(variante, sizeof variante, "%c;%02d", m_cVariante, m_nNummer % 100);
    AppendFeld(zeile, variante, 0, 0);
    AppendFeld(zeile, std::string(1, m_cUebertragung), 0, 0);
    AppendFeld(zeile, m_bGruppenErzeugt ? "J" : "N", 0, 0);
    AppendFeld(zeile, m_bFachSaetze ? "J" : "N", 0, 0);
    AppendFeld(zeile, UhrDatumText(m_Uhr), 0, 0);
    AppendFeld(zeile, UhrZeitText(m_Uhr), 0, 0);
    AppendFeld(zeile, "", 0, 0);
    AppendFeld(zeile, ErstellerText(), 4, 0);
    m_strZeile = zeile;
    WriteZeile(m_strZeile);
}

int CLfvDatei::Schreiben()
{
    WriteLfvt();
    WriteKopf(1);
    if (m_bGruppenErzeugt) {
        const int ergebnis = ExportLoop(kImExAlias, 1, 0);
        if (ergebnis < 0) return ergebnis;
        for (const CLfvGruppe& gruppe : m_aGruppen) GruppenZeilen(gruppe.m_strName, gruppe.m_apElemente);
    }
    WriteKopf(2);
    if (m_bFachSaetze) {
        const int ergebnis = ExportLoop(kImExFach, 1, 0);
        if (ergebnis < 0) return ergebnis;
    }
    return ExportLehrer();
}

int CLfvDatei::WriteRecord(CImExSatz& satz)
{
    switch (satz.GetSatzArt(0)) {
    case kImExAlias: return GruppenSatz(satz);
    case kImExFach: return FachSatz(satz);
    case kImExLehrer: return LehrerSatz(satz);
    default: return 0;
    }
}

std::string CLfvDatei::GegKbz(const CImExSatz& satz, bool ohneKlammer) const
{
    std::int32_t aliasFlags = 0;
    satz.GetFeldInt(CFaFeld::AliasFlags, aliasFlags);
    std::string code;
    if ((aliasFlags & 1) != 0) code = satz.GetFeld(CFaFeld::Alias);
    // The statistics text is the element's further data (field 10).
    if (code.empty() && m_bStatistikKbz) code = satz.GetFeld(CElFeld::Fremddaten);
    code = MakeUpperNational(code);
    if (ohneKlammer) {
        const std::size_t klammer = code.find('(');
        if (klammer != std::string::npos) code = std::string(OhneLeerraumAmEnde(std::string_view(code).substr(0, klammer)));
    }
    return code;
}

std::string CLfvDatei::GegKbz(CFa& fa, bool ohneKlammer) const
{
    CImExSatz satz(kImExFach);
    WriteImEx(fa, satz);
    return GegKbz(satz, ohneKlammer);
}

int CLfvDatei::GruppenSatz(CImExSatz& satz)
{
    // The school's own groups; those of an earlier export are passed over.
    const auto* alias = static_cast<const CAlias*>(satz.m_pAktuell);
    if (alias == nullptr || alias->m_cArt != 'K' || IstAlteUnterrichtsgruppe(*alias)) return 0;
    GruppenZeilen(alias->m_strName, alias->m_apElemente);
    return 0;
}

void CLfvDatei::GruppenZeilen(std::string name, std::vector<CElement*> elemente)
{
    const bool hilfs = name.size() >= 2 && name[0] == '|' && (name[1] == 'H' || name[1] == 'h');
    if (!hilfs && !IstUNummer(name)) return;
    // A group of one class stands for the class's own alias while its line
    // is written (the group's name with its "|").
    const std::string gruppe = name;
    if (hilfs) name.erase(0, 1);
    std::string code;
    // The preparation put the group's subject last. A group without one
    // (made by hand) keeps all its classes.
    if (!elemente.empty() && elemente.back() != nullptr && elemente.back()->m_cArt == 'F') {
        auto* fa = static_cast<CFa*>(elemente.back());
        elemente.pop_back();
        if (!hilfs) {
            code = GegKbz(*fa, true);
            if (code.empty()) code = MakeUpperNational(fa->m_strName);
        }
    }
    std::string kopf = "1;";
    AppendFeld(kopf, code, 4, 0);
    AppendFeld(kopf, name, 6, 0);
    const std::string einzeln = elemente.size() == 1 ? gruppe : std::string();
    for (CElement* element : elemente) {
        auto* kla = dynamic_cast<CKla*>(element);
        if (kla == nullptr) continue;
        m_strZeile = kopf;
        GruppenKlasse(m_strZeile, *kla, einzeln);
        WriteZeile(m_strZeile);
    }
}

void CLfvDatei::GruppenKlasse(std::string& zeile, CKla& kla, const std::string& gruppe) const
{
    std::string eigenerAlias = ElementAliasName(&kla);
    if (eigenerAlias.empty()) eigenerAlias = gruppe;
    AppendFeld(zeile, MakeUpperNational(eigenerAlias.empty() ? kla.m_strName : eigenerAlias), 0, 0);
    std::string schf;
    if (!eigenerAlias.empty() && kla.m_pAbt != nullptr) schf = std::string(Utf8Anfang(kla.m_pAbt->m_strName, 4));
    AppendFeld(zeile, schf, 0, 0);
    std::pair<std::string, std::string> vonBis;
    if (KlasseHatVon(kla) || KlasseHatBis(kla)) {
        vonBis = VonBis(KlasseHatVon(kla) ? kla.m_DatumVon.GetTag() : SchuljahrBeginn(),
                        KlasseHatBis(kla) ? kla.m_DatumBis.GetTag() : SchuljahrEnde());
    }
    AppendFeld(zeile, vonBis.first, 0, 0);
    AppendFeld(zeile, vonBis.second, 0, 0);
    AppendFeld(zeile, "00", 0, 0);
    AppendFeld(zeile, "00", 0, 0);
    AppendFeld(zeile, Utf8Anfang(kla.m_strFremddaten, 10), 0, 0);
}

int CLfvDatei::FachSatz(CImExSatz& satz)
{
    const std::string code = GegKbz(satz, true);
    const std::string name = satz.GetFeld(CElFeld::Name);
    if (code.empty() || code.starts_with("MV") || GleicheKbz(code, MakeUpperNational(name))) return 0;
    m_strZeile = "2;";
    AppendFeld(m_strZeile, code, 4, 0);
    AppendFeld(m_strZeile, name, 6, 0);
    WriteZeile(m_strZeile);
    return 0;
}

int CLfvDatei::LehrerSatz(CImExSatz& satz)
{
    auto* le = static_cast<CLe*>(satz.m_pAktuell);
    if (le == nullptr || le->m_strName.starts_with('?') || IstNullKennung(*le)) return 1;
    WriteKopf(3);
    std::string zeile = "3;";
    // The teacher's insurance number: ten digits and the employment digit.
    const std::string vnr = satz.GetFeld(CLeFeld::PersonalNr);
    if (vnr.empty()) {
        // A teacher written twice (file and log) keeps the number made for him.
        auto erzeugt = m_ErzeugteVnr.find(le->m_strName);
        if (erzeugt == m_ErzeugteVnr.end()) {
            erzeugt = m_ErzeugteVnr.emplace(le->m_strName, ErzeugeVnr(m_nVnrZaehler, TheDaten().m_strSchulNummer)).first;
            ++m_nVnrZaehler;
        }
        AppendFeld(zeile, erzeugt->second, kVnrBreite, 0);
        AppendFeld(zeile, "0;J;00,00", 0, 0);
    } else {
        AppendFeld(zeile, vnr, kVnrBreite, 0);
        AppendFeld(zeile, vnr.size() > static_cast<std::size_t>(kVnrBreite) ? vnr.substr(kVnrBreite, 1) : "0", 0, 0);
        AppendFeld(zeile, " ", 0, 0);
        double soll = 0;
        satz.GetFeldInt(CLeFeld::WochenSoll, soll);
        AppendFeld(zeile, KommaZahl("%05.2f", soll), 0, 0);
    }
    const auto posten = m_LehrerPosten.find(le->m_strName);
    const CLe& lehrer = posten != m_LehrerPosten.end() && posten->second.m_pLehrer != nullptr ? *posten->second.m_pLehrer : *le;
    int von = SchuljahrBeginn();
    int bis = SchuljahrEnde();
    if ((lehrer.m_nLeFlagsC & CLe::kEintrittLeer) == 0 && !lehrer.m_Eintritt.IsEmpty()) von = std::max(von, lehrer.m_Eintritt.GetTag());
    if ((lehrer.m_nLeFlagsC & CLe::kAustrittLeer) == 0 && !lehrer.m_Austritt.IsEmpty()) bis = std::min(bis, lehrer.m_Austritt.GetTag());
    const auto [vonText, bisText] = VonBis(von, bis);
    AppendFeld(zeile, vonText, 0, 0);
    AppendFeld(zeile, bisText, 0, 0);
    char anzahl[16];
    std::snprintf(anzahl, sizeof anzahl, "%03d", static_cast<int>(m_bLogSchalter ? m_aLogZeilen.size() : m_aZuweisungen.size()));
    AppendFeld(zeile, anzahl, 0, 0);
    AppendFeld(zeile, lehrer.IstQuasi() ? "Q" : "", 0, 0);
    std::snprintf(anzahl, sizeof anzahl, "%03d", static_cast<int>(m_aMitverwendungen.size()));
    AppendFeld(zeile, anzahl, 0, 0);
    m_strZeile = zeile;
    WriteZeile(m_strZeile);
    return 0;
}

int CLfvDatei::ExportLehrer()
{
    CImExSatz satz(kImExLehrer);
    while (IsExportEnd(satz) == 0) {
        const int ergebnis = ExportStep(satz);
        if (ergebnis < 0) return ergebnis;
        if (ergebnis == 0 && !satz.IsFlagI()) {
            m_bLogSchalter = false;
            if (LehrerZeilen(satz) == 0) {
                m_bLogSchalter = m_aZuweisungen.empty() && m_aMitverwendungen.empty();
                if (LehrerSatz(satz) == 0) {
                    WriteKopf(4);
                    m_bLogSchalter = false;
                    for (const std::string& zeile : m_aZuweisungen) WriteZeile(zeile);
                    if (!m_aZuweisungen.empty() || !m_aMitverwendungen.empty()) WriteKopf(5);
                    for (const std::string& zeile : m_aMitverwendungen) WriteZeile(zeile);
                }
                if (!m_aLogZeilen.empty()) {
                    // The log gets the teacher again with the lines routed there.
                    m_bLogSchalter = true;
                    if (LehrerSatz(satz) == 0) {
                        WriteKopf(4);
                        for (const std::string& zeile : m_aLogZeilen) WriteZeile(zeile);
                    }
                }
                m_bLogSchalter = false;
            }
        }
        AfterRecord();
        StepProgress();
    }
    return 0;
}
