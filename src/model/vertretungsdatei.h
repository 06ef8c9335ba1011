#pragma once
// What the data file asks of the substitution planning and its calendar:
// the calendar built afresh at the first record after the header, the
// absences ("0A"), substitutions ("0V"), events ("0W"), absence ranges
// ("0X") and calendar days ("0K" with "Ks", "Kt", "Kn") read and
// written, and the calendar's clean-up after a file was opened. The
// substitution planning registers itself here; without one the records are
// passed over and none are written.

#include <string_view>

class CAsciZeilen;

class IVertretungsDatei {
public:
    virtual ~IVertretungsDatei() = default;

    // The new-document defaults: substitution planning leaves its mode and
    // starts empty with a calendar of the school year.
    virtual void NeuesDokument() {}
    // The first record after the header records: the calendar is built for
    // the school year the header gave.
    virtual void LeseBeginn() = 0;
    // An "0A" line.
    virtual void ReadAbsenz(std::string_view line) = 0;
    // A "0K" line, and the "Ks", "Kt" and "Kn" lines that follow it.
    virtual void ReadKalenderTag(std::string_view line) = 0;
    virtual void ReadKalenderUnterSatz(std::string_view line) = 0;
    // An "0V" substitution, "0W" event or "0X" absence range line; the
    // sub-records ("Va", "Vk", "Wa" to "Wr") go to the record read last.
    virtual void ReadVertretung(std::string_view line) = 0;
    virtual void ReadVeranstaltung(std::string_view line) = 0;
    virtual void ReadZeitraum(std::string_view line) = 0;
    virtual void ReadUnterSatz(std::string_view line) = 0;
    // After a file was opened: the calendar takes its free marks and texts
    // over, the absences their day entries and events, and the planning of
    // a file saved in substitution mode is prepared for the current day.
    virtual void NachLaden() = 0;

    // The absences and the calendar days in their order, one object's lines
    // at a time (nothing for one that is not stored).
    [[nodiscard]] virtual int AbsenzZahl() const = 0;
    virtual void WriteAbsenz(int index, CAsciZeilen& zeilen) = 0;
    [[nodiscard]] virtual int KalenderTagZahl() const = 0;
    virtual void WriteKalenderTag(int index, CAsciZeilen& zeilen) = 0;
    // The absence ranges, substitutions and events the same way.
    [[nodiscard]] virtual int ZeitraumZahl() const = 0;
    virtual void WriteZeitraum(int index, CAsciZeilen& zeilen) = 0;
    [[nodiscard]] virtual int VertretungZahl() const = 0;
    virtual void WriteVertretung(int index, CAsciZeilen& zeilen) = 0;
    [[nodiscard]] virtual int VeranstaltungZahl() const = 0;
    virtual void WriteVeranstaltung(int index, CAsciZeilen& zeilen) = 0;
    // The colours of the substitution kinds: one "0v" line read, and every
    // "0v" record written (a step of the window section).
    virtual void ReadVtrFarbe(std::string_view /*line*/) {}
    virtual void WriteVtrFarben(CAsciZeilen& /*zeilen*/) {}
};

// The registered substitution planning, or null.
IVertretungsDatei* GetVertretungsDatei();
IVertretungsDatei* SetVertretungsDatei(IVertretungsDatei* datei);
