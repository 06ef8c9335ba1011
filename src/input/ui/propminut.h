#pragma once
// The minute-timetable pages "Minut" of the element property sheet: the
// limits of subjects, classes, teachers and rooms and the times of a lesson
// in hours and minutes ("HH.MM"). Each edit stores its field; reading and
// checking the time texts belongs to the field store.

#include <initializer_list>
#include <vector>

#include "input/ui/erfseite.h"

class QGridLayout;
class QLabel;

class CPropMinut : public CErfSeite {
    Q_OBJECT
public:
    // One row: the label (control, text, line) and the edits of the minimum
    // and the maximum (0: none).
    struct CZeile {
        int labelId, text, textZeile, min, max;
    };

protected:
    CPropMinut(CMaske* maske, char art, QWidget* parent);
    // The rows under the headings "min" and "max" (their label controls).
    void AddZeilen(int minLabel, int maxLabel, std::initializer_list<CZeile> zeilen);

    QGridLayout* m_pRaster = nullptr;
};

class CPropFaMinut final : public CPropMinut {
    Q_OBJECT
public:
    explicit CPropFaMinut(CMaske* maske, QWidget* parent = nullptr);
};

class CPropKlMinut final : public CPropMinut {
    Q_OBJECT
public:
    explicit CPropKlMinut(CMaske* maske, QWidget* parent = nullptr);
};

class CPropLeMinut final : public CPropMinut {
    Q_OBJECT
public:
    explicit CPropLeMinut(CMaske* maske, QWidget* parent = nullptr);
};

class CPropRaMinut final : public CPropMinut {
    Q_OBJECT
public:
    explicit CPropRaMinut(CMaske* maske, QWidget* parent = nullptr);
};

// The lesson's weekly time and target annual hours, and five lines of its
// planned and missing times, each the field's text, four blanks and the
// caption.
class CPropUMinut final : public CPropMinut {
    Q_OBJECT
public:
    explicit CPropUMinut(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    std::vector<QLabel*> m_aZeilen;  // 13149 to 13153
};
