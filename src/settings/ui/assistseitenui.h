#pragma once
// The pages of the set-up wizard as widgets over their values.

#include <QWidget>
#include <array>

#include "settings/assistdatum.h"
#include "settings/assistnamen.h"
#include "settings/assistzeitraster.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CVSFlexGridEx;
enum class EAssistAufgabe;

class CAssistSeiteUi : public QWidget {
public:
    using QWidget::QWidget;
    // The page is left: it commits what it collected.
    virtual void Verlassen() {}
    // The page becomes active: its controls are refilled from the model.
    virtual void Aktivieren() {}
    // "Beenden" while the page is active.
    virtual void Beenden() {}
    // The page has come to the front: its first field takes the keys, so
    // that what the planner types lands there and not on "Weiter".
    virtual void ErstesFeldFokus();
};

class CAssistStartPage final : public CAssistSeiteUi {
public:
    explicit CAssistStartPage(QWidget* parent);
    void Aktivieren() override;
    [[nodiscard]] EAssistAufgabe Aufgabe() const;
    void SetAufgabe(EAssistAufgabe aufgabe);
    // The chosen task takes the keys.
    void ErstesFeldFokus() override;

    std::array<QRadioButton*, 4> m_apAufgaben{};  // in the order of the tasks
    std::array<QCheckBox*, 8> m_apFortschritt{};  // school year .. lessons
    // The planner went through the school-year page in this run: its dates
    // are the chosen ones, also when they are a new document's.
    bool m_bSchuljahrGewaehlt = false;
};

class CAssistDatumPage final : public CAssistSeiteUi {
public:
    explicit CAssistDatumPage(QWidget* parent);
    void Verlassen() override;
    void Aktivieren() override;
    void Beenden() override { Verlassen(); }

    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    CAssistDatum m_Werte;

private:
    bool m_bLaden = false;
};

class CAssistZeitrasterPage final : public CAssistSeiteUi {
public:
    explicit CAssistZeitrasterPage(QWidget* parent);
    void Verlassen() override;
    void Aktivieren() override;
    void Beenden() override { Verlassen(); }

    QComboBox* m_pTage = nullptr;
    QComboBox* m_pPerioden = nullptr;
    QComboBox* m_pNachmittag = nullptr;
    CAssistZeitraster m_Werte;

private:
    // The afternoon box offers 0 up to the periods per day.
    void NachmittagFuellen();

    bool m_bLaden = false;
};

class CAssistNamePage final : public CAssistSeiteUi {
public:
    CAssistNamePage(QWidget* parent, char art);
    void Verlassen() override;
    void Aktivieren() override;
    bool CreateElement();
    void FillGrid();

    QLineEdit* m_pKurz = nullptr;
    QLineEdit* m_pLang = nullptr;
    QPushButton* m_pAnlegen = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    CAssistNamen m_Namen;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Fokus();
};
