#pragma once
// CDatumEdit: the single-line date field. It holds a date, shows it as
// text, keeps it inside the school year, reads typed dates, steps with the
// arrow and page keys and can work in whole weeks.

#include <QLineEdit>
#include <string>

#include "base/datum.h"
#include "base/taginfo.h"

class CDatumEdit final : public QLineEdit {
    Q_OBJECT
public:
    // Option bits.
    static constexpr int kWoche = 0x01;          // whole weeks: every date is the first day of its week
    static constexpr int kOhneGrenzen = 0x02;    // empty allowed, no school-year limits
    static constexpr int kKurz = 0x04;           // day and month only

    explicit CDatumEdit(QWidget* parent = nullptr);

    void SetOptionen(int optionen) { m_nOptionen = optionen; }
    void SetDatum(const CDatum& datum) { m_Datum = datum; }
    [[nodiscard]] const CDatum& GetDatum() const { return m_Datum; }
    // On while the field itself sets its text.
    [[nodiscard]] bool IsTextSetzen() const { return m_bTextSetzen; }

    // Brings the shown text in line with the date.
    void UpdateText();
    // Flag 1: no limit messages. The date parser's result (0: not a date).
    int Parse(int flag);
    // Adds days as a spin button asks (whole weeks in week mode).
    void Spin(int tage);

    // Wide enough for the longest date of its form.
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Begrenzen();

    CDatum m_Datum;
    CTagInfo m_TagInfo;
    bool m_bTextSetzen = false;
    int m_nOptionen = 0;
    bool m_bParst = false;
    std::string m_strGesetzt;  // the text the field set last
};
