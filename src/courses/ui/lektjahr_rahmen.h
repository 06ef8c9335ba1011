#pragma once
// The course-year change window (command befehl::kLjwBefehl, descriptor "Cj"): the frame
// CLektJahrWChildFrm with its toolbar (delete, promote, copy, undo) over
// three rows - the form with the two classes and OK/Cancel, the lessons
// and the students side by side, and the courses of the current lesson.
// Its working state is the descriptor's; closing it with pending marks
// asks whether to carry them out.

#include <array>
#include <cstdint>
#include <optional>

#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"

class CBefehlsWeg;
class CGridLjwListe;
class CGridLjwLupe;
class CGridLjwStudenten;
class CGridLjwUnt;
class CJahrWFenster;
class CLektJahrWForm;
class QSplitter;

class CLektJahrWChildFrm : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr int kDrucken = befehl::kDrucken;

    CLektJahrWChildFrm(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CLektJahrWChildFrm() override;

    // Title, toolbar 1089, the descriptor reset, the panes at their stored
    // sizes, then the records and the combos filled. False when the
    // toolbar or the panes could not be made.
    bool OnCreateClient();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    // Form height, middle row height and the lessons' width.
    [[nodiscard]] std::array<std::int32_t, kMaxPanes> PaneGroessen() const override;
    // The document closes: the marks go without a question.
    void DokumentSchliesst() override;

    [[nodiscard]] CLektJahrWForm* Form() const { return m_pForm; }
    [[nodiscard]] CGridLjwUnt* Unterricht() const { return m_pUnt; }
    [[nodiscard]] CGridLjwStudenten* Studenten() const { return m_pStudenten; }
    [[nodiscard]] CGridLjwLupe* Lupe() const { return m_pLupe; }
    // The open window, or null.
    [[nodiscard]] static CLektJahrWChildFrm* Offen();

protected:
    // Once closed, the question about pending marks; the descriptor's
    // records go.
    void closeEvent(QCloseEvent* event) override;

private:
    // The grid of the current row: the lessons or the students.
    [[nodiscard]] CGridLjwListe* AktivesGrid() const;
    void GridsFuellen();
    void Drucken();
    // F1 help follows the pane that has the focus.
    void HilfeFolgen(const QWidget* fokus) const;

    CJahrWFenster& m_Fenster;
    CLektJahrWForm* m_pForm = nullptr;  // panes of the splitters
    QSplitter* m_pMitte = nullptr;
    CGridLjwUnt* m_pUnt = nullptr;
    CGridLjwStudenten* m_pStudenten = nullptr;
    CGridLjwLupe* m_pLupe = nullptr;
    bool m_bGeschlossen = false;
};

// Registers the frame class, the opener of "Cj" and command befehl::kLjwBefehl.
void LektJahrWFensterAnmelden(CBefehlsWeg& weg);
// Opens the window or brings it to the front (the optimiser's structures
// and the course data brought up to date first).
void JahrWOpenFrame();
