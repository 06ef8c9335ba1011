#pragma once
// CDbfTabelle: one dBase III table file (".dbf", no memo) as the school
// administration systems exchange it. The base owns the file's bytes, the
// 32-byte header and the field descriptors; it reads and appends records
// and converts field values between the record bytes and numbers, texts and
// dates. A table subclass defines its fields (DefineFelder), moves their
// values between the record and its members (DoFelder) and between its
// members and the interchange record (FromRecord, ToRecord).
//
// A table read is read whole when it opens; a table created collects its
// records and is written to a temporary name and renamed over the target
// when it closes, so a failed export leaves the previous file. Text fields
// hold code-page bytes: widths count bytes after encoding.

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/codepage.h"

class CDatum;
class CImExSatz;

// One field descriptor.
struct CDbfFeld {
    std::string name;  // upper case, at most 10 characters
    char typ = 'C';    // 'C' text, 'N' number, 'D' date, 'L' logical, others kept
    int offset = 1;    // in the record, after the deletion flag
    int laenge = 0;
    int dezimalen = 0;
};

// The date bytes of a header for a time: year (minus 1900, from 2000 minus
// 2000, as the programs that read these files expect), month, day. The
// local date, else the UTC date, else 0, 1, 1.
std::array<std::uint8_t, 3> DbfKopfDatum(std::time_t zeit);

class CDbfTabelle {
public:
    // Directions of the field operations.
    static constexpr int kLesen = 1;      // record to members
    static constexpr int kSchreiben = 2;  // members to record

    static constexpr int kKopfGroesse = 32;
    static constexpr int kFeldGroesse = 32;
    static constexpr std::uint8_t kKopfEnde = 0x0D;
    static constexpr std::uint8_t kDateiEnde = 0x1A;

    explicit CDbfTabelle(Codepage cp = Codepage::Cp1252);
    virtual ~CDbfTabelle();
    CDbfTabelle(const CDbfTabelle&) = delete;
    CDbfTabelle& operator=(const CDbfTabelle&) = delete;

    // ---- Fields ----
    // The base empties the field list; a subclass adds its fields.
    virtual void DefineFelder();
    // Type in upper case, name in upper case cut to 10 characters; 'C'
    // takes no decimals, 'D' length 8, 'L' length 1.
    void AddFeld(char typ, std::string_view name, int laenge, int dezimalen);
    // The 1-based index of the field named exactly so; -1 when none.
    [[nodiscard]] int FindFeld(std::string_view name) const;
    [[nodiscard]] const std::vector<CDbfFeld>& Felder() const { return m_aFelder; }

    // ---- The file ----
    // Reads header and descriptors (offsets recomputed from the lengths).
    // False when the file cannot be read or is no table; the cause stays.
    bool OpenRead(const std::filesystem::path& datei);
    // Starts a new table with the defined fields (written on Close).
    bool Create(const std::filesystem::path& datei);
    // 1 deleted record, -1 no whole record left, 0 a valid record (after
    // DoFelder(kLesen)).
    int ReadNext();
    // A record of the members (DoFelder(kSchreiben)): 0, -1 without a
    // created table.
    int AppendRecord();
    [[nodiscard]] bool IsEof() const;
    // A changed table gets its header (a positive count replaces the record
    // count) and the end byte and replaces the target; a table only read is
    // left as it was. False when writing failed (the message was shown).
    bool Close(int anzahl);
    // Drops a created table without writing anything.
    void Verwerfen();
    [[nodiscard]] std::error_code Fehler() const { return m_Fehler; }

    // ---- Header ----
    // Version 3, today's date, the header size from the fields.
    virtual void UpdateHeader();
    [[nodiscard]] const std::array<std::uint8_t, kKopfGroesse>& Kopf() const { return m_Kopf; }
    [[nodiscard]] std::uint32_t GetRecordCount() const;
    [[nodiscard]] int GetHeaderSize() const;
    [[nodiscard]] int GetRecordSize() const;
    // 0 (default): appended records do not count themselves.
    void SetCountRecords(int an) { m_bZaehlen = an; }

    // ---- The table's members ----
    // Moves every field between the record and the members; 0 here.
    virtual int DoFelder(int richtung);
    // Export: takes the record's values; 0 to write, non-zero to skip.
    virtual int FromRecord(CImExSatz& satz);
    // Import: puts the row just read into the record. 0 here.
    virtual int ToRecord(CImExSatz& satz);

    // ---- One field, by 1-based index or by name (only inside DoFelder):
    // 0, or -1 without a record or field (nothing changed). Direction
    // kLesen reads the field, any other writes it.
    virtual int DateFeld(int richtung, int index, CDatum& wert);
    virtual int DoubleFeld(int richtung, int index, double& wert);
    virtual int IntFeld(int richtung, int index, int& wert);
    virtual int StringFeld(int richtung, int index, std::string& wert);
    int DateFeldByName(int richtung, std::string_view name, CDatum& wert);
    int DoubleFeldByName(int richtung, std::string_view name, double& wert);
    int IntFeldByName(int richtung, std::string_view name, int& wert);
    int StringFeldByName(int richtung, std::string_view name, std::string& wert);

private:
    // The field of the index while a record is being read or appended.
    [[nodiscard]] const CDbfFeld* Feld(int index) const;
    // The field's bytes without leading and trailing blanks.
    [[nodiscard]] std::string FeldBytes(const CDbfFeld& feld) const;
    // The bytes into the field: left-aligned or right-aligned, blank padded,
    // cut to the field's length.
    void FeldSetzen(const CDbfFeld& feld, std::string_view bytes, bool rechts);
    void SetRecordCount(std::uint32_t anzahl);
    void SetHeaderSize(int groesse);
    void SetRecordSize(int groesse);
    [[nodiscard]] std::string KopfBytes() const;

    enum class Zustand : std::uint8_t { Zu, Lesen, Neu };

    Codepage m_Cp;
    Zustand m_Zustand = Zustand::Zu;
    std::filesystem::path m_Pfad;
    std::error_code m_Fehler;
    std::array<std::uint8_t, kKopfGroesse> m_Kopf{};
    std::vector<CDbfFeld> m_aFelder;
    // A table read: the whole file; a table created: its records.
    std::string m_Daten;
    std::size_t m_nPos = 0;
    // The record being read or appended; exists only during ReadNext and
    // AppendRecord.
    std::string m_Satz;
    bool m_bSatz = false;
    int m_bGeaendert = 0;
    int m_bZaehlen = 1;
};
