#pragma once
// CFensterKlausurMatrix: the descriptor of the exam matrix ("Klausurplanung",
// type code "KM", record letter 'l'). It writes the common window record
// only and keeps, while the program runs, the courses of the planned exam
// with their writing students as last computed and the print settings of
// the matrix list. The courses are kept by lesson and subject as well,
// since the course objects are rebuilt with the course list; they are
// forgotten when the data are closed or the term changes.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster_statisch.h"

class CFa;
class CKurs;
class CStudent;
class CUnt;

// What the open window does for the descriptor; the frame registers itself
// while it exists.
class IKlausurMatrixRahmen {
public:
    virtual ~IKlausurMatrixRahmen() = default;
    // The planned courses changed under the window: show them anew.
    virtual void KurseNeu() = 0;
};

class CFensterKlausurMatrix : public CStatischesFenster {
public:
    using Schluessel = std::pair<const CUnt*, const CFa*>;

    CFensterKlausurMatrix();

    // A closed or new document.
    void Grundstellung() override;
    // Empties the course list and the course student lists.
    void Leeren();
    // The term changed: the planning is emptied and an open window shows it.
    void PeriodeGewechselt();
    // The frame forgets itself when it goes.
    void SetRahmen(IKlausurMatrixRahmen* rahmen) { m_pRahmen = rahmen; }
    [[nodiscard]] IKlausurMatrixRahmen* GetRahmen() const { return m_pRahmen; }

    // Appends the course unless it is held already; false then.
    bool KursHinzufuegen(CKurs* kurs, std::uint8_t periode);
    void KursEntfernen(const CKurs* kurs);
    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }
    // The courses found again after the course list was rebuilt (generation
    // `generation`): a course that is gone leaves the list. The list is
    // emptied when `periode` is not the term it was planned in.
    template <class Finden>
    void Abgleichen(std::uint32_t generation, std::uint8_t periode, Finden finden)
    {
        if (!m_apKurse.empty() && periode != m_nPeriode) Leeren();
        m_nPeriode = periode;
        if (generation == m_nGeneration) return;
        m_nGeneration = generation;
        std::vector<CKurs*> kurse;
        std::vector<Schluessel> schluessel;
        for (const Schluessel& s : m_aSchluessel) {
            if (CKurs* kurs = finden(s.first, s.second)) {
                kurse.push_back(kurs);
                schluessel.push_back(s);
            }
        }
        m_apKurse = std::move(kurse);
        m_aSchluessel = std::move(schluessel);
    }

    // One list per course: its writing students as last computed.
    std::vector<std::vector<CStudent*>> m_aKursStudenten;

    // ---- print settings of the matrix list ----
    CSeitenLayout m_Layout;
    CSchrift m_Schrift;
    int m_nSchriftGroesse = 100;
    std::vector<Schluessel> m_aDruckAuswahl;  // the courses to print
    std::array<int, 3> m_aDruckWerte{};

private:
    std::vector<CKurs*> m_apKurse;          // not owned; in the order added
    std::vector<Schluessel> m_aSchluessel;  // the same courses by lesson and subject
    std::uint32_t m_nGeneration = 0;        // of the course list the pointers come from
    std::uint8_t m_nPeriode = 0;            // the term the courses were planned in
    IKlausurMatrixRahmen* m_pRahmen = nullptr;  // the open window; not owned
};

// The descriptor of the window (always in place).
CFensterKlausurMatrix& TheFensterKlausurMatrix();
