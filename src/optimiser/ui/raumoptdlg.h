#pragma once
// CRaumOptDlg: the dialog of the room optimisation, "Raum-Optimierung": the
// two options, the capacity box, the start button and the status line. The
// start button runs the optimisation once and then closes the dialog; the
// state lives in CRaumOptStart.

#include <QDialog>

#include "optimiser/raumoptstart.h"

class CFarbButton;
class QCheckBox;
class QCloseEvent;

class CRaumOptDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CRaumOptDlg(QWidget* parent = nullptr);
    ~CRaumOptDlg() override;

    // The start button (10382).
    void OnStart();

    [[nodiscard]] const CRaumOptStart& Start() const { return m_Start; }
    [[nodiscard]] QCheckBox* Fixierte() const { return m_pFixierte; }
    [[nodiscard]] QCheckBox* Dislozierte() const { return m_pDislozierte; }
    [[nodiscard]] QCheckBox* Kapazitaet() const { return m_pKapazitaet; }
    [[nodiscard]] CFarbButton* StartKnopf() const { return m_pStart; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CRaumOptStart m_Start;
    QCheckBox* m_pFixierte = nullptr;
    QCheckBox* m_pDislozierte = nullptr;
    QCheckBox* m_pKapazitaet = nullptr;
    CFarbButton* m_pStart = nullptr;
};
