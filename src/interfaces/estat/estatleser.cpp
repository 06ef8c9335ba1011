// The readers of the value package: each reads one table of the loaded
// document into its value table, row by row, with the table's filter.

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "base/datumformat.h"
#include "base/int64text.h"
#include "base/texttabelle.h"
#include "interfaces/estat/estatanzeige.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatladetexte.h"
#include "interfaces/estat/estatschema.h"
#include "interfaces/estat/xmltabelle.h"
#include "model/schuljahr.h"

namespace estatleser {
namespace {

// One table of the package walked row by row; cells by catalogue name.
class CZeilenLeser {
public:
    CZeilenLeser(pugi::xml_document& dokument, std::string_view name, IEStatLadeAnzeige* fortschritt, int textZeile)
        : m_Tabelle(&dokument, name), m_pFortschritt(fortschritt)
    {
        m_Tabelle.Load(&dokument, name);
        if (m_pFortschritt != nullptr) m_pFortschritt->FortschrittBereich(Zeilen(), LinguaText(kEStatLadeTexte, textZeile));
    }

    [[nodiscard]] int Zeilen() const { return m_Tabelle.m_nZeilen; }
    void Zeile(int zeile)
    {
        if (m_pFortschritt != nullptr) m_pFortschritt->FortschrittSchritt();
        m_Zeile = m_Tabelle.GetZeile(zeile);
    }
    [[nodiscard]] std::string Text(std::string_view spalte) { return TextIn(m_Zeile, spalte); }
    [[nodiscard]] std::int64_t Zahl(std::string_view spalte) { return StrToInt64(Text(spalte)); }
    [[nodiscard]] std::string TextIn(pugi::xml_node zeile, std::string_view spalte)
    {
        std::string text;
        m_Tabelle.GetZellText(zeile, EStatKatalogNummer(spalte), text, false);
        return text;
    }
    // The row whose cell of the column holds exactly the text.
    [[nodiscard]] pugi::xml_node Finden(std::string_view text, std::string_view spalte)
    {
        return m_Tabelle.FindZeile(text, EStatKatalogNummer(spalte));
    }

private:
    CXmlTabelle m_Tabelle;
    IEStatLadeAnzeige* m_pFortschritt;
    pugi::xml_node m_Zeile;
};

// Valid at the reference day (yyyymmdd): neither from after it nor to
// before it.
bool AmStichtag(std::string_view von, std::string_view bis, const std::string& stichtag)
{
    if (!von.empty() && ConvertDateText(von, kPunkteZuYmd) > stichtag) return false;
    if (!bis.empty() && ConvertDateText(bis, kPunkteZuYmd) < stichtag) return false;
    return true;
}

// Valid in the school year: an end before its first day (or one that is no
// date) drops the row.
bool ImSchuljahr(std::string_view bis)
{
    return bis.empty() || ConvertDateText(bis, kPunkteZuYmd) >= EStatDatumText(TheSchuljahr().m_Beginn);
}

// "%05s" padded with the digit 0.
std::string Nullen5(const std::string& text)
{
    return text.size() >= 5 ? text : std::string(5 - text.size(), '0') + text;
}

std::unique_ptr<CEStatWert> Wert(std::int64_t id, std::string text, std::string code = {}, std::int64_t bezug = 0,
                                 std::int64_t zusatz = 0)
{
    auto wert = std::make_unique<CEStatWert>();
    wert->Id = id;
    wert->Text = std::move(text);
    wert->Code = std::move(code);
    wert->Bezug = bezug;
    wert->Zusatz = zusatz;
    return wert;
}

// The list numbers of SVN_SD_WERTELISTE, their table index and the column
// of the text.
struct CListe {
    std::string_view nummer;
    int index;
    bool langText;
};
constexpr CListe kListen[] = {
    {"24", 0, false},  {"42", 3, false},  {"68", 4, false},  {"19", 5, false}, {"26", 6, false},
    {"18", 10, false}, {"71", 11, false}, {"65", 12, false}, {"28", 14, false}, {"46", 15, false},
    {"31", 16, true},  {"27", 19, true},  {"1", 20, false},  {"64", kEStatListe64, false},
};

}  // namespace
}  // namespace estatleser

using estatleser::CZeilenLeser;

int CEStatDaten::ReadWerteliste(pugi::xml_document& dokument)
{
    using namespace estatleser;
    CZeilenLeser leser(dokument, "SVN_SD_WERTELISTE", m_pFortschritt, kEStatTextWerteliste);
    for (const CListe& liste : kListen) EStatDeleteAll(Tabelle(liste.index));
    const std::string stichtag = EStatDatumText(m_Stichtag);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        const std::string nummer = leser.Text("WL_WT_WERTE_TYP_ID");
        if (!AmStichtag(leser.Text("WL_VON"), leser.Text("WL_BIS"), stichtag)) continue;
        for (const CListe& liste : kListen) {
            if (liste.nummer != nummer) continue;
            const std::string schluessel = leser.Text("WL_SCHLUESSEL");
            if (nummer == "19" && schluessel == "0") break;
            EStatInsertSorted(Tabelle(liste.index),
                              Wert(leser.Zahl("WL_WERTELISTE_ID"),
                                   leser.Text(liste.langText ? "WL_LANG_BEZEICHNUNG" : "WL_KURZ_BEZEICHNUNG"),
                                   nummer == "46" ? schluessel : std::string()));
            break;
        }
    }
    return 0;
}

int CEStatDaten::ReadBildungsgang(pugi::xml_document& dokument)
{
    CZeilenLeser zuordnung(dokument, "SVN_ZUORD_BLDGANG_DIENSTSTELLE", nullptr, 0);
    CZeilenLeser gaenge(dokument, "SVN_SD_BILDUNGSGANG", nullptr, 0);
    CEStatWerte& werte = *TabelleVonFlag(kEStatBildungsgang);
    EStatDeleteAll(werte);
    if (m_pFortschritt != nullptr)
        m_pFortschritt->FortschrittBereich(zuordnung.Zeilen(), LinguaText(kEStatLadeTexte, kEStatTextBildungsgang));
    for (int i = 0; i < zuordnung.Zeilen(); ++i) {
        if (m_pFortschritt != nullptr) m_pFortschritt->FortschrittSchritt();
        zuordnung.Zeile(i);
        const std::string status = zuordnung.Text("ZBD_WL_ZBD_STATUS_ID");
        if (status != "540" && status != "541" && status != "542" && status != "543" && status != "546") continue;
        const pugi::xml_node gang = gaenge.Finden(zuordnung.Text("ZBD_BDG_BILDUNGSGANG_ID"), "BDG_BILDUNGSGANG_ID");
        if (!gang) continue;
        const std::int64_t id = StrToInt64(gaenge.TextIn(gang, "BDG_BILDUNGSGANG_ID"));
        if (EStatFindById(werte, id) != nullptr) continue;
        const std::string schluessel = gaenge.TextIn(gang, "BDG_SCHLUESSEL");
        werte.push_back(estatleser::Wert(id, gaenge.TextIn(gang, "BDG_KURZ_BEZEICHNUNG") + " (" + schluessel + ")",
                                         schluessel));
    }
    return 0;
}

int CEStatDaten::ReadBsstBldg(pugi::xml_document& dokument)
{
    CZeilenLeser leser(dokument, "SVN_SD_BSST_BLDG", m_pFortschritt, kEStatTextBsstBldg);
    CEStatWerte& werte = *TabelleVonFlag(kEStatBsstBldg);
    EStatDeleteAll(werte);
    const CEStatWerte& gaenge = *TabelleVonFlag(kEStatBildungsgang);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        if (!estatleser::ImSchuljahr(leser.Text("BB_BIS"))) continue;
        const std::int64_t gang = leser.Zahl("BB_BDG_BILDUNGSGANG_ID");
        if (EStatFindById(gaenge, gang) == nullptr) continue;
        const std::int64_t profil = leser.Zahl("BB_WL_PROFIL_ID");
        const CEStatWert* profilWert = EStatFindById(Tabelle(kEStatListe64), profil);
        werte.push_back(estatleser::Wert(leser.Zahl("BB_BSST_BLDG_ID"),
                                         profilWert != nullptr ? profilWert->Text : std::string(), {}, gang, profil));
    }
    return 0;
}

int CEStatDaten::ReadBsstJgstufe(pugi::xml_document& dokument)
{
    CZeilenLeser leser(dokument, "SVN_SD_BSST_JGSTUFE", m_pFortschritt, kEStatTextJgstufe);
    CEStatWerte& werte = *TabelleVonFlag(kEStatJgstufe);
    EStatDeleteAll(werte);
    const CEStatWerte& eltern = *TabelleVonFlag(kEStatBsstBldg);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        const std::int64_t bezug = leser.Zahl("JS_BB_BSST_BLDG_ID");
        if (EStatFindById(eltern, bezug) == nullptr) continue;
        werte.push_back(
            estatleser::Wert(leser.Zahl("JS_BSST_JGSTUFE_ID"), {}, {}, bezug, leser.Zahl("JS_JAHRGANGSSTUFE")));
    }
    return 0;
}

int CEStatDaten::ReadBsstUkategorie(pugi::xml_document& dokument)
{
    CZeilenLeser leser(dokument, "SVN_SD_BSST_UKATEGORIE", m_pFortschritt, kEStatTextUkategorie);
    CEStatWerte& werte = *TabelleVonFlag(kEStatUkategorie);
    EStatDeleteAll(werte);
    const CEStatWerte& eltern = *TabelleVonFlag(kEStatJgstufe);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        const std::int64_t bezug = leser.Zahl("UK_JS_BSST_JGSTUFE_ID");
        if (EStatFindById(eltern, bezug) == nullptr) continue;
        werte.push_back(estatleser::Wert(leser.Zahl("UK_BSST_UKATEGORIE_ID"),
                                         leser.Text("UK_WL_UKATEGORIE_ID") + "," +
                                             leser.Text("UK_WL_UNTERRICHTSFORM_ID"),
                                         {}, bezug));
    }
    return 0;
}

int CEStatDaten::ReadBsstUfach(pugi::xml_document& dokument)
{
    CZeilenLeser leser(dokument, "SVN_SD_BSST_UFACH", m_pFortschritt, kEStatTextUfach);
    CEStatWerte& werte = *TabelleVonFlag(kEStatUfach);
    EStatDeleteAll(werte);
    const CEStatWerte& eltern = *TabelleVonFlag(kEStatUkategorie);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        const std::int64_t kategorie = leser.Zahl("BF_UK_BSST_UKATEGORIE_ID");
        if (EStatFindById(eltern, kategorie) == nullptr) continue;
        werte.push_back(estatleser::Wert(
            leser.Zahl("BF_BSST_UFACH_ID"),
            estatleser::Nullen5(leser.Text("BF_S_SOLL_MIN")) + "/" + estatleser::Nullen5(leser.Text("BF_S_SOLL_MAX")),
            {}, leser.Zahl("BF_UF_UNTERRICHTSFACH_ID"), kategorie));
    }
    return 0;
}

int CEStatDaten::ReadAusbildungsberuf(pugi::xml_document& dokument)
{
    CZeilenLeser leser(dokument, "SVN_SD_AUSBILDUNGSBERUF", m_pFortschritt, kEStatTextAusbildungsberuf);
    CEStatWerte& werte = *TabelleVonFlag(kEStatAusbildungsberuf);
    EStatDeleteAll(werte);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        if (!estatleser::ImSchuljahr(leser.Text("ABF_BIS"))) continue;
        werte.push_back(estatleser::Wert(leser.Zahl("ABF_AUSBILDUNGSBERUF_ID"), leser.Text("ABF_KURZ_BEZEICHNUNG"),
                                         leser.Text("ABF_SCHLUESSEL")));
    }
    return 0;
}

namespace estatleser {
namespace {

// The simple tables: the id, text, code and parent columns (empty: none)
// and, with a prefix, the validity at the reference day.
struct CEinfacheTabelle {
    int flag;
    std::string_view tabelle;
    int textZeile;
    std::string_view id;
    std::string_view text;
    std::string_view kuerzel;  // appended as " (" kuerzel ")"
    std::string_view code;
    std::string_view bezug;
    std::string_view gueltig;  // the prefix of _VON and _BIS
};

int EinfacheTabelleLesen(CEStatDaten& daten, pugi::xml_document& dokument, IEStatLadeAnzeige* fortschritt,
                         const CEinfacheTabelle& art)
{
    CZeilenLeser leser(dokument, art.tabelle, fortschritt, art.textZeile);
    CEStatWerte& werte = *daten.TabelleVonFlag(art.flag);
    EStatDeleteAll(werte);
    const std::string stichtag = EStatDatumText(daten.m_Stichtag);
    const std::string gueltig(art.gueltig);
    for (int i = 0; i < leser.Zeilen(); ++i) {
        leser.Zeile(i);
        if (!gueltig.empty() && !AmStichtag(leser.Text(gueltig + "_VON"), leser.Text(gueltig + "_BIS"), stichtag))
            continue;
        std::string text = leser.Text(art.text);
        if (!art.kuerzel.empty()) text += " (" + leser.Text(art.kuerzel) + ")";
        werte.push_back(Wert(leser.Zahl(art.id), std::move(text), art.code.empty() ? std::string() : leser.Text(art.code),
                             art.bezug.empty() ? 0 : leser.Zahl(art.bezug)));
    }
    return 0;
}

constexpr CEinfacheTabelle kLehrbereich{
    0x4, "SVN_SD_LEHRBEREICH", kEStatTextLehrbereich, "LBE_LEHRBEREICH_ID", "LBE_KURZ_BEZEICHNUNG", {}, {}, {}, {}};
constexpr CEinfacheTabelle kStaatsangeh{
    0x80, "SVN_SD_STAATSANGEH", kEStatTextStaatsangeh, "SG_STAATSANGEH_ID", "SG_KURZ_BEZEICHNUNG", {}, {}, {}, "SG"};
constexpr CEinfacheTabelle kAmtsdienstbez{0x100,
                                          "SVN_SD_AMTSDIENSTBEZ",
                                          kEStatTextAmtsdienstbez,
                                          "ADB_AMTSDIENSTBEZ_ID",
                                          "ADB_LANG_BEZEICHNUNG_M",
                                          "ADB_KUERZEL",
                                          {},
                                          {},
                                          "ADB"};
constexpr CEinfacheTabelle kUnterrichtsfach{0x200,           "SVN_SD_UNTERRICHTSFACH", kEStatTextUnterrichtsfach,
                                            "UF_UNTERRICHTSFACH_ID", "UF_KURZ_BEZEICHNUNG", {}, {}, {}, {}};
constexpr CEinfacheTabelle kSchulzweig{0x2000, "SVN_SD_SCHULZWEIG", kEStatTextSchulzweig, "SZW_SCHULZWEIG_ID",
                                       "SZW_KURZ_BEZEICHNUNG", {}, "SZW_KUERZEL", {}, "SZW"};
constexpr CEinfacheTabelle kReduktion{0x20000, "SVN_SD_REDUKTION", kEStatTextReduktion, "RKT_REDUKTION_ID",
                                      "RKT_KURZ_BEZEICHNUNG", {}, {}, "RKT_WL_REDUKTIONSZUORD_ID", "RKT"};
constexpr CEinfacheTabelle kReduktionsgrund{0x40000,
                                            "SVN_SD_REDUKTIONSGRUND",
                                            kEStatTextReduktionsgrund,
                                            "RG_REDUKTIONSGRUND_ID",
                                            "RG_KURZ_BEZEICHNUNG",
                                            {},
                                            {},
                                            "RG_WL_REDUKTIONSZUORD_ID",
                                            "RG"};

}  // namespace
}  // namespace estatleser

int CEStatDaten::ReadLehrbereich(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kLehrbereich);
}

int CEStatDaten::ReadStaatsangeh(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kStaatsangeh);
}

int CEStatDaten::ReadAmtsdienstbez(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kAmtsdienstbez);
}

int CEStatDaten::ReadUnterrichtsfach(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kUnterrichtsfach);
}

int CEStatDaten::ReadSchulzweig(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kSchulzweig);
}

int CEStatDaten::ReadReduktion(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kReduktion);
}

int CEStatDaten::ReadReduktionsgrund(pugi::xml_document& dokument)
{
    return estatleser::EinfacheTabelleLesen(*this, dokument, m_pFortschritt, estatleser::kReduktionsgrund);
}
