#pragma once
// CImExBase: the worker of one import or export. It knows its direction
// ('I' import, 'E' export), drives one interchange record through the
// school data (Run, ExportLoop) and reports progress and the busy state to
// callbacks the interface sets. The subclasses add the outside resource: a
// text file (CImExFile), a table, an XML document.
//
// Every operation returns 0 for success, a negative value for an error that
// ends the transfer; ReadRecord and the export steps return 1 to skip a
// record.

#include <functional>
#include <string>

class CImExSatz;

class CImExBase {
public:
    // Mode letters.
    static constexpr char kExport = 'E';
    static constexpr char kImport = 'I';

    // Progress: the position within the range von..bis.
    using FortschrittFn = std::function<void(int position, int von, int bis)>;
    // The busy pointer: on at the start of a transfer, off at its end.
    using SanduhrFn = std::function<void(bool an)>;

    // A new worker serves a new transfer: the interface question asks again
    // for every item.
    explicit CImExBase(char modus);
    virtual ~CImExBase() = default;
    CImExBase(const CImExBase&) = delete;
    CImExBase& operator=(const CImExBase&) = delete;

    // Sets the mode and forgets the progress callback.
    virtual void SetModus(char modus);
    [[nodiscard]] virtual char GetModus() const { return m_cModus; }

    virtual int Open(int art) = 0;
    virtual int Close() = 0;
    virtual int ReadRecord(CImExSatz& satz) = 0;
    virtual int WriteRecord(CImExSatz& satz) = 0;
    virtual int IsImportEnd(CImExSatz& satz) = 0;
    // In export mode the record's end, otherwise 1.
    virtual int IsExportEnd(CImExSatz& satz);
    // Called after every record.
    virtual int AfterRecord() = 0;
    // Hands one read record to the model by its kind.
    virtual int Dispatch(CImExSatz& satz);
    // Fills the record with the next entity of its kind: 0 filled, a
    // positive value skip it, a negative value an error.
    virtual int ExportStep(CImExSatz& satz);
    // The import operation and the export step the record's kind selects
    // (the plug-in callback uses them without a worker); the export step
    // leaves the fields as they are.
    static int ImportNachArt(CImExSatz& satz);
    static int ExportNachArt(CImExSatz& satz);
    // Exports the entities of the kind into the open resource (those
    // flagged 'I' only with `alle`): the last step's value, 0 when there was
    // nothing to export.
    virtual int ExportLoop(int art, int alle, int optionen);
    // The whole transfer of one kind: open, import or export, close.
    virtual int Run(int art, int alle, int optionen);
    // Before an import: the views are refreshed.
    virtual void BeforeImport();
    // After an import: the start windows open again.
    virtual void AfterImport();
    // The text of the last error; empty here.
    [[nodiscard]] virtual std::string GetFehlerText() const { return {}; }
    // Where the record just read stands, for the message of a refused
    // record: the file's name and the line (from 1); empty and 0 here.
    [[nodiscard]] virtual std::string GetQuelle() const { return {}; }
    [[nodiscard]] virtual int GetQuellZeile() const { return 0; }
    // Puts a refused record into the message list: the source, its line
    // and the reason.
    void AblehnungMelden(const std::string& grund) const { AblehnungMelden(grund, GetQuellZeile()); }
    // The same for a record of line `zeile`, taken after the file was read
    // (a record the planner chose in a matching step).
    void AblehnungMelden(const std::string& grund, int zeile) const;
    // A line taken with something the planner should know (an element it
    // named was made new): named in the message list like a refused one,
    // as a warning that fails nothing.
    void HinweisMelden(const std::string& hinweis) const;
    // The reason a record was refused for, when it was: named with line
    // `zeile` and emptied. True when there was one.
    bool SatzAblehnungMelden(CImExSatz& satz, int zeile) const;
    // The records refused so far.
    [[nodiscard]] int GetAblehnungen() const { return m_nAblehnungen; }
    // The records refused by the last Run (a worker that reads several
    // files runs once per file); all of them for a worker used without Run.
    [[nodiscard]] int GetLaufAblehnungen() const { return m_nAblehnungen - m_nAblehnungenVorLauf; }
    // The message of the last refused record, as the message list shows
    // it; empty when none was refused. A file that failed over a refused
    // record gives it as its error.
    [[nodiscard]] const std::string& GetAblehnungText() const { return m_strAblehnung; }
    // Why the last Run failed when its resource gives no error: the record
    // it refused last, else the source and the line it stopped at.
    [[nodiscard]] std::string LaufFehlerText() const;

    void SetBeforeImport(int an) { m_bBeforeImport = an; }
    void SetAfterImport(int an) { m_bAfterImport = an; }

    void SetFortschritt(FortschrittFn fn) { m_Fortschritt = std::move(fn); }
    void SetSanduhr(SanduhrFn fn) { m_Sanduhr = std::move(fn); }
    // The range, the step and the position `von`; the values are passed on
    // whole.
    void InitProgress(int von, int bis, int schritt);
    // One step on (not beyond the range's end).
    void StepProgress();
    void SetProgressPos(int position);

protected:
    // A transfer that failed throws away what it wrote so far, so the
    // previous content of the target stays; nothing here.
    virtual void Verwerfen() {}
    // A line's record that the model refuses fails the whole file (the
    // school stays as it was), as a line the reader refuses does: for
    // readers that check their lines.
    void SetAblehnungScheitert(bool an) { m_bAblehnungScheitert = an; }

private:
    mutable int m_nAblehnungen = 0;
    int m_nAblehnungenVorLauf = 0;
    mutable std::string m_strAblehnung;
    bool m_bAblehnungScheitert = false;
    int ExportSchleife(CImExSatz& satz, int alle);
    void Sanduhr(bool an) const;

    char m_cModus;
    int m_bBeforeImport = 1;
    int m_bAfterImport = 1;
    FortschrittFn m_Fortschritt;
    SanduhrFn m_Sanduhr;
    int m_nVon = 0;
    int m_nBis = 0;
    int m_nSchritt = 1;
    int m_nPosition = 0;
};
