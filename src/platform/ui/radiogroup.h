#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

// A titled group of radio buttons whose choice is an item number counted
// from 0, the way the settings row stores its flags ("0", "1", ...).
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    // The buttons are named `name` + "_" + item number.
    RadioGroup(const QString &name, const QString &title, const QStringList &items,
               QWidget *parent = nullptr);

    // New captions for the same items (language switch); the choice stays.
    void setCaptions(const QString &title, const QStringList &items);

    int count() const;
    // -1 when no item is chosen.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *button(int index) const;

    // Shows the item whose number `stored` holds, or no item when it holds
    // none, and remembers `stored`.
    void setFlag(const QString &stored);
    // The chosen item's number as text; the remembered text when no item is
    // chosen, so a value the group cannot show is written back unchanged.
    QString flag() const;

private:
    QButtonGroup *mGroup;
    QVBoxLayout *mLayout;
    QString mStored;
};
