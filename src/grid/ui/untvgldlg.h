#pragma once
// CUntVglDlg: the options of the lesson comparison. In period mode it
// offers the periods to compare with; in either mode the colours that mark
// this and the other side, whether the colour marks the text or the
// background, bold differences, only differing fields, only differing
// rows and whether the print uses the colours. The choices are kept in
// the program profile (section "LessonComparison"): after OK the confirmed
// ones; after Cancel the colours and the background choice all the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

class CFarbButton;
class QCheckBox;
class CPeriode;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CUntVglDlg final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::uint32_t kFarbeAVorgabe = 0x8080FF;
    static constexpr std::uint32_t kFarbeBVorgabe = 0xFF0000;

    // Period mode (true) or the comparison of two files; the stored choices
    // are read.
    explicit CUntVglDlg(bool periodenModus, QWidget* parent = nullptr);

    // The periods offered, shown as in the toolbar's period box, and the one
    // chosen at first. Choosing one does not switch the program's period.
    void SetPerioden(const std::vector<const CPeriode*>& liste, int gewaehlt);
    // The period can no longer be chosen.
    void Sperren();
    // The index of the period chosen in the list; -1 for none.
    [[nodiscard]] int GetPeriode() const;

    // The choices, read by the caller after OK.
    std::uint32_t m_nFarbeA = kFarbeAVorgabe;
    std::uint32_t m_nFarbeB = kFarbeBVorgabe;
    bool m_bFett = false;
    bool m_bNurFelder = false;   // only differing fields
    bool m_bNurZeilen = false;   // only differing rows
    bool m_bDruckFarben = false;
    bool m_bHintergrund = false;

    // The colour choice of a button (the colour dialog; tests put their own).
    std::function<std::optional<std::uint32_t>(std::uint32_t anfang)> m_Farbwahl;

    [[nodiscard]] QComboBox* Perioden() const { return m_pPerioden; }
    [[nodiscard]] CFarbButton* KnopfA() const { return m_pKnopfA; }
    [[nodiscard]] CFarbButton* KnopfB() const { return m_pKnopfB; }
    [[nodiscard]] QCheckBox* Fett() const { return m_pFett; }
    [[nodiscard]] QCheckBox* NurFelder() const { return m_pNurFelder; }
    [[nodiscard]] QCheckBox* NurZeilen() const { return m_pNurZeilen; }
    [[nodiscard]] QRadioButton* Hintergrund() const { return m_pHintergrund; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }

public slots:
    void done(int ergebnis) override;

private:
    void LadeEinstellungen();
    void SpeichereEinstellungen() const;
    void Anzeigen();

    bool m_bPeriodenModus;
    bool m_bGesperrt = false;
    QLabel* m_pPeriodenText = nullptr;
    QComboBox* m_pPerioden = nullptr;
    CFarbButton* m_pKnopfA = nullptr;
    CFarbButton* m_pKnopfB = nullptr;
    QRadioButton* m_pVordergrund = nullptr;
    QRadioButton* m_pHintergrund = nullptr;
    QCheckBox* m_pFett = nullptr;
    QCheckBox* m_pNurFelder = nullptr;
    QCheckBox* m_pNurZeilen = nullptr;
    QCheckBox* m_pDruckFarben = nullptr;
    QPushButton* m_pOk = nullptr;
};
