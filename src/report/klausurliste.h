#pragma once
// The exam print lists 200 to 204: the exams as entered, each exam with
// its students, the course conflicts, the course conflicts with the absent
// students, and each student with the exams written. Each is a report on
// the exam list it is given; KlausurBerichtErzeugen makes one by number.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "report/bericht.h"

class CKla;
class CKlausur;
class CKlausurKonflikt;
class CKlausurKonfliktListe;
class CKlausurListe;
class CStudent;

class CKlausurListeBericht : public CBericht {
public:
    static constexpr int kErsteListe = 200;
    static constexpr int kLetzteListe = 204;
    // Line flags: an ordinary line, the first line of a block (its header
    // cells printed with it), the empty line of a block without lines.
    static constexpr std::uint32_t kZeile = 0xFE000001;
    static constexpr std::uint32_t kZeileBlock = 0xFE000011;
    static constexpr std::uint32_t kZeileLeererBlock = 0xFE000010;

    // Starts HTML output under the list's own HTML title.
    int StartHtml(std::string_view titel) override;
    // Courses printed with their lesson numbers (1) or without (0).
    void SetUntNummer(int mitNummer) { m_nUntNummer = mitNummer; }
    [[nodiscard]] int GetUntNummer() const { return m_nUntNummer; }

protected:
    // The title is line `titelZeile` of the list names; HTML pages go under
    // `htmlTitel`.
    CKlausurListeBericht(CKlausurListe& liste, int titelZeile, std::string htmlTitel, const CSeitenLayout* layout,
                         const CSchrift* schrift);

    // The heading and the data row group of part 1 with the data rows' format.
    void ZeilenTeileAnlegen(std::uint32_t format);
    // A column: the heading cell with the text and the data cell (a width of
    // 15 or 20 for the wide ones, 0 for none); the data cell's id.
    int Spalte(const std::string& ueberschrift, int breite = 0);
    // The three column groups of a block's header cells in part 1: a label
    // and a value cell each.
    void KopfBlockAnlegen();
    void KopfBlockSetzen(int gruppe, const std::string& label, const std::string& wert);
    // Ends a block: one empty line when it had none, so that its header
    // cells are printed all the same.
    void BlockAbschliessen(bool ohneZeilen, std::initializer_list<int> zellen);
    // The exams of the list that pass its class and grade filters and lie
    // in the shown date range, in list order.
    [[nodiscard]] std::vector<CKlausur*> GefilterteKlausuren() const;

    CKlausurListe& m_Liste;
    int m_nUntNummer = 1;
    int m_nKopfTeil = 0;
    int m_nZeilenTeil = 0;
    std::array<std::array<int, 2>, 3> m_aKopfZellen{};

private:
    std::string m_strHtmlTitel;
};

// "%d.%d.%d" of the calendar day.
[[nodiscard]] std::string KlausurDatumText(int tag);

// 200: one line per exam.
class CKlausurEingabenBericht final : public CKlausurListeBericht {
public:
    CKlausurEingabenBericht(CKlausurListe& liste, const CSeitenLayout* layout, const CSchrift* schrift);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::array<int, 10> m_aZellen{};
};

// 201: per exam a header block, then its students.
class CKlausurStudentenBericht final : public CKlausurListeBericht {
public:
    CKlausurStudentenBericht(CKlausurListe& liste, const CSeitenLayout* layout, const CSchrift* schrift);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::array<int, 3> m_aZellen{};
};

// The course conflicts of the chosen exams (of the filtered ones without a
// choice), day by day and period by period, as the conflicts window walks
// them.
class CKonfliktKursListeBasis : public CKlausurListeBericht {
protected:
    using CKlausurListeBericht::CKlausurListeBericht;
    // Computes the conflicts afresh; the entries in order.
    std::vector<const CKlausurKonflikt*> KonflikteBerechnen();
    // The subject short name, with the lesson number in the form given when
    // lesson numbers are printed.
    [[nodiscard]] std::string KursText(const CKlausurKonflikt& konflikt, const char* mitNummer) const;

private:
    std::vector<std::unique_ptr<CKlausurKonfliktListe>> m_apKonflikte;
};

// 202: one line per conflict entry.
class CKonfliktKursBericht final : public CKonfliktKursListeBasis {
public:
    CKonfliktKursBericht(CKlausurListe& liste, const CSeitenLayout* layout, const CSchrift* schrift);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::array<int, 7> m_aZellen{};
};

// 203: per conflict entry a header block, then the absent students.
class CKonfliktStudentenBericht final : public CKonfliktKursListeBasis {
public:
    CKonfliktStudentenBericht(CKlausurListe& liste, const CSeitenLayout* layout, const CSchrift* schrift);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::array<int, 2> m_aZellen{};
};

// 204: per student a header block, then the student's exams.
class CStudentKlausurBericht final : public CKlausurListeBericht {
public:
    CStudentKlausurBericht(CKlausurListe& liste, const CSeitenLayout* layout, const CSchrift* schrift);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    void StudentBlock(const CKla& klasse, const CStudent& student);

    std::array<int, 7> m_aZellen{};
    std::array<int, 3> m_aStudentZellen{};
    const CKla* m_pKlasse = nullptr;
    int m_nJahrgang = 0;
};

// The report of list 200 to 204 on the list's page layout and font; null
// for another number.
[[nodiscard]] std::unique_ptr<CKlausurListeBericht> KlausurBerichtErzeugen(int nummer, CKlausurListe& liste);
