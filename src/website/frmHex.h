#pragma once
// "Set Custom Hex Values": one colour typed as six hexadecimal digits, applied
// to any of the twelve scheme colours of the web page manager at once.
#include "core/CentredDialog.h"
#include "website/DesignSettings.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

class frmHex : public CentredDialog {
    Q_OBJECT
public:
    // colors are the manager's scheme colours (SchemeColor order); "&Set To
    // Hex Color" changes the ticked ones, nothing else does.
    explicit frmHex(std::array<qint32, SchemeColorCount>& colors, QWidget* parent = nullptr);

    // The value of a hexadecimal text. The text comes back in upper case. A
    // character that is no hexadecimal digit shows "Number given is not in
    // Hex format" and gives 0; an empty text gives 0.
    double Hex2Dec(QString& text);

    qint32 HexColor() const { return m_parts.Color; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void parseHexColor();
    void onView();
    void onSet();

    std::array<qint32, SchemeColorCount>& m_colors;
    HexColorParts m_parts;
    QLineEdit* m_txtHex = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_red = nullptr;
    QLabel* m_green = nullptr;
    QLabel* m_blue = nullptr;
    std::array<QCheckBox*, SchemeColorCount> m_boxes{};
};
