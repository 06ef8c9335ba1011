// The correction-package import: the id changes the E-Stat administration
// made are carried into the model, the other corrections and the errors
// and hints it found are listed in the diagnosis window.

#include <memory>
#include <string>
#include <vector>

#include "base/int64text.h"
#include "base/texttabelle.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatkorrektur.h"
#include "interfaces/estat/estatstudenten.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/sttfach.h"
#include "planning/diagitem.h"

namespace imexestatkorrektur {
namespace {

constexpr int kSchrittTexte = 90265;
constexpr int kKorrekturText = 6;
constexpr int kFehlerText = 7;

// The code of an id change the import applies, and the error that blocks
// every correction of the package.
constexpr int kIdAenderung = 3072;
constexpr int kGesperrt = 3000;
// Error numbers from here on are hints.
constexpr int kErsterHinweis = 5000;

// A table whose name this text contains is a student table.
constexpr std::string_view kStudentTabellen =
    "SVN_SCHUELER;SVN_FREMDSPRACHENFOLGE;SVN_SCHUELER_BLDG;SVN_SD_AUSBILDUNGSBETRIEB;"
    "SVN_SCHUELER_BEHINDERUNGSART;SVN_SCHUELER_BLDG_ABSCHL;SVN_SCHUELER_GSE;SVN_SCHUELER_ERG_PRUEF;SVN_BJSPIELE";

// Catalogue numbers of SVN_KORREKTUR and SVN_FEHLER.
enum { kKrrTabelle = 1, kKrrDatensatz = 2, kKrrSpalte = 3, kKrrAlt = 5, kKrrNeu = 6, kKrrCode = 7 };
enum { kErrTabelle = 1, kErrDatensatz = 2, kErrSpalte = 3, kErrNummer = 6, kErrBemerkung = 7 };

struct CKorrektur {
    std::string tabelle;
    std::string spalte;
    std::int64_t datensatz = 0;
    std::int64_t alt = 0;
    std::int64_t neu = 0;
    int code = 0;
};

std::string Text(CXmlTabelle& tabelle, pugi::xml_node zeile, int spalte)
{
    std::string text;
    tabelle.GetZellText(zeile, spalte, text, false);
    return text;
}

int Zahl(const std::string& text) { return AtoiText(text); }

CKorrektur Lesen(CXmlTabelle& tabelle, pugi::xml_node zeile)
{
    return {Text(tabelle, zeile, kKrrTabelle),
            Text(tabelle, zeile, kKrrSpalte),
            StrToInt64(Text(tabelle, zeile, kKrrDatensatz)),
            StrToInt64(Text(tabelle, zeile, kKrrAlt)),
            StrToInt64(Text(tabelle, zeile, kKrrNeu)),
            Zahl(Text(tabelle, zeile, kKrrCode))};
}

void Anwenden(const CKorrektur& k) { EStatKorrekturAnwenden(k.spalte, k.datensatz, k.alt, k.neu); }

// The class or teacher of a record id of SVN_KLASSE or SVN_LEHRER.
CElement* Element(const std::string& tabelle, const std::string& id)
{
    const char art = tabelle == "SVN_KLASSE" ? 'K' : tabelle == "SVN_LEHRER" ? 'L' : 0;
    CElListe* liste = art != 0 ? TheDaten().GetListe(art) : nullptr;
    return liste != nullptr ? liste->FindByKey(id, 0) : nullptr;
}

bool IstStudentTabelle(const std::string& tabelle)
{
    return !tabelle.empty() && kStudentTabellen.find(tabelle) != std::string_view::npos;
}

}  // namespace
}  // namespace imexestatkorrektur

int CImExEStat::ImportKorrekturpaket()
{
    using namespace imexestatkorrektur;
    CXmlTabelle fehler(GetDokument(), "SVN_FEHLER");
    if (fehler.Load(nullptr, {}) != 0) fehler.m_nZeilen = 0;
    bool gesperrt = false;
    for (int n = 0; n < fehler.m_nZeilen && !gesperrt; ++n) gesperrt = Zahl(Text(fehler, fehler.GetZeile(n), kErrNummer)) == kGesperrt;

    auto liste = std::make_unique<CDiagItemList>();
    CXmlTabelle korrekturen(GetDokument(), "SVN_KORREKTUR");
    const bool mitKorrekturen = korrekturen.Load(nullptr, {}) == 0;
    if (mitKorrekturen && !gesperrt) {
        if (m_fnInfo) m_fnInfo(LinguaText(kSchrittTexte, kKorrekturText));
        CEStatDaten& daten = GetEStatDaten();
        if (daten.m_bStudentenGelesen == 0) ReadStudentenDat(m_DatenOrdner);
        if (daten.m_bUntStudentenGelesen == 0) ReadUntStudentenDat(m_DatenOrdner);
        InitProgress(0, korrekturen.m_nZeilen, 1);
        // Class ids change last: the curriculum rows of a class are found
        // by the class's old id.
        std::vector<CKorrektur> klassen;
        for (int n = 0; n < korrekturen.m_nZeilen; ++n) {
            CKorrektur k = Lesen(korrekturen, korrekturen.GetZeile(n));
            if (k.code == kIdAenderung && k.spalte == "KL_KLASSE_ID") {
                klassen.push_back(std::move(k));
            } else if (k.code == kIdAenderung) {
                Anwenden(k);
            } else {
                liste->Add(std::make_unique<CEStatKorrekturEintrag>(CEStatKorrekturEintrag::kKorrektur, k.code,
                                                                    k.tabelle, k.spalte, nullptr, std::string()));
            }
            StepProgress();
        }
        for (const CKorrektur& k : klassen) Anwenden(k);
        MarkDokumentGeaendert();
    }

    InitProgress(0, fehler.m_nZeilen, 1);
    if (m_fnInfo) m_fnInfo(LinguaText(kSchrittTexte, kFehlerText));
    for (int n = 0; n < fehler.m_nZeilen; ++n) {
        const pugi::xml_node zeile = fehler.GetZeile(n);
        const std::string tabelle = Text(fehler, zeile, kErrTabelle);
        const int nummer = Zahl(Text(fehler, zeile, kErrNummer));
        CElement* element = mitKorrekturen ? Element(tabelle, Text(fehler, zeile, kErrDatensatz)) : nullptr;
        int art = nummer < kErsterHinweis ? CEStatKorrekturEintrag::kFehler : CEStatKorrekturEintrag::kHinweis;
        if (IstStudentTabelle(tabelle)) art += CEStatKorrekturEintrag::kStudentTabelle;
        liste->Add(std::make_unique<CEStatKorrekturEintrag>(art, nummer, tabelle, Text(fehler, zeile, kErrSpalte),
                                                            element, Text(fehler, zeile, kErrBemerkung)));
        StepProgress();
    }
    if (!liste->empty()) EStatDiagOeffnen(liste, false);

    // Only files whose students are in memory are written back: one never
    // read would lose its students.
    const CEStatDaten& daten = GetEStatDaten();
    if (daten.m_bStudentenGelesen != 0) WriteStudentenDat(m_DatenOrdner);
    if (daten.m_bUntStudentenGelesen != 0) WriteUntStudentenDat(m_DatenOrdner);
    return 0;
}
