#pragma once
// A caption drawn as a raised pair of labels: the first in the 3-D highlight
// colour, the second in the 3-D dark-shadow colour one pixel left of and above
// it, on top. The labels keep the names the windows give them, so tests find
// each with findChild.
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

class RaisedLabelPair : public QWidget {
    Q_OBJECT
public:
    RaisedLabelPair(const QString& firstName, const QString& secondName, const QString& text, const QFont& font,
                    QWidget* parent = nullptr);

    // Both labels take the text.
    void setText(const QString& text);
    QString text() const;

    QLabel* front() const { return m_labels[0]; }   // highlight
    QLabel* shadow() const { return m_labels[1]; }  // dark shadow, one pixel up and left

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QLabel* m_labels[2] = {};
};
