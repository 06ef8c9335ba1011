#pragma once
// CPropKl: the class page "Klasse" of the element property sheet: students,
// teaching period, class teacher, alias, curriculum, previous name,
// department, grade (in Brandenburg chosen from the descriptions) and home
// school.

#include <vector>

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class QComboBox;
class QLabel;

class CPropKl final : public CErfSeite {
    Q_OBJECT
public:
    CPropKl(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    void Laden() override;

private:
    // A grade chosen from the descriptions (Brandenburg).
    void OnSelchangeStufe(int index);

    CErfUmfeld m_Umfeld;
    QLabel* m_pSumme = nullptr;       // 12696
    QLabel* m_pWochen = nullptr;      // 32126
    QComboBox* m_pStufen = nullptr;   // 13101
    std::vector<CStufenEintrag> m_aStufen;
    bool m_bLaedt = false;
};
