#pragma once
// CDifFile: one transfer of the classic DIF/ASCII text files of the KVU
// series: "KVU003.TXT" classes, "KVU005.TXT" rooms, "KVU006.TXT" subjects,
// "KVU007.TXT" departments, "KVU009.TXT" break supervisions (element
// lists), "KVU002.TXT" lessons and "KVU001.TXT" timetable (lesson list).
// One line per record; every field, the last one included, is followed by
// the separator; texts stand between quote characters.
//
// The element kinds write and read their own columns through IDifDatei;
// the lessons go through difuntexport.h (export) and difunt.h (import).
// Export writes to a temporary name and renames, so a failed export keeps
// the previous file. Import reads up to the first empty line, creating the
// elements that lines name and the lists do not hold.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "interfaces/imexdatei.h"
#include "interfaces/difdatei.h"

class CElListe;
class CImportLauf;
class CUntListe;

class CDifFile final : public CImExFile, public IDifDatei {
public:
    // The flag word: the lesson list is written as timetable ("KVU001.TXT").
    static constexpr int kStundenplan = 0x01;

    // modus: kImport or kExport. Separator ',' and quote '"' until set.
    CDifFile(char modus, std::filesystem::path pfad);

    // What the transfer works on: an element list, or the lesson list (with
    // kStundenplan for the timetable).
    void SetElListe(CElListe* liste) { m_pElListe = liste; }
    void SetUntListe(CUntListe* liste, int flags)
    {
        m_pUntListe = liste;
        m_nFlags = flags;
    }

    // A caller that reports a failure itself (GetFehlerText) turns message
    // 42.1 off.
    void SetOhneMeldung(bool ohne) { m_bOhneMeldung = ohne; }

    // Writes the source into the file. A file that cannot be written gives
    // message 42.1 and -1; otherwise 0.
    int Export();
    // Reads the file into the target list, then brings the model and the
    // views up to date. A file that cannot be read gives message 42.1,
    // changes nothing and returns -1; so does a lesson file with a line
    // refused (the message list names it). Otherwise 0.
    int Import();

    // ---- IDifDatei: writing ----
    void NewLine() override;
    void PutText(std::string_view text) override;
    void PutChar(char zeichen) override;
    void PutElement(const CElement* element) override;
    void PutInt(int wert) override;
    void PutIntOrEmpty(int wert, bool leer) override;
    void PutDecimal(int wert, bool leer, int stellen) override;
    void PutDate(const CDatum& datum, bool leer) override;
    void WriteLine() override;
    using CImExFile::WriteLine;

    // ---- IDifDatei: reading (the field readers of CImExFile) ----
    void GetText(int n, std::string& ziel) const override { CImExFile::GetText(n, ziel); }
    int GetInt(int n, std::int32_t& ziel, int flag) const override { return CImExFile::GetInt(n, ziel, flag); }
    int GetShort(int n, std::int16_t& ziel, int flag) const override { return CImExFile::GetShort(n, ziel, flag); }
    int GetByte(int n, std::uint8_t& ziel, int flag) const override { return CImExFile::GetByte(n, ziel, flag); }
    void GetChar(int n, char& ziel) const override { CImExFile::GetChar(n, ziel); }
    void GetFixedText(int n, char* ziel, int breite) const override { CImExFile::GetFixedText(n, ziel, breite); }
    int GetDate(int n, CDatum& ziel, int flag, int richtung) const override
    {
        return CImExFile::GetDate(n, ziel, flag, richtung);
    }
    CElement* GetElement(int n, char art) override;
    void GetColours(int n, CElement& element) const override;

    // The element of the list that column n names, created (or revived)
    // when the list has none; null for an empty column or ".".
    CElement* GetElement(int n, CElListe& liste) const;

private:
    // The element lines or the lesson lines of an import; false at a line
    // the file cannot be taken with (cut inside a text, another encoding,
    // another separator), which the message list names.
    bool ImportZeilen();
    // Why the line's key may not be read here: an element key or a lesson
    // number (other than the open lesson's) an earlier line gave; else
    // empty.
    [[nodiscard]] std::string SchluesselGelesen(int offeneNummer);
    // Change bits, recalculation and views after an import.
    void NachImport(CImportLauf& lauf);

    CElListe* m_pElListe = nullptr;   // not owned
    CUntListe* m_pUntListe = nullptr;  // not owned
    int m_nFlags = 0;
    bool m_bOhneMeldung = false;
};
