#include "app/batchaktionen.h"

#include <filesystem>
#include <system_error>

#include "app/batchxml.h"
#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "interfaces/kvudateien.h"
#include "publishing/info_export.h"
#include "publishing/infohtmldienste.h"

namespace {

// The batch run's own texts.
constexpr int kTextKeinProfil = 90108;  // no static Info profile
constexpr int kTextKvuDatei = 90157;    // 1 not written, 2 not read

// Every action is built: the interface export and import of the numbered
// files, the HTML output of a static Info profile and the XML transfer.
class CFehlendeAktionen final : public IBatchAktionen {
public:
    CBatchErgebnis Export(int nummer, const std::string& pfad) override
    {
        return KvuErgebnis(ExportKvuDatei(nummer, pfad, 0), 1);
    }
    CBatchErgebnis Import(int nummer, const std::string& pfad, char trenner) override
    {
        // Without a file named each number reads the file its export writes.
        std::string datei = pfad;
        if (datei.empty()) {
            datei = KvuDateiName(nummer, {}).string();
            std::error_code fehler;
            if (!std::filesystem::is_regular_file(datei, fehler)) return {CBatchErgebnis::kKeineDatei, {}};
        }
        return KvuErgebnis(ImportKvuDatei(nummer, datei, trenner), 2);
    }
    CBatchErgebnis Html(const std::string& ordner, int profil) override
    {
        // Without the interface's services the pages are written through
        // the publishing's own.
        CInfoHtmlDienste dienste;
        IListeHtmlDienste* const vorher = SetListeHtmlDienste(&dienste);
        std::string fehlertext;
        const int ergebnis = HtmlBatchExport(ordner, profil, &fehlertext);
        SetListeHtmlDienste(vorher);
        if (ergebnis == 0) return {};
        if (ergebnis == -1 && fehlertext.empty()) fehlertext = LinguaText(kTextKeinProfil);
        return {CBatchErgebnis::kFehler, fehlertext};
    }
    CBatchErgebnis Xml(const std::string& pfad) override { return XmlBatchExport(pfad); }

private:
    // A file that could not be written (line 1) or read (line 2).
    static CBatchErgebnis KvuErgebnis(const SKvuErgebnis& kvu, int zeile)
    {
        if (kvu.ergebnis >= 0) return {};
        return {CBatchErgebnis::kFehler,
                FormatLinguaText(kTextKvuDatei, zeile, kvu.datei.string().c_str(), kvu.fehler.c_str())};
    }
};

}  // namespace

IBatchAktionen& StandardBatchAktionen()
{
    static CFehlendeAktionen aktionen;
    return aktionen;
}
