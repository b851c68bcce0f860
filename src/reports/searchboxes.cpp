#include "reports/searchboxes.h"

#include <QLabel>
#include <QLineEdit>

namespace SearchBoxes {

QLabel *label(const char *name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit *box(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

void follow(bool listed, QLabel *label, QLineEdit *box)
{
    label->setEnabled(listed);
    box->setEnabled(listed);
    box->clear();
    if (listed)
        box->setFocus();
}

} // namespace SearchBoxes
