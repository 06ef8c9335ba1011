#pragma once
// CImExXml: the worker of an XML file read or written as a table. An import
// loads the document, selects the rows by a path relative to the document
// element (or to a given node) and walks them with the driver loop:
// ReadRecord fetches the current row and its child nodes (the columns),
// the subclass reads the columns into the record, AfterRecord moves to the
// next row. An export creates the document, builds it element by element
// in WriteRecord and saves it at the end.
//
// Error codes besides those of xmldom.h: -1010 no document element, -1011
// the path selects no list (SelectTable returns 1 then), -1012 the list's
// length unknown, -1020 no row at the row index, -1021 the row's children
// unknown.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/imexbase.h"
#include "interfaces/xmldom.h"

class CImExXml : public CImExBase {
public:
    static constexpr int kKeinWurzelElement = -1010;
    static constexpr int kKeineTabelle = -1011;
    static constexpr int kTabellenLaenge = -1012;
    static constexpr int kKeineZeile = -1020;
    static constexpr int kKeineSpalten = -1021;

    CImExXml(char modus, std::filesystem::path datei);
    ~CImExXml() override;

    // Each subclass loads or creates its document here.
    int Open(int art) override = 0;
    int Close() override { return 0; }
    // The row at the row index and its child nodes: 0, or -1 with error
    // -1020 or -1021. The record is left to the subclass.
    int ReadRecord(CImExSatz& satz) override;
    // Subclasses write their elements: 0.
    int WriteRecord(CImExSatz& satz) override;
    // In import mode: the row index has reached the row count; otherwise 1.
    int IsImportEnd(CImExSatz& satz) override;
    // In import mode the next row. 0.
    int AfterRecord() override;
    // The text of the error code; for -1002 the parser's line, column and
    // reason.
    [[nodiscard]] std::string GetFehlerText() const override;
    // A refused record is named by the file and the line its row begins in
    // (0 when the row was not read from the file).
    [[nodiscard]] std::string GetQuelle() const override { return m_Datei.string(); }
    [[nodiscard]] int GetQuellZeile() const override;

    // The file into the document; the result is kept as the error code.
    virtual int LoadDocument();
    // The DOM's own save of the document into the file; the result is kept
    // as the error code.
    virtual int SaveDocument();
    // Selects the rows: 0, 1 when the path selects no list (error -1011),
    // -1 for error -1010 or -1012. A null parent means the document element.
    virtual int SelectTable(const std::string& pfad, pugi::xml_node parent);
    int SelectTable(const std::string& pfad);
    // In import mode back to the first row. 0.
    virtual int ResetRows();
    [[nodiscard]] virtual int GetRowCount() const { return m_nZeilenAnzahl; }

    void SetFileName(std::filesystem::path datei) { m_Datei = std::move(datei); }
    [[nodiscard]] const std::filesystem::path& GetFileName() const { return m_Datei; }
    [[nodiscard]] int GetFehler() const { return m_nFehler; }
    [[nodiscard]] int GetRowIndex() const { return m_nZeile; }

    // The document; null before one is created or loaded.
    [[nodiscard]] pugi::xml_document* GetDokument() const { return m_pDokument.get(); }
    // The row ReadRecord fetched and its child nodes.
    [[nodiscard]] pugi::xml_node GetAktuelleZeile() const;
    [[nodiscard]] const std::vector<pugi::xml_node>& GetSpalten() const;

protected:
    void SetFehler(int fehler) { m_nFehler = fehler; }
    // Puts the row index past the last row: the import reads nothing more.
    void ZeilenUeberspringen() { m_nZeile = m_nZeilenAnzahl; }
    // LoadDocument keeps the comments as nodes.
    void SetKommentareLaden(bool laden) { m_bKommentare = laden; }

    std::unique_ptr<pugi::xml_document> m_pDokument;

private:
    struct CZeilen;

    int m_nFehler = 0;
    bool m_bKommentare = false;
    XmlParseFehler m_ParseFehler;
    std::unique_ptr<CZeilen> m_pZeilen;
    int m_nZeile = 0;
    int m_nZeilenAnzahl = 0;
    std::filesystem::path m_Datei;
    std::vector<std::size_t> m_aZeilenEnden;
};
