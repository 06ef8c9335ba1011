#pragma once
// CPropUnt: the lesson page "Unterricht" of the element property sheet:
// weekly periods, alias, the lesson's elements, student counts, line texts,
// division number, text, statistics mark and chosen group, and the subject
// group, the total of students and the course count computed from the
// lesson. Outside minute mode only the weekly periods; the division number
// only in a class lesson mask; the course's limits only for a course.

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class QLabel;

class CPropUnt final : public CErfSeite {
    Q_OBJECT
public:
    CPropUnt(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    void Laden() override;
    // The teacher proposal (command 32039): the teacher of the teachers
    // edit, by its position in the lesson, is the one the proposals are for.
    void OnLehrerVorschlag();

private:
    QLabel* m_pFachgruppe = nullptr;  // 12017
    QLabel* m_pGesamt = nullptr;      // 12946
    QLabel* m_pKurs = nullptr;        // 13157
};
