#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: an MDI frame that every work window opens in. Its
// creation runs the start-up steps; until a user logs in only the entries
// that need no login are enabled.
class TMAIN : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMAIN(const QString &workingFolder, QWidget *parent = nullptr);

    // True when start-up found the database unusable: the program ends
    // without showing the window.
    bool endRequested() const { return mEndRequested; }
    QMdiArea *mdiArea() const { return mMdi; }

    static QString thaiTitle();
    static QString englishTitle();

private:
    void ApplyEnglishMenuCaptions();

    QMdiArea *mMdi;
    bool mEndRequested = false;
};
