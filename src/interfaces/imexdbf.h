#pragma once
// CImExDbf: the worker that drives one dBase table (CDbfTabelle) through
// the import and export loops of CImExBase: an export creates the table and
// appends one record per entity the table takes; an import reads the table
// record by record, skipping deleted and short records, and hands each row
// to the interchange record.

#include <filesystem>
#include <string>

#include "interfaces/imexbase.h"

class CDbfTabelle;

class CImExDbf : public CImExBase {
public:
    // The table is the caller's.
    CImExDbf(char modus, std::filesystem::path datei, CDbfTabelle* tabelle);

    // Points the worker at another file and table; the mode is set anew
    // (which forgets the progress).
    void Reset(char modus, std::filesystem::path datei, CDbfTabelle* tabelle);

    // Import: reads the table; otherwise creates it. 0, or -1.
    int Open(int art) override;
    // -1 when a created table could not be written.
    int Close() override;
    // A deleted or short record empties the record's fields and gives 1.
    int ReadRecord(CImExSatz& satz) override;
    // Appends a record when the table takes the record's values.
    int WriteRecord(CImExSatz& satz) override;
    int IsImportEnd(CImExSatz& satz) override;
    int AfterRecord() override { return 0; }
    // The table's error; 805.1 "Auf die Datei konnte nicht zugegriffen
    // werden." without a table; else why the run failed (LaufFehlerText).
    [[nodiscard]] std::string GetFehlerText() const override;

    [[nodiscard]] const std::filesystem::path& GetPfad() const { return m_Pfad; }

protected:
    // A failed export writes nothing.
    void Verwerfen() override;

private:
    CDbfTabelle* m_pTabelle;
    std::filesystem::path m_Pfad;
};
