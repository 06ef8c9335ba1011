#pragma once
// What the data file asks of the exam planning: the "0k" and "kk" lines
// read, the exams written one at a time, the exams forgotten for a new
// document, and their numbers made unique after a file was read. The exam
// planning registers itself here; without it the records are passed over
// and none are written.

#include <string>
#include <string_view>

class CAsciZeilen;
class IFensterSpalten;

class IKlausurDatei {
public:
    virtual ~IKlausurDatei() = default;

    // Every exam and the exam the reader remembers are gone; the planning
    // settings are those of a new document.
    virtual void DeleteAll() = 0;
    // A "0k" line or a "kk" line of the exam read last.
    virtual void ReadRecord(std::string_view line) = 0;
    // The main window record of the exam planning ("0D" of kind 'k'): the
    // planning's settings.
    virtual void ReadFensterSatz(std::string_view line) = 0;
    // Puts the settings into the main window record being written.
    virtual void FensterSatzSchreiben(std::string& line) = 0;
    // True while the settings are those of a new document.
    [[nodiscard]] virtual bool FensterGrundstellung() const = 0;
    // The settings for the generic columns of the window's database row
    // (model/fensterspalten.h).
    virtual void FensterSpalten(IFensterSpalten& spalten) = 0;
    // After a file was read: duplicate exam numbers get new ones.
    virtual void NummernPruefen() = 0;
    // The exams to write (deleted ones are not written) and the records of
    // one of them.
    [[nodiscard]] virtual int KlausurZahl() const = 0;
    virtual void WriteKlausur(int index, CAsciZeilen& zeilen) = 0;
};

// The registered exam planning, or null.
IKlausurDatei* GetKlausurDatei();
IKlausurDatei* SetKlausurDatei(IKlausurDatei* datei);
