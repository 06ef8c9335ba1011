// The E-Stat export of students: the student file of the school
// administration, tied to the program's students by E-Stat id, with the
// class ids of this export written in, copied into the export document
// with its further student tables.

#include <string>

#include "base/inidatei.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/xmldom.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/student.h"
#include "planning/diagitem.h"

namespace estatschueler {
namespace {

// The export's texts: line 2 the student file that cannot be loaded, 3 a
// student the program lacks, 4 an empty required field.
constexpr int kExportTexte = 90262;

constexpr std::size_t kMaxPfad = 260;
constexpr std::string_view kSchuelerTabelle = "SVN_SCHUELER";
// Catalogue numbers of SVN_SCHUELER.
constexpr int kSchuelerId = 0;
constexpr int kNachname = 2;
constexpr int kKlKlasseId = 41;
constexpr int kKlasseId = 45;

enum PruefungNr {
    kKlasseNichtExportiert = 40,
    kOhneKlasse = 41,
    kNichtGefunden = 51,
    kPflichtfeldLeer = 52,
};

// The tables the export writes itself: a table of the student file whose
// name is contained in this text is not copied.
constexpr std::string_view kEigeneTabellen =
    "SVN_SCHUELER;SVN_KLASSE;SVN_KLASSE_EMERKMAL;SVN_KLASSE_KLAMMERUNG;SVN_LEHRER;SVN_BESCHAEFT_VERH"
    "SVN_UNTERRICHTSELEMENT;SVN_ZUORD_KLASSE_UELEMENT;SVN_ZUORD_LEHRER_UELEMENT;SVN_ZUORD_SCHUELER_UELMENT;"
    "SVN_KLASSE_STUNDENTAFEL;SVN_KLASSE_STT_UKATEGORIE"
    "SVN_LEHRERBEFAEHIGUNG;SVN_LEHRFACH;SVN_LEHRER_REDUKTION;SVN_LEHRER_FKT_AUFG;SVN_VORGANG;SVN_SCHUELER_KURSWAHL";

}  // namespace
}  // namespace estatschueler

int CImExEStat::ExportSchueler()
{
    using namespace estatschueler;
    std::string datei = CIniDatei(GetIniDatei()).GetString("xml", "studxml");
    if (datei.size() > kMaxPfad) datei.resize(kMaxPfad);
    if (datei.empty()) return 1;
    const std::filesystem::path pfad = GespeicherterPfad(datei, KonfigOrdner());
    XmlParseFehler fehler;
    if (LoadXmlDocument(pfad, m_pImportDokument, fehler) != 0) {
        ShowMeldungText(LinguaText(kExportTexte, 2) + "\n" + pfad.string());
        return -1;
    }
    pugi::xml_node ziel = m_pDokument ? m_pDokument->document_element() : pugi::xml_node();
    CElListe* studenten = TheDaten().GetListe('T');

    CXmlTabelle tabelle(m_pImportDokument.get(), kSchuelerTabelle);
    if (tabelle.Load(nullptr, {}) == 0) {
        int klassenSpalte = kKlKlasseId;
        if (tabelle.FindSpalte("SCH_KL_KLASSE_ID") == -1) {
            tabelle.ReplaceSpalte("SCH_KLASSE_ID", CXmlSpalte("SCH_KL_KLASSE_ID", 0, "number", 8, 0, false, false));
            klassenSpalte = kKlasseId;
        }
        for (int n = 0; n < tabelle.m_nZeilen; ++n) {
            const pugi::xml_node zeile = tabelle.GetZeile(n);
            std::string id;
            tabelle.GetZellText(zeile, kSchuelerId, id, false);
            auto* student = studenten != nullptr ? dynamic_cast<CStudent*>(studenten->FindByKey(id, 0)) : nullptr;
            std::string klasse;
            if (student != nullptr) {
                student->m_nStudentFlags |= CStudent::kImEStatGefunden;
                if (CKla* kla = student->m_pKlasse; kla != nullptr) {
                    if (HatElementMerkmal(kla, "-"))
                        Pruefung(CEStatExportEintrag::kStammdaten, kKlasseNichtExportiert, student, kla);
                    klasse = "-" + std::to_string(ElementIndex(kla) + 1);
                } else {
                    Pruefung(CEStatExportEintrag::kStammdaten, kOhneKlasse, student);
                }
            } else {
                std::string name;
                tabelle.GetZellText(zeile, kNachname, name, false);
                // Every unknown student is reported, also a second time.
                m_pDiagListe->Add(std::make_unique<CEStatExportEintrag>(
                    CEStatExportEintrag::kSchueler, kNichtGefunden, nullptr, nullptr, nullptr,
                    FormatLinguaText(kExportTexte, 3, name.c_str(), id.c_str())));
            }
            tabelle.SetZellText(zeile, klassenSpalte, klasse);
            for (std::size_t spalte = 0; spalte < tabelle.m_arSpalten.size(); ++spalte) {
                const auto& definition = tabelle.m_arSpalten[spalte];
                if (definition == nullptr || !definition->m_bPflicht) continue;
                std::string text;
                tabelle.GetZellText(zeile, static_cast<int>(spalte), text, false);
                if (!text.empty()) continue;
                Pruefung(CEStatExportEintrag::kSchueler, kPflichtfeldLeer, student, nullptr,
                         FormatLinguaText(kExportTexte, 4, std::string(kSchuelerTabelle).c_str(),
                                          definition->m_strName.c_str()));
            }
        }
        if (ziel) ziel.append_copy(tabelle.m_Tabelle);
    }

    const pugi::xml_node wurzel = m_pImportDokument->document_element();
    for (const pugi::xml_node element : wurzel.children("table")) {
        const std::string name = element.attribute("name").value();
        if (name.empty() || kEigeneTabellen.find(name) != std::string_view::npos) continue;
        CXmlTabelle weitere(m_pImportDokument.get(), name);
        if (weitere.Load(nullptr, {}) == 0 && ziel) ziel.append_copy(weitere.m_Tabelle);
    }
    return 0;
}
