#pragma once
// CStatischesFenster: the descriptor of a single-instance window. Besides
// the generic descriptor it knows its record letter and writes its own
// group of window records; the records that belong to its window's
// subsystem (the extra records behind the main record, or the whole group
// when the main record itself carries that subsystem's settings) are kept
// as read and written back unchanged. A descriptor that still holds only
// its starting settings writes no record: reading such a record would give
// the same descriptor, and files of windows never used stay free of them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/fenster.h"

class IFensterSpalten;

class CStatischesFenster : public CFenster {
public:
    // How the descriptor's records are kept.
    enum class Saetze : std::uint8_t {
        Haupt,   // the main record from the descriptor, the records after it as read
        Gruppe,  // every record of the group as read
        Keine,   // read, never written
    };

    // The type code, the record letter, how the records are kept and up to
    // two fields of the main record that hold numbers of the window (0:
    // none).
    CStatischesFenster(std::string_view typ, char buchstabe, Saetze saetze, std::array<std::uint8_t, 2> zahlFelder = {});

    // Opens or activates the window through the opener its subsystem
    // registered for the type; nothing without one.
    void Open(int argument) override;

    [[nodiscard]] char GetBuchstabe() const { return m_cBuchstabe; }
    [[nodiscard]] Saetze GetSaetze() const { return m_eSaetze; }

    // The main "0D" record of the window (blank column 3).
    virtual void ReadMainRecord(std::string_view line);
    // A record of the window's subsystem, kept as read.
    void KeepRecord(std::string_view line) { m_aGehalten.emplace_back(line); }
    // A record of the window's group behind its main record: kept as read
    // unless the descriptor reads it itself.
    virtual void ReadNebenSatz(std::string_view line) { KeepRecord(line); }
    // A line of the window's group (from its "0D" record to the next one),
    // offered before the generic reader sees it: true when the descriptor
    // read it itself. The plain descriptor leaves every line to the generic
    // reader.
    virtual bool ReadGruppenSatz(std::string_view /*line*/) { return false; }
    // The window's records in writing order.
    virtual void WriteRecords(CAsciZeilen& zeilen);
    // Forgets the kept records and returns to the settings of a fresh
    // descriptor (a new or closed document, or before a file is read).
    virtual void Grundstellung();
    [[nodiscard]] const std::vector<std::string>& Kept() const { return m_aGehalten; }
    // The window's settings for the generic columns of its database row, in
    // the kind's fixed order (fensterspalten.h); here the numbers of the
    // main record's number fields.
    virtual void SpaltenTauschen(IFensterSpalten& spalten);

    // The numbers of the main record's number fields.
    std::array<std::int32_t, 2> m_aZahlen{};

protected:
    // The settings the descriptor starts with (called by the constructors).
    void GrundstellungMerken() { m_Grundstellung = *this; }
    // True when the descriptor holds nothing beyond its starting settings.
    [[nodiscard]] virtual bool IstGrundstellung() const;
    // Fills the record fields (the generic ones and the number fields).
    virtual void FillFields(Worte& worte, Texte& texte) const;

private:
    char m_cBuchstabe;
    Saetze m_eSaetze;
    std::array<std::uint8_t, 2> m_aZahlFelder;
    std::vector<std::string> m_aGehalten;
    CFenster m_Grundstellung;
};

// Opens the window of a static descriptor with the open argument. The
// subsystem of each window registers its opener by type code (an empty one
// removes it).
using FensterOeffner = std::function<void(CStatischesFenster& fenster, int argument)>;
void SetFensterOeffner(std::uint16_t typ, FensterOeffner oeffner);
