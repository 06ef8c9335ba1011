#pragma once
// CSchuljKalenderPropSheet: the small sheet under the school-year calendar
// that turns the calendar into the numbers of a lesson's value calculation:
// days and weeks of the school year, of the lesson's range or the edited
// lesson group, holidays in the holidays pane, and the time factor (weeks of
// the lesson / weeks of the school year). The focus calendar's variant
// counts the days and weeks of one focus period. The figures come from
// calendar/kalenderwerte.h; a tooltip over each label explains it.

#include <map>
#include <vector>

#include <QTabWidget>
#include <QWidget>

class CFerien;
class CGru;
class CSchuljKalenderBereiche;
class CTitleTip;
class CUnt;
class QLabel;

// A page: labels by control number and the tooltip shown over them.
class CSchuljKalSeite : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIdSchuljahr = 18475;
    static constexpr int kIdUnterricht = 18474;
    static constexpr int kIdTageSchuljahr = 18468;
    static constexpr int kIdTageUnterricht = 18469;
    static constexpr int kIdUnterbrechungen = 18470;
    static constexpr int kIdUntWochenSchuljahr = 18482;
    static constexpr int kIdWochenSchuljahr = 18471;
    static constexpr int kIdDauer = 18472;
    static constexpr int kIdWochenPeriode = 18473;
    static constexpr int kIdFeiertage = 18139;
    static constexpr int kIdErgebnis = 18480;
    static constexpr int kIdFaktor = 18481;
    static constexpr int kIdSchwerpunkt = 18495;
    static constexpr int kIdTageSchwerpunkt = 18496;
    static constexpr int kIdWochenSchwerpunkt = 18497;

    // The labels stand in columns, each listed top-down; 0 leaves a gap.
    CSchuljKalSeite(const QString& titel, const std::vector<std::vector<int>>& spalten, QWidget* parent);

    // The text of a label; empty for a number the page lacks.
    [[nodiscard]] QString Text(int id) const;
    [[nodiscard]] QLabel* Label(int id) const;
    // The tooltip of a control; empty when the page shows none there.
    [[nodiscard]] virtual QString Tooltip(int id) const = 0;
    // The control under a point of the page; 0 when none.
    [[nodiscard]] int ControlAt(const QPoint& punkt) const;
    [[nodiscard]] CTitleTip& Tip() const { return *m_pTip; }

protected:
    void SetText(int id, const std::string& text);
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::map<int, QLabel*> m_Labels;
    CTitleTip* m_pTip = nullptr;
};

class CSchuljKalWerteAllg final : public CSchuljKalSeite {
    Q_OBJECT
public:
    CSchuljKalWerteAllg(CUnt* unt, CGru* gru, int gruppe, const CSchuljKalenderBereiche* kalender, QWidget* parent);
    void SetGruppe(CGru* gru) { m_pGru = gru; }
    void SetFerien(std::vector<const CFerien*> ferien) { m_aFerien = std::move(ferien); }
    void Compute();
    [[nodiscard]] QString Tooltip(int id) const override;

private:
    [[nodiscard]] bool FerienModus() const { return m_pUnt == nullptr && m_nGruppe == 0; }

    CUnt* m_pUnt;
    CGru* m_pGru;
    int m_nGruppe;
    const CSchuljKalenderBereiche* m_pKalender;
    std::vector<const CFerien*> m_aFerien;
};

// The value-calculation pages: over all weeks, or over school days and
// weeks with lessons.
class CSchuljKalWertrechSeite : public CSchuljKalSeite {
    Q_OBJECT
public:
    void Compute();
    [[nodiscard]] QString Tooltip(int id) const override;

protected:
    CSchuljKalWertrechSeite(const QString& titel, CUnt& unt, bool nurSchultage, QWidget* parent);

private:
    CUnt& m_Unt;
    bool m_bNurSchultage;
    QString m_strRechnung;
};

class CSchuljKalWertrechDaten final : public CSchuljKalWertrechSeite {
    Q_OBJECT
public:
    CSchuljKalWertrechDaten(CUnt& unt, QWidget* parent);
};

class CSchuljKalWertrechNurST final : public CSchuljKalWertrechSeite {
    Q_OBJECT
public:
    CSchuljKalWertrechNurST(CUnt& unt, QWidget* parent);
};

class CSchuljKalWerteSchwerp final : public CSchuljKalSeite {
    Q_OBJECT
public:
    // The focus indexes per day are the calendar's, which outlives the page.
    CSchuljKalWerteSchwerp(const CSchuljKalenderBereiche& kalender, QWidget* parent);
    void Compute(int index);
    [[nodiscard]] QString Tooltip(int id) const override;

private:
    const CSchuljKalenderBereiche& m_Kalender;
};

class CSchuljKalenderPropSheet final : public QTabWidget {
    Q_OBJECT
public:
    // Lesson form: the general page; the two value-calculation pages only
    // with a lesson. A group is counted from the calendar's working copy.
    CSchuljKalenderPropSheet(CUnt* unt, CGru* gru, int gruppe, const CSchuljKalenderBereiche* kalender,
                             QWidget* parent);
    // Focus form: only the focus-period page.
    CSchuljKalenderPropSheet(const CSchuljKalenderBereiche& kalender, QWidget* parent);

    // Left edge of the parent, top y + 3, the parent's width less 350, 87 high.
    void SetPosition(int y);
    // The calendar's holidays and public holidays for the next computation.
    void SetFerien(const std::vector<const CFerien*>& ferien, const std::vector<const CFerien*>& feiertage);
    void SetGruppe(CGru* gru);
    // Every page computes its texts again.
    void Compute();
    // The focus page counts focus period `index`.
    void SetFokusIndex(int index);

    [[nodiscard]] CSchuljKalWerteAllg* Allg() const { return m_pAllg; }
    [[nodiscard]] CSchuljKalWertrechDaten* Daten() const { return m_pDaten; }
    [[nodiscard]] CSchuljKalWertrechNurST* NurST() const { return m_pNurST; }
    [[nodiscard]] CSchuljKalWerteSchwerp* Schwerp() const { return m_pSchwerp; }

private:
    CSchuljKalWerteAllg* m_pAllg = nullptr;  // pages: children of the sheet
    CSchuljKalWertrechDaten* m_pDaten = nullptr;
    CSchuljKalWertrechNurST* m_pNurST = nullptr;
    CSchuljKalWerteSchwerp* m_pSchwerp = nullptr;
    int m_nFokusIndex = 0;
};
