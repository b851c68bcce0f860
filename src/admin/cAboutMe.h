#pragma once

#include <QWidget>

class QLabel;

// The about box: program name and version, the provider number in use and
// the machine's IPv4 addresses.
class TAboutMe : public QWidget
{
    Q_OBJECT
public:
    // The text shown in the box, from the application folder.
    static constexpr const char *textFile = "App_About.txt";

    // nullptr, after the file error is shown, when the text file cannot be
    // read.
    static TAboutMe *create(QWidget *parent = nullptr);

    QString addressText() const;
    QString providerText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TAboutMe(const QString &text, QWidget *parent);

    QLabel *mProvider;
    QLabel *mAddresses;
    bool mActivated = false;
};
