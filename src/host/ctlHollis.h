#pragma once
// A fixed-size panel that fetches one text file from a configured address
// and shows it read-only. No window hosts it yet; a window that does sets
// CompanyURL, calls GetFile and listens to OnLineError.
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The address a new panel fetches from.
inline const QString kDefaultCompanyURL = QStringLiteral("http://www.quillbrook.invalid/selections");

class ctlHollis : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString CompanyURL READ CompanyURL WRITE setCompanyURL NOTIFY CompanyURLChanged)
public:
    explicit ctlHollis(QWidget* parent = nullptr);

    QString CompanyURL() const { return m_companyUrl; }
    void setCompanyURL(const QString& url);

    // Starts fetching CompanyURL & "/" & name; returns at once.
    void GetFile(const QString& name);

    // The text built from the last download (line feeds as CR LF).
    QString DisplayText() const { return m_text; }
    static QString RequestTag();

public slots:
    // Completion of a download: the tag it was requested with and the local
    // file it went to (ok false when it did not arrive).
    void AsyncReadComplete(const QString& tag, const QString& localPath, bool ok);

signals:
    void CompanyURLChanged(const QString& url);
    void OnLineError(const QString& message, int number);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void keepSize();

    QString m_companyUrl = kDefaultCompanyURL;
    QString m_text;
    QLabel* Label1;
    QPlainTextEdit* Text1;
};

// Each line feed becomes CR LF; every other character is kept.
QString LineFeedsToCrLf(const QString& text);
