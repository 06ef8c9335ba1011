#pragma once
// CAsciDoc: the document base of every text file the program reads or writes
// line by line (the data file, the old-format export, the language file, the
// formats file).
//
// Reading hands the file to the virtual ReadLine one line at a time; the
// subclass decodes the line. Writing asks the virtual ProduceLines for
// batches of lines, which the subclass builds in the output lines with the
// writers of CAsciZeilen; every line is stored followed by CR LF. A call of
// ProduceLines that produces no line ends the file.
//
// On disk the lines are in the file's Windows code page (DateiCodepage).
// ReadLine gets a line as UTF-8, or as the file's bytes while SetRohLesen is
// on (the old file format, whose DOS letters its reader converts itself).
// Fixed columns of the file count its bytes: a reader that takes a text from
// a fixed column behind a non-ASCII character reads the line's bytes.
// A written file replaces the old one in one step, only when it is complete.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/ascizeilen.h"
#include "base/codepage.h"
#include "document/asciarchiv.h"
#include "document/detail/gehaltenedatei.h"

class CAsciDoc : public CAsciZeilen {
public:
    // LoadFile flags.
    static constexpr int kLadenOhneStatus = 0x01;  // no status-bar text

    CAsciDoc();
    ~CAsciDoc() override = default;

    // ---- Document slots of the framework -----------------------------------

    // Reads (archive loading) or writes (archive storing) the whole file.
    virtual void Serialize(CAsciArchiv& archiv);
    // Empties the output lines, sets lines read and group lines read to 0 and
    // closes the held file.
    virtual void DeleteContents();
    // The framework's document open: DokumentLesen.
    virtual bool OnOpenDocument(const std::filesystem::path& pfad);
    // Saves the file: the status text "Daten speichern: <path>" while it
    // runs, lines stored 0, the output lines emptied, then DokumentSchreiben.
    // False when the file could not be written; the old file is then whole.
    virtual bool OnSaveDocument(const std::filesystem::path& pfad);

    // ---- Own slots --------------------------------------------------------

    // The start and the end of a write: nothing here.
    virtual void BeginWrite(CAsciArchiv& archiv);
    virtual void WriteTrailer(CAsciArchiv& archiv);
    // Lines read, then counts it up by one.
    virtual int NextLineNr();
    // Reads the file and keeps it open (the steps are listed at LoadFile in
    // the source). 1 when the file was read, 0 when it could not be read.
    virtual int LoadFile(const std::filesystem::path& pfad, int flags = 0);
    // One read line; a result other than 0 stops the read.
    virtual int ReadLine(const std::string& zeile);
    // A further line to store after a batch; an empty text ends the batch.
    virtual std::string NextExtraLine();
    // Builds the next batch in the output lines; here it produces nothing.
    virtual void ProduceLines();

    // ---- Hooks of the platform --------------------------------------------

    // The code page of the file on disk: by the school's country code.
    [[nodiscard]] virtual Codepage DateiCodepage() const;
    // Shows the text in pane 0 of the status bar and returns the text shown
    // before. Without a status bar (here) nothing is shown.
    virtual std::string SetStatusText(const std::string& text);

    // ---- State --------------------------------------------------------------

    // Clears the minimum line width and both open-mode settings (the next
    // LoadFile tests the file first and holds it exclusively).
    void ResetState();

    // Read lines shorter than this are padded with blanks (at most 100).
    void SetMinZeilenBreite(std::uint16_t breite) { m_nMinBreite = breite; }
    [[nodiscard]] std::uint16_t GetMinZeilenBreite() const { return m_nMinBreite; }
    // false: LoadFile first tests that the file opens for reading.
    void SetOhnePruefung(bool ohne) { m_bOhnePruefung = ohne; }
    // The next LoadFile holds the file shared instead of exclusively.
    void SetNaechstesGeteilt(bool geteilt) { m_bNaechstesGeteilt = geteilt; }
    // Deliver the file's bytes to ReadLine instead of UTF-8.
    void SetRohLesen(bool roh) { m_bRohLesen = roh; }
    [[nodiscard]] bool IsRohLesen() const { return m_bRohLesen; }

    [[nodiscard]] int GetZeilenGelesen() const { return m_nZeilenGelesen; }
    [[nodiscard]] int GetGruppenZeilen() const { return m_nGruppenZeilen; }
    [[nodiscard]] int GetZeilenGespeichert() const { return m_nZeilenGespeichert; }
    [[nodiscard]] std::uint64_t GetBytesGelesen() const { return m_nBytesGelesen; }
    [[nodiscard]] std::uint64_t GetDateiLaenge() const { return m_nDateiLaenge; }
    [[nodiscard]] bool IsLoading() const { return m_bLaden; }
    void SetLoading(bool laden) { m_bLaden = laden; }
    // True while the document holds its file open (after LoadFile).
    [[nodiscard]] bool HaeltDatei() const { return m_Datei.IsOffen(); }
    // Why the last save failed: the system's error of the file, or none
    // when the lines could not be produced.
    [[nodiscard]] std::error_code GetSchreibFehler() const { return m_SchreibFehler; }

protected:
    // The framework's document open: DeleteContents, then Serialize reading
    // the file. False when the file cannot be opened or read.
    bool DokumentLesen(const std::filesystem::path& pfad);
    // The framework's document save: Serialize storing, then the bytes
    // replace the file in one step. False on any failure (file untouched).
    bool DokumentSchreiben(const std::filesystem::path& pfad);

private:
    void Lesen(CAsciArchiv& archiv);
    void Schreiben(CAsciArchiv& archiv);
    // Hands one collected line to ReadLine; true when the read stops.
    bool ZeileAbgeben(std::string& zeile);
    // Stores one line and its line end; `getrimmt`: the line ends in no
    // white space already (FinishLines made it so).
    void Speichern(CAsciArchiv& archiv, std::string& zeile, bool getrimmt);

    CGehalteneDatei m_Datei;
    int m_nZeilenGelesen = 0;
    int m_nZeilenGespeichert = 0;
    int m_nGruppenZeilen = 0;
    std::uint16_t m_nMinBreite = 0;
    bool m_bOhnePruefung = true;
    bool m_bNaechstesGeteilt = false;
    bool m_bLaden = false;
    bool m_bRohLesen = false;
    std::uint64_t m_nBytesGelesen = 0;
    std::uint64_t m_nDateiLaenge = 0;
    std::error_code m_SchreibFehler;
    // The memory the bytes of the last save were collected in, kept for the
    // next save (a file of its size needs no new pages then).
    std::string m_SchreibPuffer;
};
