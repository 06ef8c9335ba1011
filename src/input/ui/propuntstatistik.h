#pragma once
// CPropUntStatistik: the lesson page "Statistik" of the element property
// sheet in the German states that ask for the statistical classification of
// lessons: the lesson type ("Art"), the lesson kind ("Typ": normal,
// shortened, additional) and the reason of a shortening or an addition
// ("Grund"), chosen from the state's lists. In "MEVO" only the type. A
// choice stores through the lesson's field; the document counts as changed
// only when the lesson took it.

#include <string>

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class QComboBox;

class CPropUntStatistik final : public CErfSeite {
    Q_OBJECT
public:
    CPropUntStatistik(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    void Laden() override;

    void OnSelchangeArt(int index);
    void OnSelchangeTyp(int index);
    void OnSelchangeGrund(int index);

private:
    // The field's text of the current lesson.
    [[nodiscard]] std::string Wert(int id) const;
    // Stores the code into the field; true when the lesson took it.
    bool Speichere(int id, char code);
    // The selection may change the value: a current lesson, an entry and
    // at least two entries.
    [[nodiscard]] bool Waehlbar(const QComboBox& box, int index) const;

    QComboBox* m_pArt = nullptr;    // 18437
    QComboBox* m_pTyp = nullptr;    // 18438
    QComboBox* m_pGrund = nullptr;  // 18439
    std::string m_strTypGefuellt;   // the kind the reason list was filled for
    bool m_bGefuellt = false;
};
