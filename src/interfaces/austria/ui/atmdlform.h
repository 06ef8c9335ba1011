#pragma once
// The view of the extra-duty window (CATMDLForm) and of the salary window
// (CATBesoldungForm): a report view that holds the sheet with the month
// page and the settings page, and prints and previews the month page's
// statement. The extra-duty view also prints one PDF statement per
// selected teacher.

#include <functional>
#include <memory>
#include <string>

#include "base/schrift.h"
#include "interfaces/austria/ui/atdateidialog.h"
#include "report/ui/reportview.h"

class CATSheet;
class CATMDLMonatSeite;
class CATMDLEinstSeite;
class CATBesoldungMonatSeite;
class CATBesoldungEinstSeite;
class CFensterBesoldung;
class CHDoc;
class CPPATMDL;

// What both views share: the sheet made at the first initial update and
// laid out again at every size change.
class CATMonatsForm : public CReportView {
    Q_OBJECT
public:
    explicit CATMonatsForm(QWidget* parent);
    ~CATMonatsForm() override;

    // Once: the sheet with its pages.
    void OnInitialUpdate();
    [[nodiscard]] CATSheet* Sheet() const { return m_pSheet; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // The window closes (the frame sets it).
    std::function<void()> m_fnSchliessen;
    // The settings page's file dialog (the frame sets it before the
    // initial update).
    ATDateiDialog m_fnDateiDialog;

protected:
    // The pages into the sheet.
    virtual void SeitenAnlegen(CATSheet& sheet) = 0;
    // Every page saves its data.
    virtual void SeitenSpeichern() = 0;
    virtual int HilfeKontext() const = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    CATSheet* m_pSheet = nullptr;
};

class CATMDLForm final : public CATMonatsForm {
    Q_OBJECT
public:
    explicit CATMDLForm(QWidget* parent = nullptr);
    ~CATMDLForm() override;

    void FilePrint() override;
    void FilePrintPreview() override;
    // Command 16976: one PDF statement per selected teacher in the "Mail"
    // folder of the import/export folder, the document's title the
    // teacher's short name meanwhile. The number of files written.
    int PdfDrucken();

    [[nodiscard]] CATMDLMonatSeite* MonatSeite() const { return m_pMonat; }
    [[nodiscard]] CATMDLEinstSeite* EinstSeite() const { return m_pEinst; }
    CSchrift m_Schrift;  // the report font
    // Makes the month page's work (before the initial update); a plain
    // CPPATMDL when empty.
    std::function<std::unique_ptr<CPPATMDL>()> m_fnLauf;
    // The document whose title the PDF statements set; the current one when null.
    CHDoc* m_pDoc = nullptr;

protected:
    void SeitenAnlegen(CATSheet& sheet) override;
    void SeitenSpeichern() override;
    [[nodiscard]] int HilfeKontext() const override;

private:
    // Makes the statement and hands it to the view; false when none.
    bool BerichtUebergeben();

    CATMDLMonatSeite* m_pMonat = nullptr;
    CATMDLEinstSeite* m_pEinst = nullptr;
};

class CATBesoldungForm final : public CATMonatsForm {
    Q_OBJECT
public:
    // The descriptor (the frame's) gives the school type and the font.
    explicit CATBesoldungForm(CFensterBesoldung& fenster, QWidget* parent = nullptr);
    ~CATBesoldungForm() override;

    void FilePrint() override;
    void FilePrintPreview() override;

    [[nodiscard]] CATBesoldungMonatSeite* MonatSeite() const { return m_pMonat; }
    [[nodiscard]] CATBesoldungEinstSeite* EinstSeite() const { return m_pEinst; }
    [[nodiscard]] CFensterBesoldung& Fenster() const { return m_Fenster; }

protected:
    void SeitenAnlegen(CATSheet& sheet) override;
    void SeitenSpeichern() override;
    [[nodiscard]] int HilfeKontext() const override;

private:
    bool BerichtUebergeben();

    CFensterBesoldung& m_Fenster;
    CATBesoldungMonatSeite* m_pMonat = nullptr;
    CATBesoldungEinstSeite* m_pEinst = nullptr;
};
