#pragma once
// The class statistics pages of two states: "Brandenburg" (course of
// education and time form, chosen among the descriptions with the attribute
// letter '2' or '5') and "Statistik" for Mecklenburg-Vorpommern (school
// form and grade level from the state's catalogues). Both keep two fields
// in the class's statistics text.

#include "input/ui/propestat.h"

class CPropBrandenburg final : public CStatistikSeite {
    Q_OBJECT
public:
    explicit CPropBrandenburg(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    void Lesen() override;
    void Gewaehlt(QComboBox& combo, int feld);

    QComboBox* m_pBildungsgang = nullptr;
    QComboBox* m_pZeitform = nullptr;
};

class CPropKlaStatistik final : public CStatistikSeite {
    Q_OBJECT
public:
    explicit CPropKlaStatistik(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    void Lesen() override;
    void Gewaehlt(QComboBox& combo, int katalog, int feld);

    QComboBox* m_pSchulart = nullptr;
    QComboBox* m_pJahrgang = nullptr;
};
