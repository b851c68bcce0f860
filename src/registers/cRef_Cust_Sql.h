#pragma once

#include "layouts/sendertexts.h"
#include "registers/partyregisterwindow.h"
#include "registers/studentpictures.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PicturePage;

// The student and customer register (table `customer`), on the register
// window pattern with the credit-term check, plus the grade, the walk-in
// customer "0", the search by national id, a picture per student, the
// member cards and the envelope on student paper.
//
// From the menu: set `G.CustPickMode` to "0" and create it with the first
// constructor. In pick mode (a document window choosing its student or
// customer): set `G.CustPickMode` to "1" and create it with the opener;
// closing it hands the student to the opener's takeParty() and then runs
// its SetDueDateFromTerm(). Cancel ends the pick: closing afterwards hands
// back nothing.
//
// Components beyond the pattern's: grade chooser `Combobox2`, memo `Memo1`,
// screen picture `Image1` with its file name in `PictureFile`, picture
// button `Button2`, card buttons `SpeedButton7`, `SpeedButton5`,
// `SpeedButton8`, picture page `TabSheet2` (see PicturePage).
class TRef_Cust_Sql : public PartyRegisterWindow
{
    Q_OBJECT
public:
    explicit TRef_Cust_Sql(QWidget *parent = nullptr);
    TRef_Cust_Sql(RegisterOpener *opener, QWidget *parent);

    // The file the screen picture and the cards are loaded from.
    QString currentPictureFile() const { return mPictureFile; }

protected:
    void ApplyEnglishCaptions() override;
    void addBegun() override;
    void editBegun() override;
    void recordShown() override;
    void recordSaved(const QString &code) override;
    void cancelled() override;
    void searchOpening() override;
    void boxLeft(QWidget *box) override;
    void entryStateChanged() override;

private:
    void build();
    QWidget *buildPictureColumn();
    void showPicture(const QString &file);
    void DBEdit7Exit();
    void Combobox2Change(int index);
    void Button2Click();
    void Button3Click(const QString &file);
    void Button1Click();
    void backToRegisterPage();
    void printCard(int design);

    CardSender mSender;
    QString mPictureFile;
    QString mPictureBeforePage;
    QPointer<QWidget> mFocusBeforePage;
    PendingPicture mPending;
    bool mPictureErrorShown = false;

    PartyBoxes mParty;
    QLineEdit *Edit1, *DBEdit8, *DBEdit7, *Edit4, *Edit5;
    QComboBox *Combobox2;
    QPlainTextEdit *Memo1;
    QLabel *Image1;
    QLabel *PictureFile;
    PicturePage *mPicturePage;
};
