// The About box: program icon, name and version, and an OK button.
#pragma once

#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);

    // The text of the version line ("Kelmora Ver. " followed by the version).
    QString VersionText() const;

private:
    QLabel *m_pVersion;
};
