/*
 * Turns a stored text flag into a radio choice and back. Each button's id in the QButtonGroup is
 * its item number, so the checked id is the choice itself. setFlag() remembers the text, and
 * flag() falls back on it while nothing is chosen.
 */
#include "platform/ui/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString &name, const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent), mGroup(new QButtonGroup(this)), mLayout(new QVBoxLayout(this))
{
    setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        b->setObjectName(name + QLatin1Char('_') + QString::number(i));
        mGroup->addButton(b, i);
        mLayout->addWidget(b);
    }
}

// Captions beyond the number of buttons are ignored, and buttons without a new caption keep the
// old one.
void RadioGroup::setCaptions(const QString &title, const QStringList &items)
{
    setTitle(title);
    for (int i = 0; i < items.size() && i < count(); ++i)
        button(i)->setText(items[i]);
}

int RadioGroup::count() const
{
    return int(mGroup->buttons().size());
}

int RadioGroup::itemIndex() const
{
    return mGroup->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton *b = button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    mGroup->setExclusive(false);
    for (QAbstractButton *b : mGroup->buttons())
        b->setChecked(false);
    mGroup->setExclusive(true);
}

QRadioButton *RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(mGroup->button(index));
}

// In a group of three, " 2 " selects item 2 and flag() then gives "2"; "7" or "x" selects none and
// comes back unchanged.
void RadioGroup::setFlag(const QString &stored)
{
    mStored = stored;
    bool ok = false;
    const int index = stored.trimmed().toInt(&ok);
    setItemIndex(ok ? index : -1);
}

QString RadioGroup::flag() const
{
    const int index = itemIndex();
    return index < 0 ? mStored : QString::number(index);
}
