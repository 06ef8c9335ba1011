// The E-Stat export of class curricula: one SVN_KLASSE_STUNDENTAFEL row
// per curriculum line with an E-Stat kind, numbered as the lesson export
// numbered it, the class-specific lesson categories in
// SVN_KLASSE_STT_UKATEGORIE, and the checks of the lines against the value
// tables. The classes come in class-list order.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "base/int64text.h"
#include "base/linguaformat.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatschema.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "model/kla.h"
#include "model/sttafel.h"
#include "planning/diagitem.h"

namespace estatstundentafel {
namespace {

// The export's texts: line 7 the hours outside the range, 8 a required
// subject without line, 9 and 10 a specific category without form or
// lesson category.
constexpr int kExportTexte = 90262;

constexpr int kLehrbereiche = 0x00000004;
constexpr int kUnterrichtsfaecher = 0x00000200;
constexpr int kStundentafelSchema = 4;
constexpr int kKategorieSchema = 7;

enum PruefungNr {
    kOhneLehrbereich = 9,
    kOhneJahrgangseintrag = 19,
    kStundenBereich = 31,
    kBsstFachFehlt = 36,
    kOhneForm = 38,
    kOhneKategorie = 39,
    kLehrbereichUngueltig = 45,
    kBsstFachUngueltig = 49,
    kKategorieUngueltig = 50,
    kBsstFachDoppelt = 53,
};

// A base-curriculum subject the class's lesson categories require.
struct CPflichtFach {
    std::int64_t id = 0;
    std::int64_t lehrbereich = 0;
    int anzahl = 0;
};

// A class-specific lesson category.
struct CSpezKategorie {
    int id = 0;
    int kategorie = 0;
    int form = 0;
    std::string name;
};

bool InTabelle(int flag, std::int64_t id)
{
    const CEStatWerte* werte = GetEStatDaten().TabelleVonFlag(flag);
    return werte != nullptr && EStatFindById(*werte, id) != nullptr;
}

// The number in the characters [von, von + 5) of the hours text.
double Stunden(const std::string& text, std::size_t von)
{
    double zahl = 0;
    if (von < text.size()) {
        const std::size_t bis = std::min(text.size(), von + 5);
        std::from_chars(text.data() + von, text.data() + bis, zahl);
    }
    return zahl;
}

// A text whose "%.1f" are filled with numbers written with a point.
std::string BereichText(int stunden, const std::string& tafel, const std::string& fach, double min, double max)
{
    std::string format = LinguaFormat(kExportTexte, 7);
    for (std::size_t pos = format.find("%.1f"); pos != std::string::npos; pos = format.find("%.1f", pos)) {
        format.replace(pos, 4, "%s");
    }
    return FormatText(format.c_str(), stunden, tafel.c_str(), fach.c_str(), EStatZehntel(min).c_str(),
                      EStatZehntel(max).c_str());
}

}  // namespace
}  // namespace estatstundentafel

int CImExEStat::ExportKlassenstundentafeln()
{
    using namespace estatstundentafel;
    CEStatDaten& daten = GetEStatDaten();
    daten.LoadTabellen(kEStatUkategorie | kEStatUfach, kEStatAlleEinzeln);
    CXmlTabelle tafeln(m_pDokument.get(), {});
    GetEStatSchema(kStundentafelSchema, tafeln.m_arSpalten);
    tafeln.Create(m_pDokument.get(), EStatSchemaTabelle(kStundentafelSchema));
    CXmlTabelle kategorien(m_pDokument.get(), {});
    GetEStatSchema(kKategorieSchema, kategorien.m_arSpalten);
    kategorien.Create(m_pDokument.get(), EStatSchemaTabelle(kKategorieSchema));
    const CEStatWerte& ufaecher = *daten.TabelleVonFlag(kEStatUfach);
    int spezId = -1;
    int laufNr = 1;

    for (CKlassenZeilen& klasse : m_aSttZeilen) {
        if (klasse.zeilen.empty()) continue;
        CKla& kla = *klasse.kla;
        const std::string tafelName = kla.m_pStTafel != nullptr ? kla.m_pStTafel->m_strName : std::string();
        const auto pruefung = [&](int nummer, CSttFach& zeile) {
            m_pDiagListe->AddUnique(
                std::make_unique<CEStatExportEintrag>(CEStatExportEintrag::kUnterricht, nummer, nullptr, &kla, zeile));
        };
        const auto eigene = [&](int bereich, int nummer, std::string text) {
            m_pDiagListe->Add(std::make_unique<CEStatExportEintrag>(bereich, nummer, nullptr, &kla, nullptr, std::move(text)));
        };

        std::vector<CPflichtFach> pflicht;
        CEStatIds ids;
        if (daten.GetKategorien(kla, ids) >= 0) {
            for (const auto& fach : ufaecher) {
                if (std::ranges::find(ids, fach->Zusatz) != ids.end()) pflicht.push_back({fach->Id, 0, 0});
            }
        }
        std::vector<CSpezKategorie> spezifisch;

        for (CEStatSttFach& kopie : klasse.zeilen) {
            Nummerieren(kla, kopie);
            const CSttFach& fach = kopie.m_Fach;
            CSttFach& quelle = *kopie.m_pQuelle;
            const std::int32_t lehrbereich = fach.m_aStatistik[kSttEStatL];
            const std::int32_t katalog = fach.m_aStatistik[kSttEStatNummer];
            const char art = fach.m_cStatistik;
            if (lehrbereich == 0) {
                pruefung(kOhneLehrbereich, quelle);
            } else if (!InTabelle(kLehrbereiche, lehrbereich)) {
                pruefung(kLehrbereichUngueltig, quelle);
            }
            int spezKategorie = 0;
            if (art == 'B') {
                if (!InTabelle(kEStatUkategorie, katalog)) pruefung(kKategorieUngueltig, quelle);
            } else if (art == 'F') {
                if (const auto it = std::ranges::find(pflicht, std::int64_t{katalog}, &CPflichtFach::id); it != pflicht.end()) {
                    if (it->lehrbereich == 0) it->lehrbereich = lehrbereich;
                    if (++it->anzahl > 1) pruefung(kBsstFachDoppelt, quelle);
                }
                if (const CEStatWert* bsst = EStatFindById(ufaecher, katalog); bsst != nullptr) {
                    const double min = Stunden(bsst->Text, 0);
                    const double max = Stunden(bsst->Text, 6);
                    if (kopie.m_nStunden < min || kopie.m_nStunden > max) {
                        m_pDiagListe->AddUnique(std::make_unique<CEStatExportEintrag>(
                            CEStatExportEintrag::kUnterricht, kStundenBereich, nullptr, &kla, nullptr,
                            BereichText(kopie.m_nStunden, tafelName, fach.m_strFach, min, max)));
                    }
                } else {
                    pruefung(kBsstFachUngueltig, quelle);
                }
            } else if (art == 'S') {
                const std::int32_t form = fach.m_aStatistik[kSttEStatViert];
                auto it = std::ranges::find_if(spezifisch, [&](const CSpezKategorie& k) {
                    return k.kategorie == katalog && k.form == form;
                });
                if (it == spezifisch.end()) {
                    spezifisch.push_back({spezId--, katalog, form, fach.m_strFach});
                    it = std::prev(spezifisch.end());
                }
                spezKategorie = it->id;
            }

            pugi::xml_node zeile;
            if (tafeln.AddZeile(zeile) != 0) continue;
            const auto zelle = [&](const std::string& text, bool erzwingen = false) {
                tafeln.AddZelle(zeile, text, erzwingen);
            };
            const auto zahl = [](bool mit, std::int64_t wert) { return mit ? Int64ToStr(wert) : std::string(); };
            zelle(Int64ToStr(EStatZeilenId(kla, kopie.m_nSerial)));
            zelle(kla.m_strFremdschluessel);
            zelle(zahl(art == 'F' && katalog != 0, katalog));
            zelle(zahl(art == 'B' && katalog != 0, katalog));
            zelle(zahl(art == 'S', spezKategorie));
            zelle(std::to_string(lehrbereich));
            zelle(fach.m_strFach);
            zelle(fach.m_nFlagI != 0 ? EStatZehntel(kopie.m_nStunden - 0.5) : std::to_string(kopie.m_nStunden));
            zelle({}, true);
            zelle(std::to_string(kopie.m_nReihenfolge));
            zelle(std::to_string(kopie.m_nAnzahl));
        }

        for (const CPflichtFach& fach : pflicht) {
            if (fach.anzahl >= 1) continue;
            const CEStatWert* bsst = EStatFindById(ufaecher, fach.id);
            const CEStatWerte* faecher = daten.TabelleVonFlag(kUnterrichtsfaecher);
            const CEStatWert* name = bsst != nullptr && faecher != nullptr ? EStatFindById(*faecher, bsst->Bezug) : nullptr;
            eigene(CEStatExportEintrag::kUnterricht, kBsstFachFehlt,
                   FormatLinguaText(kExportTexte, 8, tafelName.c_str(), name != nullptr ? name->Text.c_str() : "?"));
        }

        for (const CSpezKategorie& kategorie : spezifisch) {
            const CEStatWert* stufe = nullptr;
            if (daten.FindJahrgangsstufe(kla, stufe) < 0 || stufe == nullptr) {
                m_pDiagListe->AddUnique(std::make_unique<CEStatExportEintrag>(CEStatExportEintrag::kStammdaten,
                                                                             kOhneJahrgangseintrag, nullptr, &kla));
                stufe = nullptr;
            }
            pugi::xml_node zeile;
            if (kategorien.AddZeile(zeile) != 0) continue;
            kategorien.AddZelle(zeile, std::to_string(kategorie.id), false);
            kategorien.AddZelle(zeile, std::to_string(laufNr++), false);
            if (kategorie.form == 0)
                eigene(CEStatExportEintrag::kUnterricht, kOhneForm,
                       FormatLinguaText(kExportTexte, 9, tafelName.c_str(), kategorie.name.c_str()));
            kategorien.AddZelle(zeile, std::to_string(kategorie.form), false);
            if (kategorie.kategorie == 0)
                eigene(CEStatExportEintrag::kUnterricht, kOhneKategorie,
                       FormatLinguaText(kExportTexte, 10, tafelName.c_str(), kategorie.name.c_str()));
            kategorien.AddZelle(zeile, std::to_string(kategorie.kategorie), false);
            kategorien.AddZelle(zeile, stufe != nullptr ? Int64ToStr(stufe->Id) : std::string(), false);
            kategorien.AddZelle(zeile, kla.m_strFremdschluessel, false);
        }
        klasse.zeilen.clear();
    }
    m_aSttZeilen.clear();
    return 0;
}
