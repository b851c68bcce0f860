#pragma once

#include <QWidget>

class QRadioButton;

// Chooses the database kind: writes the provider number into
// "App_Database.txt". The new number takes effect at the next start, so
// closing the window, by any way, ends the program.
class TChoose_Database : public QWidget
{
    Q_OBJECT
public:
    // nullptr, after the file error is shown, when "App_Database.txt"
    // cannot be read.
    static TChoose_Database *create(QWidget *parent = nullptr);

    // Items of the group: 0 PostgreSQL ("4"), 1 MsSQL ("2"), 2 reserved ("1"),
    // 3 SqLITE ("3").
    static int itemForProvider(const QString &providerNo);
    int choice() const;
    void choose(int item);
    void save();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TChoose_Database(QWidget *parent);
    QRadioButton *mItems[4];
    bool mEnding = false;
};
