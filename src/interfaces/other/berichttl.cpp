#include "interfaces/other/berichttl.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>

#include "base/linguaformat.h"
#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imextlr.h"
#include "interfaces/other/tlrhilfen.h"
#include "interfaces/other/tlsummenarray.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/landregeln_pruefziffern.h"
#include "model/le.h"
#include "model/sttafel.h"
#include "model/stundenzeit.h"
#include "model/unt.h"
#include "model/wochentagtext.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

namespace {

constexpr int kTlSchriftGroesse = 90;  // tenths of a point
constexpr std::uint32_t kTlListenFlags = 3;
constexpr std::uint32_t kTlProzent = 0x2;
constexpr std::uint32_t kTlFett = 0x4;
constexpr std::uint32_t kTlPositionZeichen = 0x800000;  // the cell's place in character widths
constexpr std::uint32_t kTlZeile = 0xFE000001;       // a line; the texts are used up
constexpr int kTlSiebenTageProzent = 88;

// The texts of the forms.
constexpr int kTlKopf = 901862;
constexpr int kTlForm = 901863;
constexpr int kTlStunden = 901864;
constexpr int kTlSchluss = 901865;

std::string TlFormat(const char* format, int wert)
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

std::string TlGross(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "hh:mm - hh:mm" of a period.
std::string TlPeriodenText(const StundenZeit& zeit)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d - %02d:%02d", zeit.vonStunde, zeit.vonMinute, zeit.bisStunde,
                  zeit.bisMinute);
    return text;
}

// The programme code of the entry's line: the number in the first two
// characters of its first class's curriculum, 0 without one.
int TlProgrammCode(const CTLRPosten& posten)
{
    const CUnt& unt = *posten.m_pUnt;
    const CKla* kla = tlr::ErsteKlasse(unt, unt.m_aKoppZeilen[static_cast<std::size_t>(posten.m_nKoppZeile)]);
    if (kla == nullptr || kla->m_pStTafel == nullptr) return 0;
    return std::atoi(kla->m_pStTafel->m_strName.substr(0, 2).c_str());
}

// A new cell of the band at `position` character widths from the left.
int TlZelle(CListe& liste, int band, int position)
{
    const int zelle = liste.NeueZelle(band);
    if (position > 0) liste.SetZellFormat(zelle, position, kTlPositionZeichen);
    return zelle;
}

}  // namespace

CBerichtTL::CBerichtTL(const CImExTLR& worker, int form) : m_Worker(worker), m_nForm(form)
{
    CSchrift schrift = Schrift();
    schrift.m_nGroesse = kTlSchriftGroesse;
    SetSchrift(&schrift);
    SetSeitenText(LinguaFormat(kTlForm, 3));
}

int CBerichtTL::Tage() { return std::clamp(TheZeitraster().GetTage(), 0, tlr::kTage); }

void CBerichtTL::KopfAufbauen()
{
    Beginn(kTlListenFlags);
    int band = Teil(0, 4);
    SetText(TlZelle(*this, band, 0), FormatLinguaText(kTlKopf, 1, m_Worker.m_nLauf));
    SetText(TlZelle(*this, band, 50), LinguaText(kTlKopf, m_nForm == 1 ? 2 : 3));
    SetText(NeueZelle(Teil(0, 4)), LinguaText(kTlKopf, 4));
    SetText(NeueZelle(Teil(0, 4)), LinguaText(kTlKopf, 5));

    band = Teil(0, 4);
    SetText(TlZelle(*this, band, 0), LinguaText(kTlKopf, 6));
    const int nummer = TlZelle(*this, band, 16);
    SetText(nummer, TheDaten().m_strSchulNummer);
    SetZellFormat(nummer, 0, kTlFett);
    SetText(TlZelle(*this, band, 32), LinguaText(kTlKopf, 7));
    const int name = TlZelle(*this, band, 52);
    SetText(name, TheDruckKopfFuss().m_strSchule);
    SetZellFormat(name, 0, kTlFett);

    band = Teil(0, 4);
    SetText(TlZelle(*this, band, 0), LinguaText(kTlKopf, 8));
    SetText(TlZelle(*this, band, 32), LinguaText(kTlKopf, 9));
}

// ---- TL1 -------------------------------------------------------------------

CBerichtTL1::CBerichtTL1(const CImExTLR& worker) : CBerichtTL(worker, 1) {}

void CBerichtTL1::Aufbauen()
{
    KopfAufbauen();
    const int typ = NeueZelle(Teil(0, 4));
    SetText(typ, LinguaText(kTlForm, 1));
    SetZellFormat(typ, 100, kTlProzent);

    const int tage = Tage();
    const int prozent = tage == tlr::kTage ? kTlSiebenTageProzent : 100;
    const int kopf = Teil(0, 4);
    const int periode = TlZelle(*this, kopf, 0);
    SetText(periode, LinguaText(kTlForm, 2));
    SetZellFormat(periode, prozent, kTlProzent);
    m_nZeile = Teil(1, 1);
    m_nPeriode = TlZelle(*this, m_nZeile, 0);
    SetZellFormat(m_nPeriode, prozent, kTlProzent);
    m_anTage.clear();
    const int abstand = tage == tlr::kTage ? 14 : 15;
    for (int tag = 1; tag <= tage; ++tag) {
        const int position = 8 + (tag - 1) * abstand;
        const int name = TlZelle(*this, kopf, position);
        SetText(name, TlGross(WochentagText(tag, 2)));
        SetZellFormat(name, prozent, kTlProzent);
        const int zelle = TlZelle(*this, m_nZeile, position);
        SetZellFormat(zelle, prozent, kTlProzent);
        m_anTage.push_back(zelle);
    }
}

void CBerichtTL1::Abschliessen()
{
    const CZeitraster& raster = TheZeitraster();
    for (int p = 1; p <= raster.m_nStundenProTag; ++p) {
        SetText(m_nPeriode, TlFormat("%2d", p));
        for (int tag = 1; tag <= static_cast<int>(m_anTage.size()); ++tag) {
            const CZrTagDef* def = raster.GetTagDef(tag);
            if (def == nullptr || p < def->m_nErste || p > def->m_nLetzte) continue;
            SetText(m_anTage[static_cast<std::size_t>(tag - 1)], TlPeriodenText(GetStundenZeit(tag, p)));
        }
        NeueZeile(m_nZeile, kTlZeile);
    }
    NeueZeile(m_nZeile, kTlZeile);
    NeueZeile(m_nZeile, kTlZeile);
}

// ---- TL3 -------------------------------------------------------------------

CBerichtTL3::CBerichtTL3(const CImExTLR& worker) : CBerichtTL(worker, 3) {}

void CBerichtTL3::Aufbauen()
{
    KopfAufbauen();
    m_nLehrerBand = Teil(1, 1);
    m_anLehrer.clear();
    for (const int position : {0, 22, 54, 70}) m_anLehrer.push_back(TlZelle(*this, m_nLehrerBand, position));

    m_nProgrammBand = Teil(2, 1);
    m_anProgramm.clear();
    m_anProgramm.push_back(TlZelle(*this, m_nProgrammBand, 0));
    for (int tag = 1; tag <= Tage(); ++tag)
        m_anProgramm.push_back(TlZelle(*this, m_nProgrammBand, 14 + (tag - 1) * 9));
    m_anProgramm.push_back(TlZelle(*this, m_nProgrammBand, 16 + Tage() * 9));

    m_nTextBand = Teil(3, 1);
    m_anText = {TlZelle(*this, m_nTextBand, 0), TlZelle(*this, m_nTextBand, 60)};
    m_nZusageBand = Teil(4, 1);
    m_anZusage = {TlZelle(*this, m_nZusageBand, 0), TlZelle(*this, m_nZusageBand, 4)};
}

void CBerichtTL3::TextZeile(const std::string& links, const std::string& rechts)
{
    SetText(m_anText[0], links);
    SetText(m_anText[1], rechts);
    NeueZeile(m_nTextBand, kTlZeile);
}

void CBerichtTL3::SchreibeLehrer(const CLe& le, const CTLRGruppe& gruppe)
{
    const auto lehrerZeile = [this](const std::array<std::string, 4>& texte) {
        for (std::size_t i = 0; i < texte.size(); ++i) SetText(m_anLehrer[i], texte[i]);
        NeueZeile(m_nLehrerBand, kTlZeile);
    };
    lehrerZeile({LinguaText(kTlForm, 4), LinguaText(kTlForm, 6), LinguaText(kTlForm, 8), LinguaText(kTlForm, 9)});
    lehrerZeile({LinguaText(kTlForm, 5), LinguaText(kTlForm, 7), "", ""});
    CImExSatz satz(kImExLehrer, 0);
    WriteImEx(le, satz);
    lehrerZeile({satz.GetFeld(CLeFeld::Alias), le.m_strVorname + " " + satz.GetFeld(CElFeld::Langname),
                 satz.GetFeld(CLeFeld::PersonalNr), satz.GetFeld(CElFeld::Text)});

    const int tage = Tage();
    const auto programmZeile = [this, tage](const std::string& code, const std::vector<std::string>& tagTexte,
                                            const std::string& summe) {
        SetText(m_anProgramm.front(), code);
        for (int tag = 0; tag < tage; ++tag) {
            SetText(m_anProgramm[static_cast<std::size_t>(tag + 1)], tagTexte[static_cast<std::size_t>(tag)]);
        }
        SetText(m_anProgramm.back(), summe);
        NeueZeile(m_nProgrammBand, kTlZeile);
    };
    std::vector<std::string> kopf;
    for (int tag = 1; tag <= tage; ++tag) kopf.push_back(TlGross(WochentagText(tag, 1)));
    programmZeile(LinguaText(kTlStunden, 1), kopf, LinguaText(kTlStunden, 3));
    programmZeile(LinguaText(kTlStunden, 2), std::vector<std::string>(static_cast<std::size_t>(tage)),
                  LinguaText(kTlStunden, 4));

    CTLSummenArray programme;
    int nichtKlasse = 0;
    for (const CTLRPosten& posten : gruppe.m_aPosten) {
        std::array<int, tlr::kTage> minuten{};
        const bool platziert = tlr::PlatzierteMinuten(*posten.m_pUnt, minuten);
        if (posten.m_nArt == CTLRPosten::kKlassenkontakt) {
            const int code = TlProgrammCode(posten);
            std::int32_t position = 0;
            CTLSumme* summe = programme.Find(code, position);
            if (summe == nullptr) summe = programme.InsertAt(position, std::make_unique<CTLSumme>(code));
            for (std::size_t t = 0; t < minuten.size(); ++t) summe->m_anMinuten[t] += minuten[t];
            continue;
        }
        for (const int m : minuten) nichtKlasse += m;
        int tag = 0;
        int stunden = 0;
        int rest = 0;
        if (!platziert && ParseTagZeit(posten.m_pUnt->m_strText1, tag, stunden, rest) == 0)
            nichtKlasse += stunden * 60 + rest;
    }

    std::vector<int> tagSummen(static_cast<std::size_t>(tage));
    int klasse = 0;
    for (int i = 0; i < programme.GetSize(); ++i) {
        const CTLSumme& summe = *programme.GetAt(i);
        std::vector<std::string> texte;
        int zeile = 0;
        for (int tag = 0; tag < tage; ++tag) {
            const int m = summe.m_anMinuten[static_cast<std::size_t>(tag)];
            texte.push_back(MinutenAlsZeit(m));
            tagSummen[static_cast<std::size_t>(tag)] += m;
            zeile += m;
        }
        klasse += zeile;
        programmZeile(TlFormat("%2d", summe.m_nSchluessel), texte, MinutenAlsZeit(zeile));
    }
    programmZeile("", std::vector<std::string>(static_cast<std::size_t>(tage)), "");
    std::vector<std::string> summenTexte;
    for (const int m : tagSummen) summenTexte.push_back(MinutenAlsZeit(m));
    programmZeile(LinguaText(kTlStunden, 5), summenTexte, "");

    TextZeile(LinguaText(kTlStunden, 6), MinutenAlsZeit(klasse));
    TextZeile(LinguaText(kTlStunden, 7));
    TextZeile(LinguaText(kTlStunden, 8), MinutenAlsZeit(nichtKlasse));
    TextZeile(LinguaText(kTlStunden, 9));
    TextZeile(LinguaText(kTlSchluss, 1), MinutenAlsZeit(klasse + nichtKlasse));
    TextZeile("");
}

void CBerichtTL3::Abschliessen()
{
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        const CTLRGruppe* gruppe = m_Worker.Gruppe(element->m_strName);
        if (gruppe == nullptr) continue;
        SchreibeLehrer(static_cast<const CLe&>(*element), *gruppe);
    }
    TextZeile(LinguaText(kTlSchluss, 2));
    const auto zusage = [this](const std::string& nummer, const std::string& text) {
        SetText(m_anZusage[0], nummer);
        SetText(m_anZusage[1], text);
        NeueZeile(m_nZusageBand, kTlZeile);
    };
    zusage("1", LinguaText(kTlSchluss, 3));
    zusage("", LinguaText(kTlSchluss, 4));
    zusage("2", LinguaText(kTlSchluss, 5));
    zusage("", LinguaText(kTlSchluss, 6));
    TextZeile(LinguaText(kTlSchluss, 7));
}
